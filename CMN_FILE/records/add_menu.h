#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// A running add-on menu. Its texts keep the table's padding.
struct AddMenuRecord {
  std::uint16_t siCltNo = 0;     ///< Client number.
  FixedText<36> sUserNm;         ///< User.
  FixedText<10> sDbNm;           ///< Company database.
  FixedText<30> sMenuNm;         ///< The add-on's name.
  std::uint8_t tiExclusive = 0;  ///< 1: it blocks every start on its database.
};

inline constexpr auto kAddMenuColumns =
    Columns(COLUMN(AddMenuRecord, siCltNo), COLUMN(AddMenuRecord, sUserNm).Untrimmed(),
            COLUMN(AddMenuRecord, sDbNm).Untrimmed(), COLUMN(AddMenuRecord, sMenuNm).Untrimmed(),
            COLUMN(AddMenuRecord, tiExclusive));

inline constexpr Table kAddMenuTable{"waddmenu", kAddMenuColumns, "(siCltNo = 0)"};
using CWAddMenu = RecordSet<AddMenuRecord, kAddMenuTable>;

}  // namespace kiv
