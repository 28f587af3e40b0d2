#include "cp932.h"

namespace devdb {
namespace {

/// A run of small letters that the server capitalises, and where their capitals start. Greek and
/// Cyrillic are changed like the full-width Latin letters; trail byte 0x7F does not exist, so the
/// Cyrillic small letters make two runs.
struct SmallLetters {
  unsigned char lead;
  unsigned char first;
  unsigned char last;
  unsigned char capitalOfFirst;
};

constexpr SmallLetters kTwoByteSmallLetters[] = {
    {0x82, 0x81, 0x9A, 0x60},  // full-width Latin
    {0x83, 0xBF, 0xD6, 0x9F},  // Greek
    {0x84, 0x70, 0x7E, 0x40},  // Cyrillic, up to the small en
    {0x84, 0x80, 0x91, 0x4F},  // Cyrillic, from the small o
};

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (std::size_t at = 0; at < text.size(); at += CharLength(text, at)) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first >= 'a' && first <= 'z') {
      upper[at] = static_cast<char>(first - 'a' + 'A');
      continue;
    }
    if (CharLength(text, at) != 2) continue;
    const auto trail = static_cast<unsigned char>(text[at + 1]);
    for (const SmallLetters& letters : kTwoByteSmallLetters) {
      if (first == letters.lead && trail >= letters.first && trail <= letters.last) {
        upper[at + 1] = static_cast<char>(trail - letters.first + letters.capitalOfFirst);
      }
    }
  }
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToUpper(a) == ToUpper(b);
}

std::size_t FindCloser(std::string_view text, std::size_t from, char closer) {
  for (std::size_t at = from; at < text.size(); at += CharLength(text, at)) {
    if (text[at] != closer) continue;
    if (at + 1 == text.size() || text[at + 1] != closer) return at;
    ++at;
  }
  return std::string_view::npos;
}

std::string Undouble(std::string_view content, char closer) {
  if (content.find(closer) == std::string_view::npos) return std::string(content);
  std::string plain;
  for (std::size_t at = 0; at < content.size(); at += CharLength(content, at)) {
    plain += content.substr(at, CharLength(content, at));
    if (content[at] == closer) ++at;
  }
  return plain;
}

}  // namespace devdb
