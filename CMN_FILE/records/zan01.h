#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// One period's balance of one combination of codes, in rzan01t.
struct Zan01Record {
  FixedText<10> sBnNcd;      ///< Department.
  FixedText<10> sSnNcd;      ///< Account.
  FixedText<10> sHjNcd;      ///< Sub-account.
  FixedText<12> sGnNcd;      ///< Job site.
  FixedText<10> sKnNcd;      ///< Work type.
  FixedText<10> sLnNcd;      ///< Vendor.
  std::uint8_t tiMonth = 0;  ///< Period number.
  PeriodKind tiMonthKbn{};
  double dcHsNkKr = 0;  ///< Net debits.
  double dcHsNkKs = 0;  ///< Net credits.
  double dcHsKmKr = 0;  ///< Gross debits.
  double dcHsKmKs = 0;  ///< Gross credits.
};

inline constexpr auto kZan01Columns = Columns(
    COLUMN(Zan01Record, sBnNcd), COLUMN(Zan01Record, sSnNcd), COLUMN(Zan01Record, sHjNcd),
    COLUMN(Zan01Record, sGnNcd), COLUMN(Zan01Record, sKnNcd), COLUMN(Zan01Record, sLnNcd),
    COLUMN(Zan01Record, tiMonth), COLUMN(Zan01Record, tiMonthKbn), COLUMN(Zan01Record, dcHsNkKr),
    COLUMN(Zan01Record, dcHsNkKs), COLUMN(Zan01Record, dcHsKmKr), COLUMN(Zan01Record, dcHsKmKs));

inline constexpr Table kZan01Table{
    Table::kNamedAtRunTime, kZan01Columns,
    "(sBnNcd = '**********') AND (sSnNcd = '**********') AND (sHjNcd = '**********')"
    " AND (sGnNcd = '************') AND (sKnNcd = '**********') AND (sLnNcd = '**********')"
    " AND ( tiMonth = 255 ) AND ( tiMonthKbn = 255 )"};
using CBZan01 = RecordSet<Zan01Record, kZan01Table>;

}  // namespace kiv
