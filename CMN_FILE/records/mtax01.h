#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// A tax class.
struct Mtax01Record {
  std::uint8_t tiZKbn = 0;    ///< Its code.
  FixedText<20> sNm;          ///< Name.
  std::uint16_t siIsCng = 0;  ///< 0 for the row in force.
  FixedText<2> sRNm;          ///< Short name.
  std::uint8_t tiZRtKb = 0;   ///< Rate entry of rmtax03, from 1; 0 for none.
  FixedText<5> sNewZei;
  FixedText<5> sOldZei;
  std::uint8_t tiIsKazKbn = 0;  ///< 0 not taxed, 1 tax is paid, 2 tax is received.
  std::uint8_t tiIsKrKs = 0;    ///< Not 0: its totals count credits positive.
  std::uint8_t tiJKbn = 0;      ///< Not 0: it is split by business kind.
  std::uint8_t tiRIro = 0;
  std::uint8_t tiIsSyoki = 0;
};

inline constexpr auto kMtax01Columns = Columns(
    COLUMN(Mtax01Record, tiZKbn), COLUMN(Mtax01Record, sNm), COLUMN(Mtax01Record, siIsCng),
    COLUMN(Mtax01Record, sRNm), COLUMN(Mtax01Record, tiZRtKb), COLUMN(Mtax01Record, sNewZei),
    COLUMN(Mtax01Record, sOldZei), COLUMN(Mtax01Record, tiIsKazKbn), COLUMN(Mtax01Record, tiIsKrKs),
    COLUMN(Mtax01Record, tiJKbn), COLUMN(Mtax01Record, tiRIro), COLUMN(Mtax01Record, tiIsSyoki));

inline constexpr int kKeyTaxClass = 0;

inline constexpr auto kMtax01Keys = std::to_array<Key>({
    {kKeyTaxClass, KeyStyle::kPadded, {"tiZKbn", "siIsCng"}},
    {1, KeyStyle::kPadded, {"tiZKbn", "tiZRtKb"}},
});

inline constexpr Table kMtax01Table{"rmtax01", kMtax01Columns, "(tiZKbn = 200) AND (siIsCng = 0)",
                                    kMtax01Keys};
using CBMtax01 = RecordSet<Mtax01Record, kMtax01Table>;

}  // namespace kiv
