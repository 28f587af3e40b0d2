#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "CMN_FILE/text/date.h"

namespace kiv {

struct Period {
  Date from;
  Date to;
};

using PeriodTable = std::array<Period, kMonthsPerYear>;

/// The twelve periods of the fiscal year; nothing for an invalid start.
std::optional<PeriodTable> BuildMonthlyPeriods(const Date& fiscalStart);

/// What the next three give for an invalid date and for one outside the fiscal year.
inline constexpr int kNoPeriod = -1;

/// 0 to 11.
int GetPeriodIndex(const Date& fiscalStart, const Date& date);
/// 1 to 12.
int GetPeriodNumber(const Date& fiscalStart, const Date& date);
/// 1 for the first six periods, 3 for the last six.
int GetHalfYearCode(const Date& fiscalStart, const Date& date);

/// The values of the `tiMonthKbn` columns.
enum class PeriodKind : std::uint8_t { kOpening = 0x20, kOrdinary = 0x40, kClosing = 0x60 };

enum class ClosingLevel { kAnnual = 0, kInterim = 1, kQuarterly = 2 };

struct AccountingPeriod {
  int number;
  PeriodKind kind;
  ClosingLevel level;
};

/// Every period that a fiscal year can have, in order.
std::span<const AccountingPeriod> BuildPeriodKindList();
/// Both see only the periods whose level is not above the limit.
int CountAccountingPeriods(int levelLimit);
std::optional<AccountingPeriod> GetAccountingPeriod(int index, int levelLimit);

/// Points of the fiscal year order by period, then by kind, then by date.
struct PeriodPoint {
  Date date;
  PeriodKind kind{};
};

Ordering SortPeriodBounds(const Date& fiscalStart, PeriodPoint& first, PeriodPoint& second);
RangeCheck ComparePeriodRange(const Date& fiscalStart, PeriodPoint from, PeriodPoint to,
                              const PeriodPoint& point);

}  // namespace kiv
