/*
 * Turns the split texts of one line into fields that are looked up by name, and refuses a line
 * whose amounts could be misread. ConvertLine fills texts_ with views, so the record's texts must
 * outlive their use here; Number and Amount parse those views on demand. AmountLength settles
 * where an amount ends for both the check and the parse, so the two cannot disagree.
 */
#include "jvimport/converted_line.h"

#include <algorithm>
#include <cmath>

#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/cp932.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv::jvimport {
namespace {

constexpr std::size_t kLongestField = 2047;
constexpr std::string_view kFullWidthZero = "\x82\x4F";
constexpr std::string_view kFullWidthNine = "\x82\x58";

/// The length of the leading blanks, sign, digits and fraction.
std::size_t AmountLength(std::string_view text) {
  // Clamps npos to the size, since substr throws beyond it.
  const auto skip = [&](std::size_t from, std::string_view bytes) {
    return std::min(text.find_first_not_of(bytes, from), text.size());
  };
  std::size_t length = skip(0, " ");
  if (text.substr(length).starts_with('-') || text.substr(length).starts_with('+')) ++length;
  length = skip(length, kDigits);
  return text.substr(length).starts_with('.') ? skip(length + 1, kDigits) : length;
}

bool HasDigit(std::string_view text) {
  // Steps by whole characters, so that the second byte of one is not taken for the start of the
  // next.
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    const std::string_view character = text.substr(i, CharLength(text, i));
    if (character >= kFullWidthZero && character <= kFullWidthNine) return true;
  }
  return text.find_first_of(kDigits) != std::string_view::npos;
}

}  // namespace

Verdict ConvertedLine::ConvertLine(const FieldTexts& fields, const ColumnLayout& layout,
                                   ByList<std::string>& extraValues) {
  texts_ = {};
  Verdict misreadAmount;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const auto [field, width, kind] = layout[i];
    const std::string_view text = fields[i];
    const std::size_t used = TrimRight(text).size();
    if (text.size() > width || used > kLongestField) return Rejection{LineError::kTooLong, field};

    if (kind == FieldKind::kJournalColumn) {
      extraValues.journal += text;
    } else if (kind == FieldKind::kTaxLineColumn) {
      extraValues.taxLines += text;
    } else if (used > 0) {
      texts_[static_cast<std::size_t>(field)] = text;
    }
    // "1O00" must not be posted as 1, but "1000円" is plainly 1000.
    if (kind == FieldKind::kAmount && !misreadAmount && HasDigit(text.substr(AmountLength(text)))) {
      // Kept rather than returned, so that a later field that is too long still takes precedence.
      misreadAmount = Rejection{LineError::kMalformed, field};
    }
  }
  return misreadAmount;
}

int ConvertedLine::Number(Field field) const { return static_cast<int>(ParseInt(Text(field))); }

double ConvertedLine::Amount(Field field) const {
  const std::string_view text = Text(field);
  // Rounds half away from zero: "1234.5円" is cut to its first 6 bytes and gives 1235.
  return std::round(ParseDouble(text.substr(0, AmountLength(text))));
}

}  // namespace kiv::jvimport
