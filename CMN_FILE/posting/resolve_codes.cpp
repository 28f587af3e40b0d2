/*
 * Replaces the codes of a voucher with the internal codes and account traits of the masters.
 * ResolveLineCodes serves a voucher to be written: it looks up the user codes of both sides and of
 * the job columns, and refuses the voucher if a master differs from the copy in the image.
 * ResolveStoredAccounts serves rows that already hold internal codes and adds just the account
 * traits. Lookups report through error_, which is checked after each one, before its record is
 * used.
 */
#include "CMN_FILE/posting/resolve_codes.h"

#include "CMN_FILE/posting/failure.h"
#include "CMN_FILE/posting/master_changes.h"
#include "CMN_FILE/text/format.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv {
namespace {

/// The lines that report a master which was not found, and one which has changed.
struct MasterLines {
  constexpr CallSite Find() const { return {kWriterSource, find}; }

  int find;
  int compare;
  std::string_view dataName;
};

constexpr BySide<MasterLines> kAccountLines{{2069, 2091, "RMSKM01"}, {2238, 2260, "RMSKM01"}};
constexpr BySide<MasterLines> kSubAccountLines{{2134, 2147, "RMHJM01"}, {2303, 2316, "RMHJM01"}};
constexpr BySide<MasterLines> kDepartmentLines{{2173, 2186, "RMBNM01"}, {2342, 2355, "RMBNM01"}};
constexpr MasterLines kSiteLines{2419, 2433, "RMGNB10"};
constexpr MasterLines kWorkTypeLines{2463, 2476, "RMKOS10"};
constexpr MasterLines kVendorLines{2512, 2525, "RMGYS10"};
constexpr CallSite kStoredAccountSite{kWriterSource, 1250};

/// A line without job site, work type, vendor and document number.
constexpr DenImageLine kCommonLine{};

// The lookup's error comes first, because a master that was not found would otherwise be compared
// as an empty record and pass for a changed internal code.
void CheckMaster(const CErrorInfo& findError, ChangedField field, const MasterLines& lines) {
  Check(findError);
  if (field == ChangedField::kNone) return;
  // The field's number takes the operation's place, so a changed balance side is reported as -4.
  Fail(PostingError::kMasterChanged,
       WriterSite(lines.compare, lines.dataName, static_cast<Operation>(field)));
}

// An empty code becomes as many zeros as the field is wide, so a width of 4 gives 0000.
template <std::size_t N>
std::string ZerosIfEmpty(const FixedText<N>& code) {
  return code.empty() ? std::string(N, '0') : code.str();
}

}  // namespace

void CodeResolver::ResolveLineCodes(const DenImage& image, Destination destination,
                                    const WriteSettings& settings, WorkLines& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DenImageLine& given = image.lines[i];
    WorkLine& line = lines[i];
    for (const Side side : kSides) {
      const auto columns = SideOf(line, side);
      if (columns.IsSundry()) continue;
      ResolveSide(given.sides[side], side, line);
      // ResolveSide must have run, since it fills the amounts and the account tested here. One
      // side is enough to set the mark, and the other does not clear it.
      if (columns.Tax() != 0 || settings.IsTaxAccount(columns.sSncd)) line.row.tiIsSz = 1;
    }
    // The secondary journal takes its job codes from kCommonLine, whatever the image says; the
    // kept records there are empty, so no change is reported.
    ResolveJobCodes(destination == Destination::kSecondaryJournal ? kCommonLine : given, line.row);
    line.row.sTk = given.sTk.str().append(given.sTk.kWidth - given.sTk.view().size(), ' ');
  }
}

void CodeResolver::ResolveSide(const DenImageSide& given, Side side, WorkLine& line) {
  Mskm01Record account;
  masters_.FindAccount(CodeKind::kUser, given.sKmUcd.view(), account, kAccountLines[side].Find());
  CheckMaster(error_, CompareAccount(account, given.account), kAccountLines[side]);

  Mhjm01Record subAccount;
  // Sub-accounts are sought under their account, so the internal code found above is needed first.
  masters_.FindSubAccount(CodeKind::kUser, given.sHjUcd.view(), account.sSnNcd.view(), subAccount,
                          kSubAccountLines[side].Find());
  CheckMaster(error_, CompareSubAccount(subAccount, given.subAccount), kSubAccountLines[side]);

  Mbnm01Record department;
  masters_.FindDepartment(CodeKind::kUser, given.sBnUcd.view(), department,
                          kDepartmentLines[side].Find());
  CheckMaster(error_, CompareDepartment(department, given.department), kDepartmentLines[side]);

  const auto columns = SideOf(line, side);
  // `columns` writes through to the line. The traits go in first because tiSKbn is taken from them
  // below.
  columns.account = TraitsOf(account, side);
  columns.sSncd = account.sSnNcd;
  columns.sHncd = subAccount.sHjNcd;
  columns.sBncd = department.sBnNcd;
  columns.tiZei = static_cast<std::uint8_t>(given.tiZei);
  columns.tiZKbn = given.tiZKbn;
  columns.tiJKbn = given.tiJKbn;
  columns.tiSKbn = columns.account.fundKind;
  columns.dcKinNk = given.Net();
  columns.dcKinKm = given.Gross();
}

void CodeResolver::ResolveJobCodes(const DenImageLine& given, DskfRecord& row) {
  Mgnb10Record site;
  masters_.FindSite(CodeKind::kUser, ZerosIfEmpty(given.sGnUcd1), ZerosIfEmpty(given.sGnUcd2), site,
                    kSiteLines.Find());
  CheckMaster(error_, CompareSite(site, given.site), kSiteLines);

  Mkos10Record workType;
  masters_.FindWorkType(CodeKind::kUser, given.sKnUcd.view(), workType, kWorkTypeLines.Find());
  CheckMaster(error_, CompareWorkType(workType, given.workType), kWorkTypeLines);

  Mgys10Record vendor;
  masters_.FindVendor(CodeKind::kUser, given.sLnUcd.view(), vendor, kVendorLines.Find());
  CheckMaster(error_, CompareVendor(vendor, given.vendor), kVendorLines);

  row.sGnNcd = site.sGnNcd;
  row.sKnNcd = workType.sKnNcd;
  row.sLnNcd = vendor.sLnNcd;
  // The document number is stored as ten digits with leading zeros, so 123 becomes 0000000123.
  row.sHyuNo = Format("%010.0f", ParseDouble(given.sHyuNo.view()));
}

void CodeResolver::ResolveStoredAccounts(const DenImage& image, WorkLines& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const Side side : kSides) {
      const auto columns = SideOf(lines[i], side);
      if (columns.IsSundry()) continue;
      Mskm01Record account;
      // A row beyond the image's lines keeps an empty account, which does not match the row's code
      // and so leads to the lookup below.
      if (i < image.lines.size()) account = image.lines[i].sides[side].account;
      // An image that lacks the row's account would take the voucher off the totals without that
      // account's sign and fund kind, which the master still knows. Without the master's row the
      // removal fails rather than guess them.
      if (account.sSnNcd != columns.sSncd) {
        // The row holds an internal code, hence kInternal. No comparison follows, as the image has
        // no copy of this account on this side.
        masters_.FindAccount(CodeKind::kInternal, columns.sSncd.view(), account,
                             kStoredAccountSite);
        Check(error_);
      }
      columns.account = TraitsOf(account, side);
    }
  }
}

}  // namespace kiv
