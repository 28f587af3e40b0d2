#include "CMN_FILE/text/date.h"

#include <utility>

#include "CMN_FILE/text/numbers.h"
#include "platform/desktop.h"

namespace kiv {
namespace {

constexpr int kLastYear = 9998;

int DaysInMonth(int year, int month) {
  const bool leapYear = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month == 2) return leapYear ? 29 : 28;
  return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

}  // namespace

DateParts SplitDate(const Date& date) {
  const auto part = [&](std::size_t start, std::size_t places) {
    return static_cast<int>(ParseIntN(date.raw().substr(start), places));
  };
  return {part(0, 4), part(4, 2), part(6, 2)};
}

Date MakeDate(int year, int month, int day) {
  return Date(FormatIntN(year, 4) + FormatIntN(month, 2) + FormatIntN(day, 2));
}

Time MakeTime(int hour, int minute, int second) {
  return Time(FormatIntN(hour, 2) + FormatIntN(minute, 2) + FormatIntN(second, 2));
}

bool IsValidDate(const Date& date) {
  const auto [year, month, day] = SplitDate(date);
  return year >= 1 && year <= kLastYear && month >= 1 && month <= kMonthsPerYear && day >= 1 &&
         day <= DaysInMonth(year, month);
}

int GetDaysInMonth(const Date& date) {
  const DateParts parts = SplitDate(date);
  return DaysInMonth(parts.year, parts.month);
}

Ordering OrderTwoDates(Date& first, Date& second) {
  if (!IsValidDate(first) || !IsValidDate(second)) return Ordering::kInvalid;
  if (first <= second) return Ordering::kKept;
  std::swap(first, second);
  return Ordering::kSwapped;
}

RangeCheck IsDateOutsideRange(Date from, Date to, const Date& date) {
  if (OrderTwoDates(from, to) == Ordering::kInvalid || !IsValidDate(date)) {
    return RangeCheck::kInvalid;
  }
  return date < from || date > to ? RangeCheck::kOutside : RangeCheck::kInside;
}

std::optional<Date> ShiftDateOneDay(Direction direction, const Date& date) {
  if (!IsValidDate(date)) return std::nullopt;
  const auto [year, month, day] = SplitDate(date);
  if (direction == Direction::kForward) {
    if (day < DaysInMonth(year, month)) return MakeDate(year, month, day + 1);
    return month < kMonthsPerYear ? MakeDate(year, month + 1, 1) : MakeDate(year + 1, 1, 1);
  }
  if (day > 1) return MakeDate(year, month, day - 1);
  if (month > 1) return MakeDate(year, month - 1, DaysInMonth(year, month - 1));
  return MakeDate(year - 1, kMonthsPerYear, DaysInMonth(year - 1, kMonthsPerYear));
}

Date GetTodayDate() {
  const platform::LocalTime now = platform::GetLocalTimeWrapper();
  return MakeDate(now.year, now.month, now.day);
}

Time GetNowTime() {
  const platform::LocalTime now = platform::GetLocalTimeWrapper();
  return MakeTime(now.hour, now.minute, now.second);
}

}  // namespace kiv
