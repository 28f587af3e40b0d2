#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// A pair of functions that conflict on one company database.
struct PrtMenuRecord {
  std::int32_t iExecMenuID = 0;     ///< While this one runs,
  std::int32_t iProtectMenuID = 0;  ///< this one must not start.
};

inline constexpr auto kPrtMenuColumns =
    Columns(COLUMN(PrtMenuRecord, iExecMenuID), COLUMN(PrtMenuRecord, iProtectMenuID));

inline constexpr auto kPrtMenuKeys = std::to_array<Key>({
    {0, KeyStyle::kPadded, {"iExecMenuID", "iProtectMenuID"}},
});

inline constexpr Table kPrtMenuTable{
    "wprotectmenu", kPrtMenuColumns,
    "( iExecMenuID = 2147483647 ) AND ( iProtectMenuID = 2147483647 )", kPrtMenuKeys};
using CWPrtMenu = RecordSet<PrtMenuRecord, kPrtMenuTable>;

}  // namespace kiv
