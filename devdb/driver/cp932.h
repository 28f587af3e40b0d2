#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace devdb {

constexpr bool IsLeadByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

/// Bytes in the character at `at`. A lead byte takes whatever follows it, as on the server.
constexpr std::size_t CharLength(std::string_view text, std::size_t at) {
  return IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

/// Capitalises Latin letters of both widths, Greek and Cyrillic, and leaves trail bytes alone.
std::string ToUpper(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// The position of the `closer` that ends a quoted text whose content starts at `from`, or npos.
/// A doubled closer is content.
std::size_t FindCloser(std::string_view text, std::size_t from, char closer);

/// The content of a quoted text with each doubled `closer` made single.
std::string Undouble(std::string_view content, char closer);

}  // namespace devdb
