#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A blank is the half-width or the full-width space. Widths count bytes.
namespace kiv {

/// The trims return a part of their argument, which must outlive the result.
std::string_view TrimRight(std::string_view text);
std::string_view TrimLeft(std::string_view text);
inline std::string_view Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }
inline std::string TrimRightCopy(std::string_view text) { return std::string(TrimRight(text)); }

/// Removes the blanks anywhere before the first invalid byte.
std::string RemoveSpaces(std::string_view text);

/// Neither shortens a text that is longer than the width.
std::string TrimRightPad(std::string_view text, std::size_t width);
std::string JustifyRight(std::string_view text, std::size_t width);

/// The text before its first NUL.
constexpr std::string_view UpToNul(std::string_view bytes) {
  return bytes.substr(0, bytes.find('\0'));
}

inline bool IsAllNul(std::string_view bytes) {
  return bytes.find_first_not_of('\0') == std::string_view::npos;
}
inline bool IsAllSpaces(std::string_view bytes) {
  return bytes.find_first_not_of(' ') == std::string_view::npos;
}
inline bool IsBlankField(std::string_view bytes) { return IsAllNul(bytes) || IsAllSpaces(bytes); }

}  // namespace kiv
