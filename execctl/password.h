#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kiv {

inline constexpr std::size_t kPasswordWidth = 30;

/// A password as the host stores it: padded with blanks, and its bytes rearranged. The result need
/// not be valid text, so it can reach the server only as a parameter.
std::string ScramblePassword(std::string_view password);

}  // namespace kiv
