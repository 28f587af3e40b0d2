#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/odbc/value.h"

// Additional columns: those that a company defines for itself behind a table's fixed ones. Their
// values travel as a value block, a field of the column's width for each and no separators.
namespace kiv {

struct ExtraColumn {
  static constexpr int kLastDataType = 13;

  bool HasValidType() const { return dataType >= 0 && dataType <= kLastDataType; }

  std::string name;  ///< Without brackets; trailing blanks do not count.
  /// 0-2 integer, 3 single, 4 double, 5-6 timestamp, 7-12 text, 13 bit.
  int dataType = 0;
  std::size_t width = 0;
};

/// The length of one row's value block.
std::size_t TotalWidth(std::span<const ExtraColumn> columns);

odbc::SqlType SqlTypeOf(const ExtraColumn& column);

/// A blank number or timestamp is NULL, and so is a text of zero bytes; a text of blanks is not.
/// Throws odbc::Error for an integer that the column cannot hold.
odbc::Value ParseExtraValue(const ExtraColumn& column, std::string_view field);

/// Exactly as long as the column's width.
std::string FormatExtraValue(const ExtraColumn& column, const odbc::Value& value);

}  // namespace kiv
