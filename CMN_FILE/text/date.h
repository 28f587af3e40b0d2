#pragma once

#include <compare>
#include <optional>

#include "CMN_FILE/text/fixed_text.h"

namespace kiv {

/// Year, month and day in 4, 2 and 2 places, written blank-padded ("1997 4 1") and compared as
/// bytes. Zero-padded parts are read too.
struct Date : FixedText<8> {
  using FixedText::FixedText;

  bool operator==(const Date& other) const { return raw() == other.raw(); }
  std::strong_ordering operator<=>(const Date& other) const { return raw() <=> other.raw(); }
};

/// Hour, minute and second in two blank-padded places each.
using Time = FixedText<6>;

struct DateParts {
  int year = 0;
  int month = 0;
  int day = 0;
};

inline constexpr int kMonthsPerYear = 12;

DateParts SplitDate(const Date& date);
Date MakeDate(int year, int month, int day);
Time MakeTime(int hour, int minute, int second);
bool IsValidDate(const Date& date);
/// 31 for an invalid month.
int GetDaysInMonth(const Date& date);

enum class Ordering { kInvalid = -1, kKept = 0, kSwapped = 1 };
Ordering OrderTwoDates(Date& first, Date& second);

enum class RangeCheck { kInvalid = -1, kInside = 0, kOutside = 1 };
/// The bounds belong to the range and may come in either order.
RangeCheck IsDateOutsideRange(Date from, Date to, const Date& date);

enum class Direction { kForward, kBackward };
/// Nothing for an invalid date.
std::optional<Date> ShiftDateOneDay(Direction direction, const Date& date);

Date GetTodayDate();
Time GetNowTime();

}  // namespace kiv
