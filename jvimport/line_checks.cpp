/*
 * Checks one import line and fills the last line of the voucher image on the way. CheckLine runs
 * the tests in a fixed order, since later ones read what earlier ones stored: the account record
 * leads to the tax data and the sub-account, and the site decides whether a work type is read.
 * Most look-ups pass their status through Found, which separates an unregistered code, a fault of
 * the file, from a database failure.
 */
#include "jvimport/line_checks.h"

#include <algorithm>

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/records/master_counters.h"
#include "CMN_FILE/text/numbers.h"
#include "jvimport/item_codes.h"

namespace kiv::jvimport {
namespace {

// Each master's look-up has a place of its own; the cache adds the table and the read.
constexpr CallSite kAccountLookUp{kImportSource, 4190};
constexpr CallSite kDepartmentLookUp{kImportSource, 4230};
constexpr CallSite kSubAccountLookUp{kImportSource, 4250};
constexpr CallSite kJobSiteLookUp{kImportSource, 4310};
constexpr CallSite kWorkTypeLookUp{kImportSource, 4350};
constexpr CallSite kVendorLookUp{kImportSource, 4390};
constexpr ErrorSite kSubAccountCountSite{kImportSource, 4206, "RMHJM01", Operation::kCount};
constexpr Rejection kDatabaseFailure{LineError::kDatabaseFailure};

constexpr int kFifthBusinessKind = 5;
constexpr std::string_view kFifthBusinessKindSince = "1997 4 1";
constexpr int kLastTag = 2;
constexpr std::size_t kWorkTypePlaces = 4;
constexpr std::size_t kVendorPlaces = 8;

std::uint8_t DefaultTaxClass(const Mskm01Record& account, Side side) {
  return side == Side::kDebit ? account.tiZeiCdKr : account.tiZeiCdKs;
}

}  // namespace

Verdict LineCheck::CheckLine() {
  if (Verdict verdict = CheckFixedDepartment()) return verdict;
  // Each check covers both sides before the next begins. Accounts come first, because the
  // sub-account check needs the account's sSnNcd and the iHjAri flag.
  for (const auto check :
       {&LineCheck::CheckAccounts, &LineCheck::CheckLineDepartment, &LineCheck::CheckSubAccount}) {
    for (const Side side : kSides) {
      if (Verdict verdict = (this->*check)(side)) return verdict;
    }
  }
  // Has to follow CheckAccounts, which sets tiZei and the tax data that decide whether a tax
  // amount is stored.
  for (const Side side : kSides) ReadAmounts(side);
  line_.sTk = fields_.Text(Field::kText);
  for (const auto check : {&LineCheck::CheckSite, &LineCheck::CheckWorkType,
                           &LineCheck::CheckVendor, &LineCheck::CheckTag}) {
    if (Verdict verdict = (this->*check)()) return verdict;
  }
  return std::nullopt;
}

// The first department that the voucher names holds for all of it.
Verdict LineCheck::CheckFixedDepartment() {
  // The look-up below fills sKoBnUcd, so a filled code also tells that an earlier line has settled
  // the department.
  if (!image_.tiKoBcd || !company_.departmentsInUse || !image_.sKoBnUcd.empty()) return {};
  for (const Side side : kSides) {
    const Field field = kSideFields[side].department;
    if (fields_.IsBlank(field)) continue;
    // The first side with a department wins and the other is not compared with it. An unknown code
    // is reported as the fixed department, not as the side's field.
    return LookupDepartment(fields_.Number(field), image_.sKoBnUcd, image_.fixedDepartment,
                            Field::kFixedDepartment);
  }
  return {};
}

Verdict LineCheck::CheckAccounts(Side side) {
  const SideFields& names = kSideFields[side];
  // A side needs both an account and an amount. Account 100 with amount 0 is passed over without a
  // look-up.
  if (fields_.Number(names.account) == 0 || fields_.Amount(names.amount) == 0) return {};
  if (Verdict verdict = LookupAccount(side)) return verdict;
  if (Verdict verdict = LookupSubAccountFlag(side)) return verdict;

  DenImageSide& entry = line_.sides[side];
  // Number 0 stands for the common department. It is a starting value, which CheckLineDepartment
  // replaces with the line's own unless the voucher has a fixed department.
  if (company_.departmentsInUse && company_.input.tiIsKoBcd == 0) {
    if (Verdict verdict = LookupDepartment(0, entry.sBnUcd, entry.department, names.account)) {
      return verdict;
    }
  }
  return CheckTax(side);
}

Verdict LineCheck::CheckTax(Side side) {
  const SideFields& names = kSideFields[side];
  DenImageSide& entry = line_.sides[side];
  const int businessKind = fields_.NumberOr(names.businessKind, entry.account.tiJigyoCd);
  if (businessKind > kFifthBusinessKind) {
    return Rejection{LineError::kNotRegistered, names.businessKind};
  }
  const int taxClass = fields_.NumberOr(names.taxClass, DefaultTaxClass(entry.account, side));
  // Comes before the cast below, so a negative class is rejected instead of wrapping round to a
  // positive one.
  if (Verdict verdict = LookupTaxKind(taxClass, names.taxClass)) return verdict;

  entry.tiZKbn = static_cast<std::uint8_t>(taxClass);
  entry.tiJKbn = static_cast<std::uint8_t>(businessKind);
  // A date that cannot be converted does not reject the line here; a default Date is used instead.
  const Date date = FromEraYear(image_.sDateEra, company_.header).value_or(Date());
  if (work_.GetTaxInfo(entry.taxInfo, entry.tiZKbn, entry.tiJKbn, date) != 0) {
    return kDatabaseFailure;
  }
  // Reads taxInfo, so it must stay behind GetTaxInfo.
  entry.tiZei = ChooseTaxCalculation(side);

  // When the tax data has no business kind of its own, the account's replaces the one from the
  // file, and the start date of the fifth kind is not tested. Otherwise kind 5 is refused if
  // sKisyu lies before 1 April 1997; that day itself passes. The comparison uses the company's
  // sKisyu, not the voucher's date.
  if (entry.taxInfo.tiJKbn == 0) {
    entry.tiJKbn = entry.account.tiJigyoCd;
  } else if (businessKind == kFifthBusinessKind &&
             company_.header.sKisyu < Date(kFifthBusinessKindSince)) {
    return Rejection{LineError::kFifthBusinessKindTooEarly, names.businessKind};
  }
  return {};
}

TaxCalculation LineCheck::ChooseTaxCalculation(Side side) const {
  const DenImageSide& entry = line_.sides[side];
  // Tax split out of a tax account is booked nowhere, and the net balances would not agree.
  const bool isTaxAccount = entry.account.sSnNcd == company_.header.sHSncd ||
                            entry.account.sSnNcd == company_.header.sUSncd;
  if (isTaxAccount || entry.taxInfo.tiIsKazKbn == 0) return TaxCalculation::kNone;
  // The flag outranks the tax field: with it set, the tax counts as included even if the field is
  // blank. Without it, a filled tax field means tax on top and a blank one no tax.
  if (fields_.Number(kSideFields[side].taxIncluded) != 0) return TaxCalculation::kIncluded;
  return fields_.IsBlank(kSideFields[side].tax) ? TaxCalculation::kNone : TaxCalculation::kOnTop;
}

Verdict LineCheck::CheckLineDepartment(Side side) {
  DenImageSide& entry = line_.sides[side];
  // With a fixed department the line's own columns are not looked up here, even if they are
  // filled.
  if (image_.tiKoBcd || !company_.departmentsInUse || !entry.IsPresent()) return {};
  const Field field = kSideFields[side].department;
  return LookupDepartment(fields_.Number(field), entry.sBnUcd, entry.department, field);
}

Verdict LineCheck::CheckSubAccount(Side side) {
  DenImageSide& entry = line_.sides[side];
  // The flag comes from LookupSubAccountFlag. When it is off, a sub-account in the file is
  // ignored, not rejected.
  if (!entry.iHjAri) return {};
  const Field field = kSideFields[side].subAccount;
  entry.sHjUcd = SixPlaceCode(fields_.Number(field));
  return Found(
      work_.FindSubAccount(CodeKind::kUser, entry.sHjUcd.view(), entry.account.sSnNcd.view(),
                           entry.subAccount, kSubAccountLookUp),
      field);
}

void LineCheck::ReadAmounts(Side side) {
  const SideFields& names = kSideFields[side];
  DenImageSide& entry = line_.sides[side];
  if (!entry.IsPresent()) return;
  entry.dcKin = fields_.Amount(names.amount);
  // Leaves dcZei untouched, so a tax amount in the file is dropped when no tax is calculated for
  // the side.
  if (entry.tiZei == TaxCalculation::kNone || entry.taxInfo.tiZRtKb == 0) return;

  // A blank field occurs here only with included tax, because ChooseTaxCalculation answers kOnTop
  // only for a filled one. The tax is then worked out of the amount, rounded as the account
  // prescribes.
  entry.dcZei = fields_.IsBlank(names.tax)
                    ? IncludedTax(entry.dcKin, entry.taxInfo.rate,
                                  static_cast<Rounding>(entry.account.tiIsHasu))
                    : fields_.Amount(names.tax);
}

Verdict LineCheck::CheckSite() {
  if (!company_.sitesInUse || !HasAccount() || fields_.IsBlank(Field::kSite)) return {};
  const std::optional<SiteCode> code = ReadSiteCode(fields_.Text(Field::kSite));
  if (!code) return Rejection{LineError::kMalformed, Field::kSite};
  // "0-0" is padded to "00000000" and "00", which means no site. The line passes with sGnUcd1
  // still empty, so CheckWorkType skips the work type too.
  if (code->IsNone()) return {};
  line_.sGnUcd1 = code->number;
  line_.sGnUcd2 = code->branch;
  return Found(
      work_.FindSite(CodeKind::kUser, code->number, code->branch, line_.site, kJobSiteLookUp),
      Field::kSite);
}

Verdict LineCheck::CheckWorkType() {
  const std::string_view text = fields_.Text(Field::kWorkType);
  // A work type counts only together with a site, so CheckSite must have run before.
  if (!company_.workTypesInUse || line_.sGnUcd1.empty() ||
      CheckZeroCode(text) != ZeroCode::kRealCode) {
    return {};
  }
  // Padded to four places first and then aligned in the field: "12" becomes "0012", while "A1"
  // gets its blanks on the right.
  line_.sKnUcd = JustifyRight(PaddedCode(text, kWorkTypePlaces), line_.sKnUcd.kWidth);
  return Found(
      work_.FindWorkType(CodeKind::kUser, line_.sKnUcd.view(), line_.workType, kWorkTypeLookUp),
      Field::kWorkType);
}

Verdict LineCheck::CheckVendor() {
  const std::string_view text = fields_.Text(Field::kVendor);
  // Unlike the work type, a vendor needs an account on either side but no site.
  if (!company_.vendorsInUse || !HasAccount() || CheckZeroCode(text) != ZeroCode::kRealCode) {
    return {};
  }
  line_.sLnUcd = JustifyRight(PaddedCode(text, kVendorPlaces), line_.sLnUcd.kWidth);
  return Found(work_.FindVendor(CodeKind::kUser, line_.sLnUcd.view(), line_.vendor, kVendorLookUp),
               Field::kVendor);
}

Verdict LineCheck::CheckTag() {
  line_.tiIsFsn = static_cast<std::uint8_t>(fields_.Number(Field::kTag));
  if (line_.tiIsFsn > kLastTag) return Rejection{LineError::kMalformed, Field::kTag};
  return {};
}

Verdict LineCheck::LookupAccount(Side side) {
  DenImageSide& entry = line_.sides[side];
  const Field field = kSideFields[side].account;
  entry.sKmUcd = SixPlaceCode(fields_.Number(field));
  if (Verdict verdict = Found(
          work_.FindAccount(CodeKind::kUser, entry.sKmUcd.view(), entry.account, kAccountLookUp),
          field)) {
    return verdict;
  }
  // An account that exists but has tiIsTrk at 0 is reported just like a missing one.
  if (entry.account.tiIsTrk == 0) return Rejection{LineError::kNotRegistered, field};
  return {};
}

// Counted once for each account and side of a voucher.
Verdict LineCheck::LookupSubAccountFlag(Side side) {
  DenImageSide& entry = line_.sides[side];
  // The last line is the one being checked, so it is left out. The constructor already needs that
  // line, hence the size is at least 1.
  for (const DenImageLine& earlier : std::span(image_.lines).first(image_.lines.size() - 1)) {
    if (earlier.sides[side].sKmUcd != entry.sKmUcd) continue;
    entry.iHjAri = earlier.sides[side].iHjAri;
    return {};
  }
  CCommonApp& app = GetCommonApp();
  const std::optional<bool> several =
      IsHjm01Multiple(entry.account.sSnNcd.view(), {app.mainConnection, &dbError_});
  // No value means that the count failed, which is not the same as false. The error is recorded
  // here, since there is no status to give to Found.
  if (!several) {
    app.error.SetError(DbStatus::kFailed, kSubAccountCountSite);
    return kDatabaseFailure;
  }
  entry.iHjAri = *several;
  return {};
}

Verdict LineCheck::LookupDepartment(int number, FixedText<6>& code, Mbnm01Record& record,
                                    Field field) {
  // Stored before the look-up, which searches by it, so the code stays in place even when no row
  // is found.
  code = SixPlaceCode(number);
  return Found(work_.FindDepartment(CodeKind::kUser, code.view(), record, kDepartmentLookUp),
               field);
}

// An account's default is not the file's fault if it is missing: that fails later, as a database
// failure.
Verdict LineCheck::LookupTaxKind(int taxClass, Field field) {
  if (taxClass < 0) return Rejection{LineError::kNotRegistered, field};
  if (IsAccountDefault(taxClass)) return {};
  // Only the row's existence matters; the record is discarded.
  Mtax01Record record;
  return Found(work_.FindTax01(static_cast<std::uint8_t>(taxClass), record), field);
}

Verdict LineCheck::Found(int status, Field field) {
  if (status == 0) return {};
  if (status != static_cast<int>(DbStatus::kNoRow)) return kDatabaseFailure;
  // A missing row is the file's fault and only rejects the voucher, so the error must not remain
  // in the work area. Any other status returns above with its error kept.
  work_.Error().Clear();
  return Rejection{LineError::kNotRegistered, field};
}

bool LineCheck::IsAccountDefault(int taxClass) const {
  // Searches all lines read so far, not just the current one. A class passes if it is the default
  // of any account on the matching side of the voucher.
  return std::ranges::any_of(image_.lines, [=](const DenImageLine& line) {
    return std::ranges::any_of(kSides, [&](Side side) {
      const DenImageSide& entry = line.sides[side];
      return entry.IsPresent() && DefaultTaxClass(entry.account, side) == taxClass;
    });
  });
}

bool LineCheck::HasAccount() const {
  return line_.sides.debit.IsPresent() || line_.sides.credit.IsPresent();
}

}  // namespace kiv::jvimport
