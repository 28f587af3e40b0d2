#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// One period's receipts of a job site.
struct Zan040Record {
  FixedText<12> sGnNcd;          ///< Job site.
  std::uint8_t tiIsProcess = 0;  ///< Class of the receipt.
  FixedText<10> sBnNcd;          ///< Department.
  FixedText<10> sKnNcd;          ///< Work type.
  std::uint8_t tiMonth = 0;      ///< Period number.
  PeriodKind tiMonthKbn{};
  double dcNyuKin = 0;  ///< Amount received.
};

inline constexpr auto kZan040Columns = Columns(
    COLUMN(Zan040Record, sGnNcd), COLUMN(Zan040Record, tiIsProcess), COLUMN(Zan040Record, sBnNcd),
    COLUMN(Zan040Record, sKnNcd), COLUMN(Zan040Record, tiMonth), COLUMN(Zan040Record, tiMonthKbn),
    COLUMN(Zan040Record, dcNyuKin));

inline constexpr Table kZan040Table{
    "rzan040", kZan040Columns,
    "( sGnNcd = '************' ) AND ( tiMonth = 255 ) AND ( tiMonthKbn = 255 )"};
using CBZan040 = RecordSet<Zan040Record, kZan040Table>;

}  // namespace kiv
