#pragma once

#include <string>

namespace kiv {

/// printf into a string. Safe for code page 932, in which "%" is never a trail byte.
[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* format, ...);

}  // namespace kiv
