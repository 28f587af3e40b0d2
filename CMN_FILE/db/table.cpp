/*
 * Turns a key and the bytes of a record into filter text, one condition for each named column,
 * joined by AND.
 */
#include "CMN_FILE/db/table.h"

#include "CMN_FILE/db/conversions.h"
#include "CMN_FILE/db/sql_text.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv {
namespace {

std::string KeyValue(const Column& column, KeyStyle style, std::string_view member) {
  if (SqlTypeOf(column) == odbc::SqlType::kInteger) {
    return std::to_string(std::get<std::int32_t>(ToColumnValue(column, member).data));
  }
  std::string text(UpToNul(member));
  // The member is no longer than the column, so this only adds blanks: AB in a width of 4 gets
  // two.
  if (style == KeyStyle::kPadded) text.resize(column.width, ' ');
  if (style == KeyStyle::kRenumbered && column.conversion != Conversion::kDate) {
    text = FormatDoubleN(ParseDouble(text), column.width);
  }
  return SqlLiteral(text);
}

}  // namespace

std::string KeyFilter(const Table& table, const Key& key, std::string_view record) {
  const bool parenthesised = key.style == KeyStyle::kAsStored || key.style == KeyStyle::kRenumbered;
  std::string filter;
  for (const KeyColumn& part : key.columns) {
    if (part.name.empty()) break;
    // The key may name only columns of this table, as HasColumnsOf tests; FindColumn answers null
    // for others.
    const Column& column = *table.FindColumn(part.name);
    if (!filter.empty()) filter += " AND ";
    if (parenthesised) filter += "( ";
    filter.append(part.name).append(" = ");
    // A column marked neverRenumbered keeps its text as stored, while the parentheses still follow
    // the key's own style.
    filter += KeyValue(column, part.neverRenumbered ? KeyStyle::kAsStored : key.style,
                       record.substr(column.offset, column.width));
    if (parenthesised) filter += " )";
  }
  return filter;
}

}  // namespace kiv
