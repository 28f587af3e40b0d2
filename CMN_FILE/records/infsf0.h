#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The highest row serial of each journal table.
struct Infsf0Record {
  FixedText<10> sAtno;   ///< Of rdskf01.
  FixedText<10> sAtnoK;  ///< Of rdskf0k.
  FixedText<10> sAtnoJ;  ///< Of rdskf0j.
  FixedText<10> sListNo;
};

inline constexpr auto kInfsf0Columns =
    Columns(COLUMN(Infsf0Record, sAtno), COLUMN(Infsf0Record, sAtnoK), COLUMN(Infsf0Record, sAtnoJ),
            COLUMN(Infsf0Record, sListNo));

inline constexpr Table kInfsf0Table{"rinfsf0", kInfsf0Columns};
using CBInfsf0 = RecordSet<Infsf0Record, kInfsf0Table>;

}  // namespace kiv
