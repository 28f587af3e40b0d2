#pragma once

#include "CMN_FILE/db/record_set.h"
#include "CMN_FILE/records/master_keys.h"

namespace kiv {

/// A vendor.
struct Mgys10Record {
  FixedText<10> sLnNcd;    ///< Internal code, as the journal stores it.
  FixedText<9> sLnUcd;     ///< The code that users type.
  FixedText<30> sLnNm;     ///< Name.
  FixedText<16> sLnTanNm;  ///< Short name.
  FixedText<10> sLnYbn;    ///< Postal code.
  FixedText<40> sLnAdr;    ///< Address.
  FixedText<20> sLnTel;
  FixedText<20> sLnFax;
};

inline constexpr auto kMgys10Columns = Columns(
    COLUMN(Mgys10Record, sLnNcd), COLUMN(Mgys10Record, sLnUcd), COLUMN(Mgys10Record, sLnNm),
    COLUMN(Mgys10Record, sLnTanNm), COLUMN(Mgys10Record, sLnYbn), COLUMN(Mgys10Record, sLnAdr),
    COLUMN(Mgys10Record, sLnTel), COLUMN(Mgys10Record, sLnFax));

inline constexpr auto kMgys10Keys = std::to_array<Key>({
    {kKeyInternalCode, KeyStyle::kPadded, {"sLnNcd"}},
    {kKeyUserCode, KeyStyle::kPadded, {"sLnUcd"}},
});

inline constexpr Table kMgys10Table{"rmgys10", kMgys10Columns, "(sLnNcd = '**********')",
                                    kMgys10Keys};
using CBMgys10 = RecordSet<Mgys10Record, kMgys10Table>;

}  // namespace kiv
