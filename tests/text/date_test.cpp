/*
 * Checks the calendar and fiscal-period functions on dates of eight characters: four for the year,
 * two for the month and two for the day, with blanks allowed for leading zeros. "2024 229" is thus
 * February 29, 2024. Most tests walk a table of cases and print the failing input.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "CMN_FILE/text/periods.h"
#include "tests/support/fake_desktop.h"

namespace kiv::test {
namespace {

TEST(Dates, FollowTheCalendar) {
  for (const char* valid :
       {"1997 4 1", "19970401", "2000 229", "2024 229", "99981231", "   1 1 1"}) {
    EXPECT_TRUE(IsValidDate(Date(valid))) << valid;
  }
  // 1900 is no leap year, though 2000 is, because a century must divide by 400. Year 9999 is
  // refused while the last day of 9998 is accepted.
  for (const char* invalid : {"1900 229", "2023 229", "2024 431", "9999 1 1", "202413 1", "",
                              "   0 1 1", "2024 0 1", "2024 4 0"}) {
    EXPECT_FALSE(IsValidDate(Date(invalid))) << invalid;
  }
  EXPECT_EQ(ShiftDateOneDay(Direction::kForward, Date("20231231")), Date("2024 1 1"));
  EXPECT_EQ(ShiftDateOneDay(Direction::kBackward, Date("2024 3 1")), Date("2024 229"));
  const struct {
    const char *from, *to, *date;
    RangeCheck result;
  } ranges[] = {
      {"2024 430", "2024 4 1", "2024 430", RangeCheck::kInside},
      {"2024 4 1", "2024 430", "2024 331", RangeCheck::kOutside},
      {"2024 4 1", "2024 430", "2024 5 1", RangeCheck::kOutside},
      {"2024 4 1", "2024 431", "2024 410", RangeCheck::kInvalid},
      {"2024 431", "2024 5 1", "2024 410", RangeCheck::kInvalid},
      {"2024 4 1", "2024 430", "2024 431", RangeCheck::kInvalid},
  };
  // The first case gives its bounds in reverse, April 30 to April 1, and April 30 still counts as
  // inside. An impossible day in any of the three dates makes the result invalid.
  for (const auto& [from, to, date, result] : ranges) {
    EXPECT_EQ(IsDateOutsideRange(Date(from), Date(to), Date(date)), result) << date;
  }
}

TEST(Dates, StampsArePaddedWithBlanks) {
  // The stamps read the fake clock, so the expected text does not depend on the time of the run.
  Desktop().now = {2023, 4, 1, 9, 5, 7};
  EXPECT_EQ(GetTodayDate().raw(), "2023 4 1");
  EXPECT_EQ(GetNowTime().raw(), " 9 5 7");
}

TEST(Periods, StartOnTheFiscalDayOrOnTheFirstAfterAShortMonth) {
  const struct {
    const char* start;
    std::size_t index;
    const char *from, *to;
  } cases[] = {
      {"2023 4 1", 0, "2023 4 1", "2023 430"},
      {"2023 4 1", 5, "2023 9 1", "2023 930"},
      {"2023 4 1", 6, "202310 1", "20231031"},
      {"2023 4 1", 11, "2024 3 1", "2024 331"},
      {"2023 421", 8, "20231221", "2024 120"},
      {"2023 4 2", 0, "2023 4 2", "2023 5 1"},
      {"2023 131", 0, "2023 131", "2023 228"},
      {"2023 131", 1, "2023 3 1", "2023 330"},
      {"2023 131", 2, "2023 331", "2023 430"},
      // A day that February lacks starts its period on March 1, which still ends in March.
      {"2022 429", 9, "2023 129", "2023 228"},
      {"2022 429", 10, "2023 3 1", "2023 328"},
      {"2022 430", 10, "2023 3 1", "2023 329"},
      {"2023 531", 8, "2024 131", "2024 229"},
      {"2024 229", 11, "2025 129", "2025 228"},
  };
  for (const auto& c : cases) {
    // A period ends on the day before the next one starts. From January 31, index 1 begins on
    // March 1, as February has no 31st, and ends on March 30, because index 2 begins on March 31.
    const Period period = BuildMonthlyPeriods(Date(c.start)).value()[c.index];
    EXPECT_EQ(period.from.raw(), c.from);
    EXPECT_EQ(period.to.raw(), c.to);
    // Period numbers start at 1, the index at 0. The number is asked for with the last day and the
    // half-year with the first, so both edges are covered.
    EXPECT_EQ(GetPeriodNumber(Date(c.start), period.to), static_cast<int>(c.index) + 1);
    EXPECT_EQ(GetHalfYearCode(Date(c.start), period.from), c.index < 6 ? 1 : 3);
  }
  // Day 0 sorts inside April, and a fiscal year that cannot start has no periods at all.
  EXPECT_EQ(GetPeriodNumber(Date("2023 4 1"), Date("2023 400")), kNoPeriod);
  EXPECT_EQ(GetPeriodNumber(Date("2023 431"), Date("2023 5 1")), kNoPeriod);
  // The day before the fiscal year and the day after it.
  for (const char* outside : {"2023 331", "2024 4 1"}) {
    EXPECT_EQ(GetPeriodNumber(Date("2023 4 1"), Date(outside)), kNoPeriod) << outside;
    EXPECT_EQ(GetHalfYearCode(Date("2023 4 1"), Date(outside)), kNoPeriod) << outside;
  }
}

// A bound outside the fiscal year takes the period of the other, so the two order by kind and date.
TEST(Periods, BoundsWithoutAPeriodOrderByKindAndDate) {
  const Date start("2024 4 1");
  // The first element spells out its type, from which the list's type is deduced.
  for (const auto& [first, second, ordering] :
       {std::tuple{"2024 5 1", "2024 3 1", Ordering::kSwapped},
        {"2024 3 1", "2024 5 1", Ordering::kKept}}) {
    PeriodPoint from{Date(first), PeriodKind::kOrdinary};
    PeriodPoint to{Date(second), PeriodKind::kOrdinary};
    EXPECT_EQ(SortPeriodBounds(start, from, to), ordering) << first;
    // Holds in both cases, whether or not the bounds were swapped.
    EXPECT_LE(from.date, to.date);
  }
}

TEST(Periods, ClosingsAreListedUpToALevel) {
  EXPECT_EQ(CountAccountingPeriods(0), 14);
  EXPECT_EQ(CountAccountingPeriods(1), 15);
  EXPECT_EQ(CountAccountingPeriods(2), 17);
  EXPECT_EQ(GetAccountingPeriod(7, 1).value().kind, PeriodKind::kClosing);
  // Indexes start at 0, so 13 is the last of the 14 periods at level 0.
  EXPECT_FALSE(GetAccountingPeriod(14, 0));
}

}  // namespace
}  // namespace kiv::test
