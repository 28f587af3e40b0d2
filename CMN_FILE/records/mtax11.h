#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// One period's totals of a tax class.
struct Mtax11Record {
  std::uint8_t tiZKbn = 0;  ///< Tax class.
  std::uint16_t siIsCng = 0;
  std::uint8_t tiMonth = 0;  ///< Period number.
  PeriodKind tiMonthKbn{};
  double dcNewKnNk = 0;   ///< Net amount at the new rate.
  double dcNewKnZei = 0;  ///< Its tax.
  double dcOldKnNk = 0;   ///< Net amount at the old rate.
  double dcOldKnZei = 0;  ///< Its tax.
};

inline constexpr auto kMtax11Columns =
    Columns(COLUMN(Mtax11Record, tiZKbn), COLUMN(Mtax11Record, siIsCng),
            COLUMN(Mtax11Record, tiMonth), COLUMN(Mtax11Record, tiMonthKbn),
            COLUMN(Mtax11Record, dcNewKnNk), COLUMN(Mtax11Record, dcNewKnZei),
            COLUMN(Mtax11Record, dcOldKnNk), COLUMN(Mtax11Record, dcOldKnZei));

inline constexpr Table kMtax11Table{
    "rmtax11", kMtax11Columns,
    "(tiZKbn = 200) AND (siIsCng = 0) AND ( tiMonth = 255 ) AND ( tiMonthKbn = 255 )"};
using CBMtax11 = RecordSet<Mtax11Record, kMtax11Table>;

}  // namespace kiv
