#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Trail bytes of code page 932 include the letters and @ \ [ ] { } |, so every search, cut, escape
// and change of case goes through these functions and never byte by byte.
namespace kiv {

constexpr bool IsLeadByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

constexpr bool IsTrailByte(char byte) {
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x40 && value <= 0xFC && value != 0x7F;
}

/// The bytes of the character that starts at `position`. A lead byte without a trail counts as one.
constexpr std::size_t CharLength(std::string_view text, std::size_t position) {
  return IsLeadByte(text[position]) && position + 1 < text.size() && IsTrailByte(text[position + 1])
             ? 2
             : 1;
}

/// False for a lead byte without a trail and for the bytes that the code page leaves out.
bool IsValidCharAt(std::string_view text, std::size_t position);

/// Whether the first `length` bytes end in a lead byte; false when `length` is outside the text.
bool IsLeadByteAtEnd(std::string_view text, std::size_t length);

/// The longest start of the text that has at most `limit` bytes and splits no character.
std::string_view CutAtCharBoundary(std::string_view text, std::size_t limit);

/// The position of a single-byte character, or npos. `from` must be the start of a character.
std::size_t FindChar(std::string_view text, char wanted, std::size_t from = 0);
std::size_t FindLastChar(std::string_view text, char wanted);

/// Puts the text between `open` and `close` and doubles each `close` in it. No bytes can end the
/// result early or extend it: a NUL becomes a blank, and a lead byte without a trail is given a
/// blank to swallow.
std::string Enclose(std::string_view text, char open, char close);

}  // namespace kiv
