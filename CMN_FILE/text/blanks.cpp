#include "CMN_FILE/text/blanks.h"

#include <algorithm>

#include "CMN_FILE/text/cp932.h"

namespace kiv {
namespace {

constexpr std::string_view kFullWidthSpace = "\x81\x40";

std::size_t LeadingBlankLength(std::string_view text) {
  if (text.starts_with(' ')) return 1;
  return text.starts_with(kFullWidthSpace) ? kFullWidthSpace.size() : 0;
}

std::size_t TrailingBlankLength(std::string_view text) {
  if (text.ends_with(' ')) return 1;
  return text.ends_with(kFullWidthSpace) && IsLeadByteAtEnd(text, text.size() - 1)
             ? kFullWidthSpace.size()
             : 0;
}

}  // namespace

std::string_view TrimRight(std::string_view text) {
  while (const std::size_t length = TrailingBlankLength(text)) text.remove_suffix(length);
  return text;
}

std::string_view TrimLeft(std::string_view text) {
  while (const std::size_t length = LeadingBlankLength(text)) text.remove_prefix(length);
  return text;
}

std::string RemoveSpaces(std::string_view text) {
  std::string result;
  for (text = TrimLeft(text); !text.empty() && IsValidCharAt(text, 0);) {
    const std::size_t length = CharLength(text, 0);
    result += text.substr(0, length);
    text = TrimLeft(text.substr(length));
  }
  return result.append(text);
}

std::string TrimRightPad(std::string_view text, std::size_t width) {
  std::string result(TrimRight(text));
  result.resize(std::max(width, result.size()), ' ');
  return result;
}

std::string JustifyRight(std::string_view text, std::size_t width) {
  return std::string(width - std::min(width, text.size()), ' ').append(text);
}

}  // namespace kiv
