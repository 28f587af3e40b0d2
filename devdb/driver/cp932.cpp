#include "cp932.h"

namespace devdb {
namespace {

constexpr unsigned char kFullWidthLatinLead = 0x82;
constexpr unsigned char kFullWidthSmallA = 0x81;
constexpr unsigned char kFullWidthSmallZ = 0x9A;
constexpr unsigned char kFullWidthCapitalA = 0x60;

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (std::size_t at = 0; at < text.size(); at += CharLength(text, at)) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first >= 'a' && first <= 'z') {
      upper[at] = static_cast<char>(first - 'a' + 'A');
    } else if (first == kFullWidthLatinLead && CharLength(text, at) == 2) {
      const auto trail = static_cast<unsigned char>(text[at + 1]);
      if (trail >= kFullWidthSmallA && trail <= kFullWidthSmallZ) {
        upper[at + 1] = static_cast<char>(trail - kFullWidthSmallA + kFullWidthCapitalA);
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
