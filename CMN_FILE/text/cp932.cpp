#include "CMN_FILE/text/cp932.h"

namespace kiv {

bool IsValidCharAt(std::string_view text, std::size_t position) {
  if (IsLeadByte(text[position])) return CharLength(text, position) == 2;
  const auto value = static_cast<unsigned char>(text[position]);
  const bool halfWidthKana = value >= 0xA1 && value <= 0xDF;
  return value < 0x80 || halfWidthKana;
}

bool IsLeadByteAtEnd(std::string_view text, std::size_t length) {
  if (length > text.size()) return false;
  // Every lead byte is a valid trail too, so a run of them pairs up from its start.
  std::size_t run = 0;
  while (run < length && IsLeadByte(text[length - 1 - run])) ++run;
  return run % 2 == 1;
}

std::string_view CutAtCharBoundary(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return text;
  const bool splits = IsLeadByteAtEnd(text, limit) && IsTrailByte(text[limit]);
  return text.substr(0, splits ? limit - 1 : limit);
}

std::size_t FindChar(std::string_view text, char wanted, std::size_t from) {
  for (std::size_t i = from; i < text.size(); i += CharLength(text, i)) {
    if (text[i] == wanted && CharLength(text, i) == 1) return i;
  }
  return std::string_view::npos;
}

std::size_t FindLastChar(std::string_view text, char wanted) {
  std::size_t last = std::string_view::npos;
  for (std::size_t i = FindChar(text, wanted); i != std::string_view::npos;
       i = FindChar(text, wanted, i + 1)) {
    last = i;
  }
  return last;
}

std::string Enclose(std::string_view text, char open, char close) {
  std::string result(1, open);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char byte = text[i];
    result += byte == '\0' ? ' ' : byte;
    if (IsLeadByte(byte)) {
      result += CharLength(text, i) == 2 ? text[++i] : ' ';
    } else if (byte == close) {
      result += close;
    }
  }
  return result + close;
}

}  // namespace kiv
