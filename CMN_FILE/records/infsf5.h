#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The counter of one series of voucher numbers.
struct Infsf5Record {
  std::uint8_t tiIsDnBn = 0;  ///< 0: the counter of one period; otherwise of the whole year.
  std::uint8_t tiDnYt = 0;    ///< Voucher type; 0 when numbers do not run per type.
  std::uint8_t tiMonth = 0;   ///< Period number.
  PeriodKind tiMonthKbn{};
  FixedText<6> sDno;  ///< The last number used.
};

inline constexpr auto kInfsf5Columns = Columns(
    COLUMN(Infsf5Record, tiIsDnBn), COLUMN(Infsf5Record, tiDnYt), COLUMN(Infsf5Record, tiMonth),
    COLUMN(Infsf5Record, tiMonthKbn), COLUMN(Infsf5Record, sDno));

inline constexpr Table kInfsf5Table{"rinfsf5", kInfsf5Columns};
using CBInfsf5 = RecordSet<Infsf5Record, kInfsf5Table>;

}  // namespace kiv
