#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The highest voucher serial.
struct Infsf4Record {
  FixedText<10> sZevAtno;
};

inline constexpr auto kInfsf4Columns = Columns(COLUMN(Infsf4Record, sZevAtno));

inline constexpr Table kInfsf4Table{"rinfsf4", kInfsf4Columns};
using CBInfsf4 = RecordSet<Infsf4Record, kInfsf4Table>;

}  // namespace kiv
