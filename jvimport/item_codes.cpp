/*
 * Converts account, site and similar codes from the file into the padded text used for master
 * look-ups.
 */
#include "jvimport/item_codes.h"

#include "CMN_FILE/records/master_keys.h"
#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/cp932.h"
#include "CMN_FILE/text/format.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv::jvimport {
namespace {

constexpr std::size_t kSiteNumberPlaces = 8;
constexpr std::size_t kBranchPlaces = 2;

/// The half-width long-vowel mark, which the hyphen key gives in kana mode.
constexpr char kKanaHyphen = '\xB0';

std::size_t FindLastHyphen(std::string_view text) {
  std::size_t last = std::string_view::npos;
  // Steps by whole characters, because the second byte of a double-byte character can equal the
  // kana hyphen.
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (text[i] == '-' || text[i] == kKanaHyphen) last = i;
  }
  return last;
}

}  // namespace

std::string SixPlaceCode(int number) { return number == 0 ? kCommonCode : FormatIntN(number, 6); }

std::string PaddedCode(std::string_view text, std::size_t width) {
  if (HasNonDigit(text) == DigitCheck::kNonDigit) return TrimRightPad(text, width);
  // The width is a minimum: a longer number is not cut, so callers must check the length.
  return Format("%0*lld", static_cast<int>(width), static_cast<long long>(ParseInt(Trim(text))));
}

std::optional<SiteCode> ReadSiteCode(std::string_view text) {
  const std::size_t hyphen = FindLastHyphen(text);
  if (hyphen > kSiteNumberPlaces) return std::nullopt;  // Also when there is no hyphen.
  const std::string_view branch = text.substr(hyphen + 1);
  SiteCode code{PaddedCode(text.substr(0, hyphen), kSiteNumberPlaces),
                PaddedCode(branch, kBranchPlaces)};
  // Tested after padding, which drops surplus zeros: "1234-005" gives "00001234" and "05", while
  // "1234-123" keeps three places and is refused.
  if (HasNonDigit(branch) == DigitCheck::kNonDigit || code.branch.size() > kBranchPlaces) {
    return std::nullopt;
  }
  return code;
}

}  // namespace kiv::jvimport
