#pragma once

#include "CMN_FILE/db/record_set.h"
#include "CMN_FILE/records/master_keys.h"

namespace kiv {

/// A department.
struct Mbnm01Record {
  FixedText<10> sBnNcd;              ///< Internal code, as the journal stores it.
  FixedText<6> sBnUcd;               ///< The code that users type.
  FixedText<20> sBnNm;               ///< Name.
  std::array<double, 10> dcHaifu{};  ///< Bases for allocating costs.
  std::array<std::int32_t, 6> iNum{};
};

inline constexpr auto kMbnm01Columns = Columns(
    COLUMN(Mbnm01Record, sBnNcd), COLUMN(Mbnm01Record, sBnUcd), COLUMN(Mbnm01Record, sBnNm),
    NUMBERED_COLUMNS(Mbnm01Record, dcHaifu, 1, 2), NUMBERED_COLUMNS(Mbnm01Record, iNum, 0, 1));

inline constexpr auto kMbnm01Keys = std::to_array<Key>({
    {kKeyInternalCode, KeyStyle::kPadded, {"sBnNcd"}},
    {kKeyUserCode, KeyStyle::kPadded, {"sBnUcd"}},
});

inline constexpr Table kMbnm01Table{"rmbnm01", kMbnm01Columns, "(sBnNcd = '**********')",
                                    kMbnm01Keys};
using CBMbnm01 = RecordSet<Mbnm01Record, kMbnm01Table>;

}  // namespace kiv
