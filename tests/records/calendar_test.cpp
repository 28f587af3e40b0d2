#include <gtest/gtest.h>

#include "CMN_FILE/records/company_calendar.h"

namespace kiv::test {
namespace {

Mhead1Record Header(bool eraYears) {
  Mhead1Record header;
  header.sKisyu = Date("2024 4 1");
  header.sKimatu = Date("2025 331");
  header.tiGn = eraYears;
  header.sHosei = {Date("19261225"), Date("1989 1 8"), Date("2019 5 1")};
  header.sGn = {EraCode("S"), EraCode("H"), EraCode("R")};
  return header;
}

TEST(CompanyCalendar, DatesMakeARoundTripThroughTheirTwoPlaceYear) {
  const struct {
    bool eraYears;
    const char *date, *year, *code;
  } cases[] = {
      {false, "2080 1 1", "80", ""}, {false, "19811231", "81", ""}, {false, "2000 229", "00", ""},
      {true, "19261225", " 1", "S"}, {true, "1989 1 7", "64", "S"}, {true, "1989 1 8", " 1", "H"},
      {true, "2019 430", "31", "H"}, {true, "2019 5 1", " 1", "R"}, {true, "21171231", "99", "R"},
  };
  for (const auto& c : cases) {
    const EraDate era = ToEraDate(Date(c.date), Header(c.eraYears)).value();
    EXPECT_EQ(era.year.view(), c.year);
    EXPECT_EQ(era.code.view(), c.code);
    EXPECT_EQ(FromEraYear(era, Header(c.eraYears)).value().raw(), c.date);
  }
  EXPECT_FALSE(ToEraDate(Date("19261224"), Header(true)));
  EXPECT_FALSE(ToEraDate(Date("2118 1 1"), Header(true)));
  EXPECT_FALSE(FromEraYear({}, Header(true)));
}

TEST(CompanyCalendar, TheOpenRangeOrdersByPeriodThenKindThenDate) {
  using enum PeriodKind;
  using enum RangeCheck;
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
    EXPECT_EQ(CheckDateAgainstPeriods(Header(false), open, Date(c.date), c.kind), c.result)
        << c.date;
  }
  std::swap(open.sDnDateSt, open.sDnDateEd);
  EXPECT_EQ(CheckDateAgainstPeriods(Header(false), open, Date("2024 5 1"), kOrdinary), kInside);
  open.tiIsLock = 1;
  EXPECT_EQ(CheckDateAgainstPeriods(Header(false), open, Date("2024 5 1"), kOrdinary), kOutside);
}

}  // namespace
}  // namespace kiv::test
