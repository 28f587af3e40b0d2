#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kiv {

/// A text that is longer than `limit` bytes is cut there, or before an invalid byte. Half a
/// character at the cut becomes a blank.
std::string CutStringAtBytes(std::string_view text, std::size_t limit);

/// A code as a field of that width: left-aligned, or with `zeroFill` a number behind zeros. Nothing
/// for a number that does not fit, because a part of it would be another code.
std::optional<std::string> FormatCodeField(std::string_view code, std::size_t width, bool zeroFill);

/// Unlike Trim it removes tabs and line ends, and keeps full-width spaces.
std::string_view TrimWhiteSpace(std::string_view text);

/// Writes as many whole characters as fit, and a NUL. The rest of the buffer is not touched.
void CopyToBuffer(std::string_view text, std::span<char> buffer);

}  // namespace kiv
