#pragma once

#include "CMN_FILE/db/record_set.h"
#include "CMN_FILE/records/master_keys.h"

namespace kiv {

/// A sub-account.
struct Mhjm01Record {
  FixedText<10> sHjNcd;  ///< Internal code, as the journal stores it.
  FixedText<6> sHjUcd;   ///< The code that users type, unique within its account.
  FixedText<20> sHjNm;   ///< Name.
  FixedText<10> sSnNcd;  ///< Internal code of its account.
};

inline constexpr auto kMhjm01Columns =
    Columns(COLUMN(Mhjm01Record, sHjNcd), COLUMN(Mhjm01Record, sHjUcd), COLUMN(Mhjm01Record, sHjNm),
            COLUMN(Mhjm01Record, sSnNcd));

inline constexpr int kKeyAccountAndInternalCode = 1;
inline constexpr int kKeyAccountAndUserCode = 2;

inline constexpr auto kMhjm01Keys = std::to_array<Key>({
    {kKeyInternalCode, KeyStyle::kPadded, {"sHjNcd"}},
    {kKeyAccountAndInternalCode, KeyStyle::kPadded, {"sSnNcd", "sHjNcd"}},
    {kKeyAccountAndUserCode, KeyStyle::kPadded, {"sSnNcd", "sHjUcd"}},
    {3, KeyStyle::kPadded, {"sHjUcd", "sSnNcd"}},
});

inline constexpr Table kMhjm01Table{"rmhjm01", kMhjm01Columns, "(sHjNcd = '**********')",
                                    kMhjm01Keys};
using CBMhjm01 = RecordSet<Mhjm01Record, kMhjm01Table>;

}  // namespace kiv
