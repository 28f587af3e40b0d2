#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// A running standard menu function.
struct CltMenuRecord {
  std::uint16_t siCltNo = 0;  ///< Client number.
  FixedText<36> sUserNm;      ///< User.
  FixedText<15> sComputerNm;  ///< Left blank by these libraries.
  FixedText<10> sDbNm;        ///< Company database.
  std::int32_t iMenuID = 0;   ///< The function; 0 in a client's base row.
};

inline constexpr auto kCltMenuColumns =
    Columns(COLUMN(CltMenuRecord, siCltNo), COLUMN(CltMenuRecord, sUserNm),
            COLUMN(CltMenuRecord, sComputerNm), COLUMN(CltMenuRecord, sDbNm),
            COLUMN(CltMenuRecord, iMenuID));

inline constexpr Table kCltMenuTable{"wclientmenu", kCltMenuColumns,
                                     "(siCltNo = 32767) AND (iMenuID = 2147483647)"};
using CWCltMenu = RecordSet<CltMenuRecord, kCltMenuTable>;

}  // namespace kiv
