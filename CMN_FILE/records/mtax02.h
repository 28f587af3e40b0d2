#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// A business kind of a tax class.
struct Mtax02Record {
  std::uint8_t tiZKbn = 0;    ///< Tax class.
  std::uint8_t tiJKbn = 0;    ///< Business kind.
  std::uint16_t siIsCng = 0;  ///< 0 for the row in force.
  FixedText<2> sRNm;          ///< Short name.
  std::uint8_t tiZRtKb = 0;
  FixedText<5> sNewZei;
  FixedText<5> sOldZei;
};

inline constexpr auto kMtax02Columns = Columns(
    COLUMN(Mtax02Record, tiZKbn), COLUMN(Mtax02Record, tiJKbn), COLUMN(Mtax02Record, siIsCng),
    COLUMN(Mtax02Record, sRNm), COLUMN(Mtax02Record, tiZRtKb), COLUMN(Mtax02Record, sNewZei),
    COLUMN(Mtax02Record, sOldZei));

inline constexpr int kKeyBusinessKind = 0;

inline constexpr auto kMtax02Keys = std::to_array<Key>({
    {kKeyBusinessKind, KeyStyle::kPadded, {"tiZKbn", "tiJKbn", "siIsCng"}},
    {1, KeyStyle::kPadded, {"tiZKbn", "tiJKbn", "tiZRtKb"}},
});

inline constexpr Table kMtax02Table{
    "rmtax02", kMtax02Columns, "(tiZKbn = 200) AND (tiJKbn = 99) AND (siIsCng = 0)", kMtax02Keys};
using CBMtax02 = RecordSet<Mtax02Record, kMtax02Table>;

}  // namespace kiv
