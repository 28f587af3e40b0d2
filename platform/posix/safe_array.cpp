/*
 * Copies a one-dimensional array into strings of elementSize bytes each, zero bytes included;
 * other shapes, or missing data for a nonzero count, give no result.
 */
#include "platform/safe_array.h"

namespace kiv::platform {

std::optional<std::vector<std::string>> ReadSafeArray(KivSafeArray* array) {
  if (array->dimensions != 1 || (array->count > 0 && array->data == nullptr)) return std::nullopt;
  std::vector<std::string> elements;
  for (std::size_t i = 0; i < array->count; ++i) {
    elements.emplace_back(static_cast<const char*>(array->data) + i * array->elementSize,
                          array->elementSize);
  }
  return elements;
}

}  // namespace kiv::platform
