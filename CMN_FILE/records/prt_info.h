#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The one product setting that these libraries read.
struct PrtInfoRecord {
  std::uint8_t tiUserNameHyj = 0;  ///< How user names are shown.
};

inline constexpr auto kPrtInfoColumns = Columns(COLUMN(PrtInfoRecord, tiUserNameHyj));

inline constexpr Table kPrtInfoTable{"wproinfo", kPrtInfoColumns};
using CWPrtInfo = RecordSet<PrtInfoRecord, kPrtInfoTable>;

}  // namespace kiv
