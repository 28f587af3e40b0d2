/*
 * Compares a master record as it stands now with the copy that a voucher image kept, and names the
 * field that differs. The public functions choose the columns of their master and hand them to
 * FirstChange, which decides on the internal code first and then takes the listed columns in
 * order. Nothing is read or stored here.
 */
#include "CMN_FILE/posting/master_changes.h"

#include <initializer_list>

namespace kiv {
namespace {

using enum ChangedField;

struct Comparison {
  bool same;
  ChangedField field;
};

// The comparisons in `others` are worked out before the call, and an empty kept record merely
// drops their results. List order is priority: where both the user code and the balance side
// differ, kUserCode is returned.
template <std::size_t N>
ChangedField FirstChange(const FixedText<N>& currentCode, const FixedText<N>& keptCode,
                         std::initializer_list<Comparison> others) {
  if (keptCode.empty()) return kNone;
  if (currentCode != keptCode) return kInternalCode;
  for (const auto& [same, field] : others) {
    if (!same) return field;
  }
  return kNone;
}

}  // namespace

ChangedField CompareAccount(const Mskm01Record& current, const Mskm01Record& kept) {
  return FirstChange(current.sSnNcd, kept.sSnNcd,
                     {{current.sSnUcd == kept.sSnUcd, kUserCode},
                      {current.sKeicd == kept.sKeicd, kTotalAccount},
                      {current.tiIsKrKs == kept.tiIsKrKs, kBalanceSide},
                      {current.tiIsTrk == kept.tiIsTrk, kUsable},
                      {current.tiIsSkin == kept.tiIsSkin, kFundsFlag}});
}

ChangedField CompareSubAccount(const Mhjm01Record& current, const Mhjm01Record& kept) {
  return FirstChange(current.sHjNcd, kept.sHjNcd,
                     {{current.sHjUcd == kept.sHjUcd, kUserCode},
                      {current.sSnNcd == kept.sSnNcd, kOwningAccount}});
}

ChangedField CompareDepartment(const Mbnm01Record& current, const Mbnm01Record& kept) {
  return FirstChange(current.sBnNcd, kept.sBnNcd, {{current.sBnUcd == kept.sBnUcd, kUserCode}});
}

ChangedField CompareSite(const Mgnb10Record& current, const Mgnb10Record& kept) {
  // Both parts of the site's user code report kUserCode, so the result does not tell which part
  // differs.
  return FirstChange(current.sGnNcd, kept.sGnNcd,
                     {{current.sFstGnUcd == kept.sFstGnUcd, kUserCode},
                      {current.sScdGnUcd == kept.sScdGnUcd, kUserCode}});
}

ChangedField CompareWorkType(const Mkos10Record& current, const Mkos10Record& kept) {
  return FirstChange(current.sKnNcd, kept.sKnNcd, {{current.sKnUcd == kept.sKnUcd, kUserCode}});
}

ChangedField CompareVendor(const Mgys10Record& current, const Mgys10Record& kept) {
  return FirstChange(current.sLnNcd, kept.sLnNcd, {{current.sLnUcd == kept.sLnUcd, kUserCode}});
}

}  // namespace kiv
