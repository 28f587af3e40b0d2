#pragma once

#include "CMN_FILE/posting/den_image.h"

namespace kiv {

/// The field in which a master has changed. It is recorded in place of the operation.
enum class ChangedField {
  kNone = 0,
  kInternalCode = -1,
  kUserCode = -2,
  kTotalAccount = -3,
  kBalanceSide = -4,
  kUsable = -5,
  kFundsFlag = -6,
  kFundKind = -7,
  kFundSign = -8,
  kOwningAccount = -9,
};

// Each names the first field that matters to a voucher and differs. An empty kept record was never
// checked, and differs in nothing.
ChangedField CompareAccount(const Mskm01Record& current, const Mskm01Record& kept);
ChangedField CompareSubAccount(const Mhjm01Record& current, const Mhjm01Record& kept);
ChangedField CompareDepartment(const Mbnm01Record& current, const Mbnm01Record& kept);
ChangedField CompareSite(const Mgnb10Record& current, const Mgnb10Record& kept);
ChangedField CompareWorkType(const Mkos10Record& current, const Mkos10Record& kept);
ChangedField CompareVendor(const Mgys10Record& current, const Mgys10Record& kept);

}  // namespace kiv
