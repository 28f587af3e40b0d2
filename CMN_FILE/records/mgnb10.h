/*
 * Describes the job site master: the record struct, the columns that tie its members to the table,
 * the keys to search by, and the record set type that joins them. A new member is not read or
 * written until it is also listed among the columns, and a key can name only columns of the table.
 */
#pragma once

#include "CMN_FILE/db/record_set.h"
#include "CMN_FILE/records/master_keys.h"

namespace kiv {

/// A job site.
struct Mgnb10Record {
  FixedText<12> sGnNcd;    ///< Internal code, as the journal stores it.
  // Not enough to name one site by itself, since sites can share it and differ in the branch.
  FixedText<9> sFstGnUcd;  ///< The code that users type.
  FixedText<3> sScdGnUcd;  ///< Its branch.
  FixedText<50> sGnNm;     ///< Name.
  FixedText<16> sGnTanNm;  ///< Short name.
  FixedText<40> sKjAdr;    ///< Address.
  std::uint8_t tiGnKbn = 0;
  std::uint8_t tiIsFinish = 0;
  Date sStYotei;        ///< Planned start.
  Date sEdYotei;        ///< Planned end.
  Date sKansei;         ///< Completion.
  Date sWatasi;         ///< Handover.
  double dcNyuKin = 0;  ///< Amount received.
  std::array<FixedText<10>, 5> sKbNcd{};
  FixedText<10> sTbNm;
  double dcTbSu = 0;
  FixedText<10> sHbNm;
  double dcHbSu = 0;
  FixedText<10> sKnNcd;
  std::uint8_t tiIsZei = 0;
  // This array and the next two run in parallel: index 3 gives an amount, its tax and its date.
  std::array<double, 11> dcKyakuKin{};  ///< Contract amounts.
  std::array<double, 11> dcSyohiKin{};  ///< Their tax.
  std::array<Date, 11> sKyaku{};        ///< Their dates.
  std::array<std::uint8_t, 8> tiIsVariGn{};
};

// The numbers in the column names of sKbNcd start at 1, so its element 0 is number 1; the other
// arrays start at 0.
inline constexpr auto kMgnb10Columns = Columns(
    COLUMN(Mgnb10Record, sGnNcd), COLUMN(Mgnb10Record, sFstGnUcd), COLUMN(Mgnb10Record, sScdGnUcd),
    COLUMN(Mgnb10Record, sGnNm), COLUMN(Mgnb10Record, sGnTanNm), COLUMN(Mgnb10Record, sKjAdr),
    COLUMN(Mgnb10Record, tiGnKbn), COLUMN(Mgnb10Record, tiIsFinish), COLUMN(Mgnb10Record, sStYotei),
    COLUMN(Mgnb10Record, sEdYotei), COLUMN(Mgnb10Record, sKansei), COLUMN(Mgnb10Record, sWatasi),
    COLUMN(Mgnb10Record, dcNyuKin), NUMBERED_COLUMNS(Mgnb10Record, sKbNcd, 1, 1),
    COLUMN(Mgnb10Record, sTbNm), COLUMN(Mgnb10Record, dcTbSu).WithDecimals(2),
    COLUMN(Mgnb10Record, sHbNm), COLUMN(Mgnb10Record, dcHbSu).WithDecimals(2),
    COLUMN(Mgnb10Record, sKnNcd), COLUMN(Mgnb10Record, tiIsZei),
    NUMBERED_COLUMNS(Mgnb10Record, dcKyakuKin, 0, 1),
    NUMBERED_COLUMNS(Mgnb10Record, dcSyohiKin, 0, 1), NUMBERED_COLUMNS(Mgnb10Record, sKyaku, 0, 1),
    NUMBERED_COLUMNS(Mgnb10Record, tiIsVariGn, 0, 1));

// The first two kinds must keep the numbers that the shared code lookup uses. A search by kind 2
// also needs tiIsFinish filled in.
inline constexpr auto kMgnb10Keys = std::to_array<Key>({
    {kKeyInternalCode, KeyStyle::kPadded, {"sGnNcd"}},
    {kKeyUserCode, KeyStyle::kPadded, {"sFstGnUcd", "sScdGnUcd"}},
    {2, KeyStyle::kPadded, {"tiIsFinish", "sFstGnUcd", "sScdGnUcd"}},
});

// The asterisks fill all twelve places of sGnNcd, where masters with ten-place internal codes have
// ten.
inline constexpr Table kMgnb10Table{"rmgnb10", kMgnb10Columns, "(sGnNcd = '************')",
                                    kMgnb10Keys};
using CBMgnb10 = RecordSet<Mgnb10Record, kMgnb10Table>;

}  // namespace kiv
