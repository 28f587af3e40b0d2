#include "execctl/text_utilities.h"

#include <algorithm>

#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/cp932.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv {

std::string CutStringAtBytes(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  std::size_t end = 0;
  for (; end < limit; end += CharLength(text, end)) {
    if (end + 1 == limit && IsLeadByte(text[end])) return std::string(text.substr(0, end)) + ' ';
    if (!IsValidCharAt(text, end)) break;
  }
  return std::string(text.substr(0, end));
}

std::optional<std::string> FormatCodeField(std::string_view code, std::size_t width,
                                           bool zeroFill) {
  code = TrimRight(code);
  // Only half-width blanks may stand before a number.
  const std::string_view digits = code.substr(std::min(code.find_first_not_of(' '), code.size()));
  if (!zeroFill || digits.find_first_not_of(kDigits) != std::string_view::npos) {
    return TrimRightPad(CutAtCharBoundary(TrimLeft(code), width), width);
  }
  if (digits.size() > width) return std::nullopt;
  return std::string(width - digits.size(), '0').append(digits);
}

std::string_view TrimWhiteSpace(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

void CopyToBuffer(std::string_view text, std::span<char> buffer) {
  *std::ranges::copy(CutAtCharBoundary(text, buffer.size() - 1), buffer.begin()).out = '\0';
}

}  // namespace kiv
