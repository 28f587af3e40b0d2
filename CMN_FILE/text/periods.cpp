/*
 * Cuts a fiscal year into twelve adjoining date ranges and orders points within it by range, kind
 * and date. The lookups build the ranges afresh from the fiscal start, and the two comparisons
 * rest on the index found there. A fixed list of opening, ordinary and closing periods, filtered
 * by level, stands apart from the dates.
 */
#include "CMN_FILE/text/periods.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace kiv {
namespace {

using enum PeriodKind;
using enum ClosingLevel;

// The order matters, since GetAccountingPeriod counts along it. Limit 0 leaves 14 entries, 1
// leaves 15 and 2 all 17.
constexpr std::array<AccountingPeriod, 17> kAccountingPeriods{{
    {1, kOpening, kAnnual},
    {1, kOrdinary, kAnnual},
    {2, kOrdinary, kAnnual},
    {3, kOrdinary, kAnnual},
    {3, kClosing, kQuarterly},
    {4, kOrdinary, kAnnual},
    {5, kOrdinary, kAnnual},
    {6, kOrdinary, kAnnual},
    {6, kClosing, kInterim},
    {7, kOrdinary, kAnnual},
    {8, kOrdinary, kAnnual},
    {9, kOrdinary, kAnnual},
    {9, kClosing, kQuarterly},
    {10, kOrdinary, kAnnual},
    {11, kOrdinary, kAnnual},
    {12, kOrdinary, kAnnual},
    {12, kClosing, kAnnual},
}};

constexpr int kFirstHalf = 1;
constexpr int kSecondHalf = 3;

bool IsWithinLevel(const AccountingPeriod& period, int levelLimit) {
  return static_cast<int>(period.level) <= levelLimit;
}

/// The start's day some months later, or the first of the month after when there is no such day.
Date PeriodStart(const DateParts& start, int monthsLater) {
  const auto inMonth = [&](int later, int day) {
    const int months = start.month - 1 + later;
    return MakeDate(start.year + months / kMonthsPerYear, months % kMonthsPerYear + 1, day);
  };
  const Date date = inMonth(monthsLater, start.day);
  // From 31 January, one month later gives 1 March, as February has no 31st, and two months later
  // gives 31 March.
  return start.day <= GetDaysInMonth(date) ? date : inMonth(monthsLater + 1, 1);
}

/// The index is unsigned, which puts a date in no period behind every period.
auto PeriodKey(int index, const PeriodPoint& point) {
  // kNoPeriod turns into 65535. Kind comes before date, so a closing point early in a period still
  // follows an ordinary one late in it.
  return std::tuple(static_cast<std::uint16_t>(index), point.kind, point.date);
}

}  // namespace

std::optional<PeriodTable> BuildMonthlyPeriods(const Date& fiscalStart) {
  if (!IsValidDate(fiscalStart)) return std::nullopt;
  const DateParts start = SplitDate(fiscalStart);
  PeriodTable table;
  Date next = PeriodStart(start, 0);
  int months = 0;
  for (Period& period : table) {
    // Each start is counted from the fiscal start and not from the one before, so a day moved by a
    // short month does not shift the later periods.
    period.from = std::exchange(next, PeriodStart(start, ++months));
    period.to = ShiftDateOneDay(Direction::kBackward, next).value_or(next);
  }
  return table;
}

int GetPeriodIndex(const Date& fiscalStart, const Date& date) {
  const std::optional<PeriodTable> table = BuildMonthlyPeriods(fiscalStart);
  if (!table || !IsValidDate(date)) return kNoPeriod;
  const auto found = std::ranges::find_if(
      *table, [&](const Period& period) { return period.from <= date && date <= period.to; });
  return found == table->end() ? kNoPeriod : static_cast<int>(found - table->begin());
}

int GetPeriodNumber(const Date& fiscalStart, const Date& date) {
  const int index = GetPeriodIndex(fiscalStart, date);
  return index == kNoPeriod ? kNoPeriod : index + 1;
}

int GetHalfYearCode(const Date& fiscalStart, const Date& date) {
  const int index = GetPeriodIndex(fiscalStart, date);
  if (index == kNoPeriod) return kNoPeriod;
  return index < kMonthsPerYear / 2 ? kFirstHalf : kSecondHalf;
}

std::span<const AccountingPeriod> BuildPeriodKindList() { return kAccountingPeriods; }

int CountAccountingPeriods(int levelLimit) {
  return static_cast<int>(std::ranges::count_if(BuildPeriodKindList(), [=](const auto& period) {
    return IsWithinLevel(period, levelLimit);
  }));
}

std::optional<AccountingPeriod> GetAccountingPeriod(int index, int levelLimit) {
  for (const AccountingPeriod& period : BuildPeriodKindList()) {
    // Only entries within the limit use up the index: with limit 0, index 4 is ordinary period 4,
    // as the quarterly closing of 3 is passed over. A negative index never reaches 0 and gives
    // nothing.
    if (IsWithinLevel(period, levelLimit) && index-- == 0) return period;
  }
  return std::nullopt;
}

Ordering SortPeriodBounds(const Date& fiscalStart, PeriodPoint& first, PeriodPoint& second) {
  if (!IsValidDate(first.date) || !IsValidDate(second.date)) return Ordering::kInvalid;
  int firstIndex = GetPeriodIndex(fiscalStart, first.date);
  int secondIndex = GetPeriodIndex(fiscalStart, second.date);
  // When either date lies in no period, both get the same index, and kind and date alone decide.
  if (firstIndex == kNoPeriod || secondIndex == kNoPeriod) firstIndex = secondIndex;
  if (PeriodKey(firstIndex, first) <= PeriodKey(secondIndex, second)) return Ordering::kKept;
  std::swap(first, second);
  return Ordering::kSwapped;
}

RangeCheck ComparePeriodRange(const Date& fiscalStart, PeriodPoint from, PeriodPoint to,
                              const PeriodPoint& point) {
  // The bounds are copies, so sorting them accepts either order without touching the caller's. A
  // point equal to a bound counts as inside.
  if (SortPeriodBounds(fiscalStart, from, to) == Ordering::kInvalid || !IsValidDate(point.date)) {
    return RangeCheck::kInvalid;
  }
  const auto key = [&](const PeriodPoint& of) {
    return PeriodKey(GetPeriodIndex(fiscalStart, of.date), of);
  };
  const auto position = key(point);
  return position < key(from) || position > key(to) ? RangeCheck::kOutside : RangeCheck::kInside;
}

}  // namespace kiv
