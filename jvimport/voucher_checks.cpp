/*
 * Judges a voucher as a whole: its date and kinds from the first line, its totals and sides once
 * all lines are in. The first two checks write into the image as they go, so a refused voucher
 * leaves it partly filled. The month and its kind set by CheckVoucherDate are also what the
 * voucher's number series is chosen by.
 */
#include "jvimport/voucher_checks.h"

#include <algorithm>
#include <span>

#include "CMN_FILE/text/numbers.h"

namespace kiv::jvimport {
namespace {

constexpr std::size_t kDatePlaces = 6;
constexpr int kLastUsageKind = 6;
constexpr int kLastRegistrationKind = 6;
constexpr int kReceiptForm = 1;
constexpr int kPaymentForm = 2;

/// Registration kinds 0 and 5 go with any usage kind, the others only with their own.
bool BindsUsageKind(int registrationKind) { return registrationKind != 0 && registrationKind != 5; }

/// The file names no era, so it is the era in which this month and day first fall in the open year.
EraCode FindEraCode(const EraDate& date, const Date& from, const Mhead1Record& header) {
  const int month = static_cast<int>(ParseInt(date.month.view()));
  const int day = static_cast<int>(ParseInt(date.day.view()));
  // The open range may span two calendar years. From April 2019 to March 2020, 15 January is
  // outside in 2019 and inside in 2020, so the era is that of 2020.
  for (int year = SplitDate(from).year; year <= SplitDate(header.sKimatu).year; ++year) {
    const Date candidate = MakeDate(year, month, day);
    if (IsDateOutsideRange(from, header.sKimatu, candidate) == RangeCheck::kInside) {
      return ToEraDate(candidate, header).value_or(EraDate()).code;
    }
  }
  return {};
}

EraDate ReadEraDate(std::string_view field, const Date& from, const Mhead1Record& header) {
  // Six places are two each for year, month and day. A date without its leading zero, such as
  // "10401", moves one place right, so that month "04" and day "01" are found where expected. The
  // padding also keeps the substr offsets valid for a blank field.
  const std::string text = JustifyRight(Trim(field), kDatePlaces);
  EraDate date;
  date.year = ReformatTwoDigits(text, header);
  date.month = FormatIntN(ParseIntN(text.substr(2), 2), 2);
  date.day = FormatIntN(ParseIntN(text.substr(4), 2), 2);
  // FindEraCode reads the month and day, so they must be set before it.
  if (header.tiGn == 1) date.code = FindEraCode(date, from, header);
  return date;
}

/// The opening or closing that belongs to a month; ordinary for a month that has neither.
PeriodKind FindKindEntry(int levelLimit, int month) {
  for (int i = 0; i < CountAccountingPeriods(levelLimit); ++i) {
    const std::optional<AccountingPeriod> period = GetAccountingPeriod(i, levelLimit);
    if (period && period->number == month && period->kind != PeriodKind::kOrdinary) {
      return period->kind;
    }
  }
  return PeriodKind::kOrdinary;
}

bool HasAccount(std::span<const DenImageLine> lines, Side side) {
  return std::ranges::any_of(lines, [=](const auto& line) { return line.sides[side].IsPresent(); });
}

}  // namespace

Verdict CheckVoucherDate(const ConvertedLine& line, const CompanyInfo& company, DenImage& image) {
  constexpr Rejection kRefused{LineError::kInvalid, Field::kDate};
  const Mhead1Record& header = company.header;
  // Must precede the next line, which uses tiKaisi as an index.
  if (header.tiKaisi >= header.periods.size()) return kRefused;
  const Date& from = header.periods[header.tiKaisi].from;

  image.sDateEra = ReadEraDate(line.Text(Field::kDate), from, header);
  // A date that cannot be converted becomes a default Date and is left to the checks below.
  const Date date = FromEraYear(image.sDateEra, header).value_or(Date());
  const int month = GetPeriodNumber(header.sKisyu, date);
  if (IsDateOutsideRange(from, header.sKimatu, date) != RangeCheck::kInside || month == kNoPeriod) {
    return kRefused;
  }
  image.tiMonth = static_cast<std::uint8_t>(month);
  // A set closing flag is no error in a month without an opening or closing; the voucher then
  // counts as ordinary.
  image.tiMonthKbn = line.Number(Field::kClosingFlag) != 0 ? FindKindEntry(header.tiIsMiddle, month)
                                                           : PeriodKind::kOrdinary;
  // This check depends on the month's kind, so it has to follow the assignment of tiMonthKbn.
  if (CheckDateAgainstPeriods(header, company.openRange, date, image.tiMonthKbn) !=
      RangeCheck::kInside) {
    return kRefused;
  }
  return std::nullopt;
}

Verdict CheckVoucherKinds(const ConvertedLine& line, DenImage& image) {
  // The entries refer to the image's own members, so the loop fills the header while it checks.
  // Their order decides which field is named when several are wrong.
  const struct {
    Field field;
    int last;
    std::uint8_t& member;
  } kinds[] = {{Field::kUsageKind, kLastUsageKind, image.tiIsYt},
               {Field::kEntryForm, kPaymentForm, image.tiIsDk},
               {Field::kRegistrationKind, kLastRegistrationKind, image.tiIsEk}};
  for (const auto& kind : kinds) {
    kind.member = static_cast<std::uint8_t>(line.Number(kind.field));
    if (kind.member > kind.last) return Rejection{LineError::kNoSuchKind, kind.field};
  }
  // With registration kind 3 only usage kind 3 passes; with 0 or 5 the two are not compared.
  if (BindsUsageKind(image.tiIsEk) && image.tiIsYt != image.tiIsEk) {
    return Rejection{LineError::kContradictsRegistration, Field::kUsageKind};
  }
  image.tiKoBcd = line.Number(Field::kFixedDepartment) != 0;
  return std::nullopt;
}

// Whole amounts add up exactly in a double up to 2^53, and the comparison for equality in
// CheckVoucherBalance relies on that.
double SumVoucherSide(const DenImage& image, Side side) {
  double total = 0;
  for (const DenImageLine& line : image.lines) total += line.sides[side].Gross();
  return total;
}

Verdict CheckVoucherBalance(const DenImage& image) {
  if (SumVoucherSide(image, Side::kDebit) != SumVoucherSide(image, Side::kCredit)) {
    return Rejection{LineError::kUnbalanced};
  }
  // Two empty sides balance at zero, so the accounts are tested separately. This also refuses a
  // voucher without lines, for which subspan(1) below would be undefined.
  if (!HasAccount(image.lines, Side::kDebit) || !HasAccount(image.lines, Side::kCredit)) {
    return Rejection{LineError::kSideWithoutAccount};
  }
  // A receipt or a payment has its cash side on the first line only.
  const auto laterLines = std::span(image.lines).subspan(1);
  if ((image.tiIsDk == kReceiptForm && HasAccount(laterLines, Side::kDebit)) ||
      (image.tiIsDk == kPaymentForm && HasAccount(laterLines, Side::kCredit))) {
    return Rejection{LineError::kContradictsEntryForm};
  }
  return std::nullopt;
}

}  // namespace kiv::jvimport
