#pragma once

#include <string>
#include <string_view>

// For consoles and foreign file systems only. Some codes change on a round trip through Unicode, so
// data never takes this way.
namespace kiv::platform {

std::string Cp932ToUtf8(std::string_view text);
std::string Utf8ToCp932(std::string_view text);

}  // namespace kiv::platform
