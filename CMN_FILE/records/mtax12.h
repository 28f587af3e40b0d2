#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// One period's totals of a business kind of a tax class.
struct Mtax12Record {
  std::uint8_t tiZKbn = 0;  ///< Tax class.
  std::uint8_t tiJKbn = 0;  ///< Business kind.
  std::uint16_t siIsCng = 0;
  std::uint8_t tiMonth = 0;  ///< Period number.
  PeriodKind tiMonthKbn{};
  double dcNewKnNk = 0;   ///< Net amount at the new rate.
  double dcNewKnZei = 0;  ///< Its tax.
  double dcOldKnNk = 0;   ///< Net amount at the old rate.
  double dcOldKnZei = 0;  ///< Its tax.
};

inline constexpr auto kMtax12Columns = Columns(
    COLUMN(Mtax12Record, tiZKbn), COLUMN(Mtax12Record, tiJKbn), COLUMN(Mtax12Record, siIsCng),
    COLUMN(Mtax12Record, tiMonth), COLUMN(Mtax12Record, tiMonthKbn),
    COLUMN(Mtax12Record, dcNewKnNk), COLUMN(Mtax12Record, dcNewKnZei),
    COLUMN(Mtax12Record, dcOldKnNk), COLUMN(Mtax12Record, dcOldKnZei));

inline constexpr Table kMtax12Table{"rmtax12", kMtax12Columns,
                                    "(tiZKbn = 200) AND (tiJKbn = 99) AND (siIsCng = 0)"
                                    " AND ( tiMonth = 255 ) AND ( tiMonthKbn = 255 )"};
using CBMtax12 = RecordSet<Mtax12Record, kMtax12Table>;

}  // namespace kiv
