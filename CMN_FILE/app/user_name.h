#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kiv {

inline constexpr std::size_t kUserNameWidth = 36;

/// Turns a trimmed user name into its stored form, padded with blanks. On the single-machine
/// edition an empty name is the administrator's. Returns the message that refuses the name, or
/// null.
const char* CompleteUserName(std::string& name, std::string_view dataSource);

}  // namespace kiv
