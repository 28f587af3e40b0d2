#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The table that every writer of vouchers locks first.
struct Tran01Record {
  FixedText<1> sCreate;
};

inline constexpr auto kTran01Columns = Columns(COLUMN(Tran01Record, sCreate));

inline constexpr Table kTran01Table{"rtran01", kTran01Columns};
using CBTran01 = RecordSet<Tran01Record, kTran01Table>;

}  // namespace kiv
