/*
 * Copies a one-dimensional SAFEARRAY into strings under the array's lock, which the guard releases
 * on each way out.
 */
#include "platform/safe_array.h"

#include <windows.h>

#include <oleauto.h>

#include <memory>

namespace kiv::platform {

std::optional<std::vector<std::string>> ReadSafeArray(KivSafeArray* array) {
  if (SafeArrayGetDim(array) != 1 || FAILED(SafeArrayLock(array))) return std::nullopt;
  const std::unique_ptr<SAFEARRAY, decltype(&SafeArrayUnlock)> lock(array, SafeArrayUnlock);

  LONG first = 0;
  LONG last = 0;
  if (FAILED(SafeArrayGetLBound(array, 1, &first)) || FAILED(SafeArrayGetUBound(array, 1, &last)) ||
      (first <= last && array->pvData == nullptr)) {
    return std::nullopt;
  }
  const std::size_t size = SafeArrayGetElemsize(array);
  std::vector<std::string> elements;
  // Counted in 64 bits, as a LONG could not step past an upper bound of 2147483647.
  for (std::int64_t index = first; index <= last; ++index) {
    // The offset follows the number of elements copied, because the lower bound need not be 0.
    elements.emplace_back(static_cast<const char*>(array->pvData) + elements.size() * size, size);
  }
  return elements;
}

}  // namespace kiv::platform
