#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kiv_host.h"

namespace kiv::platform {

/// Copies the bytes of every element; nothing when the array is not a readable list.
std::optional<std::vector<std::string>> ReadSafeArray(KivSafeArray* array);

}  // namespace kiv::platform
