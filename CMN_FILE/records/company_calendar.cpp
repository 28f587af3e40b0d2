#include "CMN_FILE/records/company_calendar.h"

#include "CMN_FILE/text/format.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv {
namespace {

constexpr int kLastEraYear = 99;
constexpr int kLastYearAfter2000 = 80;
constexpr std::size_t kYearPlaces = 4;

template <typename Eras, typename Fits>
std::optional<std::size_t> FindLatestEra(const Eras& eras, Fits fits) {
  for (std::size_t i = eras.size(); i-- > 0;) {
    if (fits(eras[i])) return i;
  }
  return std::nullopt;
}

int TwoDigits(std::string_view text) { return static_cast<int>(ParseIntN(text, 2)); }

}  // namespace

std::optional<std::size_t> FindEraByDate(const Date& date, const std::array<Date, 3>& starts) {
  return FindLatestEra(starts, [&](const Date& start) { return date >= start; });
}

std::optional<std::size_t> FindEraByCode(const EraCode& code, const std::array<EraCode, 3>& codes) {
  return FindLatestEra(codes, [&](const EraCode& known) { return code == known; });
}

std::optional<EraDate> ToEraDate(const Date& date, const Mhead1Record& header) {
  EraDate result;
  result.year = date.raw().substr(2, 2);
  result.month = date.raw().substr(4, 2);
  result.day = date.raw().substr(6, 2);
  if (header.tiGn != 0) {
    const std::optional<std::size_t> era = FindEraByDate(date, header.sHosei);
    if (!era) return std::nullopt;
    const int year = SplitDate(date).year - SplitDate(header.sHosei[*era]).year + 1;
    if (year < 1 || year > kLastEraYear) return std::nullopt;
    result.year = FormatIntN(year, 2);
    result.code = header.sGn[*era];
  }
  if (IsAllSpaces(date.raw().substr(0, kYearPlaces))) result.code = "    ";
  return result;
}

std::optional<Date> FromEraYear(const EraDate& date, const Mhead1Record& header) {
  int year = TwoDigits(date.year.view());
  if (header.tiGn == 0) {
    year += year > kLastYearAfter2000 ? 1900 : 2000;
  } else if (const std::optional<std::size_t> era = FindEraByCode(date.code, header.sGn)) {
    year += SplitDate(header.sHosei[*era]).year - 1;
  } else {
    return std::nullopt;
  }
  std::string text = IsAllSpaces(date.year.raw()) ? "    " : FormatIntN(year, kYearPlaces);
  return Date(text.append(date.month.raw()).append(date.day.raw()));
}

FixedText<2> ReformatTwoDigits(std::string_view year, const Mhead1Record& header) {
  return FixedText<2>(Format(header.tiGn == 0 ? "%02d" : "%2d", TwoDigits(year)));
}

RangeCheck CheckDateAgainstPeriods(const Mhead1Record& header, const Infsf3Record& restriction,
                                   const Date& date, PeriodKind kind) {
  if (restriction.tiIsLock == 1) return RangeCheck::kOutside;
  const RangeCheck inYear = IsDateOutsideRange(header.sKisyu, header.sKimatu, date);
  if (inYear != RangeCheck::kInside) return inYear;
  return ComparePeriodRange(header.sKisyu, {restriction.sDnDateSt, restriction.tiMonthKbnSt},
                            {restriction.sDnDateEd, restriction.tiMonthKbnEd}, {date, kind});
}

}  // namespace kiv
