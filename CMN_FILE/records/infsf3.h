#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The part of the fiscal year that is open for vouchers.
struct Infsf3Record {
  PeriodKind tiMonthKbnSt{};  ///< Period kind of the first permitted date.
  PeriodKind tiMonthKbnEd{};  ///< Of the last.
  Date sDnDateSt;             ///< First permitted date.
  Date sDnDateEd;             ///< Last permitted date.
  std::uint8_t tiIsLock = 0;  ///< 1: no date is accepted.
};

inline constexpr auto kInfsf3Columns =
    Columns(COLUMN(Infsf3Record, tiMonthKbnSt), COLUMN(Infsf3Record, tiMonthKbnEd),
            COLUMN(Infsf3Record, sDnDateSt), COLUMN(Infsf3Record, sDnDateEd),
            COLUMN(Infsf3Record, tiIsLock));

inline constexpr Table kInfsf3Table{"rinfsf3", kInfsf3Columns};
using CBInfsf3 = RecordSet<Infsf3Record, kInfsf3Table>;

}  // namespace kiv
