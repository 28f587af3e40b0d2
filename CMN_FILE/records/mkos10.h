#pragma once

#include "CMN_FILE/db/record_set.h"
#include "CMN_FILE/records/master_keys.h"

namespace kiv {

/// A work type, such as carpentry or scaffolding.
struct Mkos10Record {
  FixedText<10> sKnNcd;  ///< Internal code, as the journal stores it.
  FixedText<6> sKnUcd;   ///< The code that users type.
  FixedText<16> sKnNm;   ///< Name.
};

inline constexpr auto kMkos10Columns = Columns(
    COLUMN(Mkos10Record, sKnNcd), COLUMN(Mkos10Record, sKnUcd), COLUMN(Mkos10Record, sKnNm));

inline constexpr auto kMkos10Keys = std::to_array<Key>({
    {kKeyInternalCode, KeyStyle::kPadded, {"sKnNcd"}},
    {kKeyUserCode, KeyStyle::kPadded, {"sKnUcd"}},
});

inline constexpr Table kMkos10Table{"rmkos10", kMkos10Columns, "(sKnNcd = '**********')",
                                    kMkos10Keys};
using CBMkos10 = RecordSet<Mkos10Record, kMkos10Table>;

}  // namespace kiv
