/*
 * Turns a line into fields by cutting it at the delimiters, joining the pieces of a quoted field,
 * then stripping and unescaping the quotes. The inner steps work on views into the caller's line;
 * only the result owns its text. CheckFieldCount must succeed before NormalizeFields, which takes
 * a layout column for each field.
 */
#include "jvimport/split_record.h"

#include <algorithm>

#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/cp932.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv::jvimport {
namespace {

constexpr char kQuote = '"';

using Pieces = std::vector<std::string_view>;

Pieces SplitByDelimiter(std::string_view line, char delimiter) {
  Pieces pieces;
  std::size_t start = 0;
  // The body runs at least once, so an empty line gives one empty piece. "a,b," gives two pieces
  // and "a,," gives "a" and an empty one.
  do {
    const std::size_t end = std::min(FindChar(line, delimiter, start), line.size());
    pieces.push_back(line.substr(start, end - start));
    start = end + 1;
  } while (start < line.size());
  return pieces;
}

/// A piece that opens a quote runs to the first piece that ends in one, which may be itself. With
/// no such piece it stands alone.
Pieces JoinQuotedFields(const Pieces& pieces) {
  Pieces fields;
  auto closing = pieces.begin();
  for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
    const char* start = piece->data();
    if (piece->starts_with(kQuote)) {
      // The search never goes back, and once it has reached the end it stays there, so a line full
      // of unclosed quotes is not rescanned for each.
      closing = std::find_if(std::max(piece, closing), pieces.end(),
                             [](std::string_view text) { return text.ends_with(kQuote); });
      if (closing != pieces.end()) piece = closing;
    }
    // The pieces lie in one buffer, so the range takes in the delimiters between them: "a and b"
    // become "a,b" again.
    fields.emplace_back(start, piece->data() + piece->size());
  }
  return fields;
}

std::string_view StripQuotes(std::string_view field) {
  // The size test keeps a lone quote, which both starts and ends the field.
  const bool quoted = field.size() >= 2 && field.starts_with(kQuote) && field.ends_with(kQuote);
  return quoted ? field.substr(1, field.size() - 2) : field;
}

std::string UnescapeQuotes(std::string_view field) {
  std::string text;
  for (std::size_t i = 0; i < field.size(); ++i) {
    text += field[i];
    // Skips the second quote of a pair, so a""b becomes a"b.
    if (field[i] == kQuote && field.substr(i + 1).starts_with(kQuote)) ++i;
  }
  return text;
}

std::string Normalize(const std::string& field, const LayoutColumn& column) {
  // In the fixed fields, trailing blanks and commas count towards the width.
  const std::size_t width = std::max(column.width, field.size());
  switch (column.kind) {
    case FieldKind::kCode: return JustifyRight(TrimRight(field), width);
    case FieldKind::kAmount: return JustifyRight(TrimRight(RemoveCommas(field)), width);
    case FieldKind::kText: return TrimRightPad(field, width);
    default: return TrimRightPad(field, column.width);
  }
}

}  // namespace

FieldTexts SplitRecord(std::string_view line, char delimiter) {
  const Pieces joined = JoinQuotedFields(SplitByDelimiter(line, delimiter));
  FieldTexts fields;
  // Leaves room for the empty field that CheckFieldCount may add.
  fields.reserve(joined.size() + 1);
  for (const std::string_view field : joined) fields.push_back(UnescapeQuotes(StripQuotes(field)));
  return fields;
}

bool EndsInDelimiter(std::string_view line, char delimiter) {
  // On an empty line size() - 1 would wrap around, hence the first test.
  return !line.empty() && FindLastChar(line, delimiter) == line.size() - 1;
}

bool FitsFieldCount(std::size_t countAsRead, std::size_t count) {
  return countAsRead == count || countAsRead + 1 == count;
}

bool CheckFieldCount(FieldTexts& fields, std::size_t count) {
  if (!FitsFieldCount(fields.size(), count)) return false;
  fields.resize(count);
  return true;
}

void NormalizeFields(FieldTexts& fields, const ColumnLayout& layout) {
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = Normalize(fields[i], layout[i]);
}

}  // namespace kiv::jvimport
