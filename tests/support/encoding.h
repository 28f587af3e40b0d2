#pragma once

#include <string>
#include <string_view>

#include "platform/encoding.h"

namespace kiv::test {

/// A text of a test's source as the libraries take it.
inline std::string Cp932(std::string_view utf8) { return platform::Utf8ToCp932(utf8); }

/// A text of the libraries as a test's source writes it.
inline std::string Utf8(std::string_view cp932) { return platform::Cp932ToUtf8(cp932); }

}  // namespace kiv::test
