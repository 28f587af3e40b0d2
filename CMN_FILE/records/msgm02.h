#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// One period's fund movements of a department.
struct Msgm02Record {
  FixedText<10> sBnNcd;      ///< Department.
  std::uint8_t tiSKbn = 0;   ///< Fund kind.
  std::uint8_t tiMonth = 0;  ///< Period number.
  PeriodKind tiMonthKbn{};
  double dcHsNk = 0;  ///< Net amount.
  double dcHsKm = 0;  ///< Gross amount.
};

inline constexpr auto kMsgm02Columns = Columns(
    COLUMN(Msgm02Record, sBnNcd), COLUMN(Msgm02Record, tiSKbn), COLUMN(Msgm02Record, tiMonth),
    COLUMN(Msgm02Record, tiMonthKbn), COLUMN(Msgm02Record, dcHsNk), COLUMN(Msgm02Record, dcHsKm));

inline constexpr Table kMsgm02Table{
    "rmsgm02", kMsgm02Columns,
    "(sBnNcd = '**********') AND (tiSKbn = 99) AND ( tiMonth = 255 ) AND ( tiMonthKbn = 255 )"};
using CBMsgm02 = RecordSet<Msgm02Record, kMsgm02Table>;

}  // namespace kiv
