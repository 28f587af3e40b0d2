/*
 * Checks how dates turn into two-place years and back under the western and era calendars, and
 * whether a date lies in the range open for entry. Header builds the company record that both
 * tests pass to the functions.
 */
#include <gtest/gtest.h>

#include "CMN_FILE/records/company_calendar.h"

namespace kiv::test {
namespace {

/// `calendar` 0 counts western years, any other value era years.
Mhead1Record Header(std::uint8_t calendar) {
  Mhead1Record header;
  // A date takes eight places with blanks for leading zeros, so 1 April 2024 is "2024 4 1" and 31
  // March 2025 is "2025 331".
  header.sKisyu = Date("2024 4 1");
  header.sKimatu = Date("2025 331");
  header.tiGn = calendar;
  // The first day of each era, matched by position with the codes below.
  header.sHosei = {Date("19261225"), Date("1989 1 8"), Date("2019 5 1")};
  header.sGn = {EraCode("S"), EraCode("H"), EraCode("R")};
  return header;
}

TEST(CompanyCalendar, DatesMakeARoundTripThroughTheirTwoPlaceYear) {
  const struct {
    std::uint8_t calendar;
    const char *date, *year, *code;
  } cases[] = {
      {0, "2080 1 1", "80", ""},  {0, "19811231", "81", ""},  {0, "2000 229", "00", ""},
      {1, "19261225", " 1", "S"}, {1, "1989 1 7", "64", "S"}, {1, "1989 1 8", " 1", "H"},
      {1, "2019 430", "31", "H"}, {1, "2019 5 1", " 1", "R"}, {1, "21171231", "99", "R"},
      {2, "2024 4 1", " 6", "R"},
  };
  // An era year is the year less the era's first year plus 1: 1989 - 1926 + 1 = 64 up to 7
  // January, then 1. Western years run from 1981 to 2080, so two places stay unambiguous.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const EraDate era = ToEraDate(Date(c.date), Header(c.calendar)).value();
    EXPECT_EQ(era.year.view(), c.year);
    EXPECT_EQ(era.code.view(), c.code);
    EXPECT_EQ(FromEraYear(era, Header(c.calendar)).value().raw(), c.date);
    EXPECT_EQ(ReformatTwoDigits(c.year, Header(c.calendar)).view(), c.year);
  }
  EXPECT_FALSE(ToEraDate(Date("19261224"), Header(1)));
  // 2118 would be year 100, which does not fit two places; the date above lies before the first
  // era.
  EXPECT_FALSE(ToEraDate(Date("2118 1 1"), Header(1)));
  EXPECT_FALSE(FromEraYear({}, Header(1)));
}

TEST(CompanyCalendar, TheOpenRangeOrdersByPeriodThenKindThenDate) {
  using enum PeriodKind;
  using enum RangeCheck;
  // An opening entry of 20 April sorts before the ordinary start of 10 April, and a closing entry
  // of 1 September after the ordinary end of 30 September.
  Infsf3Record open{kOrdinary, kOrdinary, Date("2024 410"), Date("2024 930"), 0};
  const struct {
    const char* date;
    PeriodKind kind;
    RangeCheck result;
  } cases[] = {
      {"2024 410", kOrdinary, kInside},  {"2024 4 9", kOrdinary, kOutside},
      {"2024 420", kOpening, kOutside},  {"2024 630", kClosing, kInside},
      {"2024 930", kOrdinary, kInside},  {"2024 9 1", kClosing, kOutside},
      {"2025 4 1", kOrdinary, kOutside}, {"2024 631", kOrdinary, kInvalid},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckDateAgainstPeriods(Header(0), open, Date(c.date), c.kind), c.result) << c.date;
  }
  // With the bounds exchanged 1 May is still inside, so their order does not matter.
  std::swap(open.sDnDateSt, open.sDnDateEd);
  // Only 1 locks every date.
  for (const auto& [lock, result] : {std::pair{2, kInside}, {1, kOutside}}) {
    open.tiIsLock = static_cast<std::uint8_t>(lock);
    EXPECT_EQ(CheckDateAgainstPeriods(Header(0), open, Date("2024 5 1"), kOrdinary), result);
  }
  // A bound that is no date leaves no date to compare with it.
  open.tiIsLock = 0;
  for (Date Infsf3Record::*bound : {&Infsf3Record::sDnDateSt, &Infsf3Record::sDnDateEd}) {
    Infsf3Record unbounded = open;
    unbounded.*bound = Date("2024 431");
    EXPECT_EQ(CheckDateAgainstPeriods(Header(0), unbounded, Date("2024 5 1"), kOrdinary), kInvalid);
  }
}

}  // namespace
}  // namespace kiv::test
