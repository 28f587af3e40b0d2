#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "jvimport/column_layout.h"
#include "jvimport/line_error.h"
#include "jvimport/split_record.h"

namespace kiv::jvimport {

/// The fixed fields of one line, by name. It points into the texts that it was converted from.
class ConvertedLine {
 public:
  /// Refuses a field that is too long, then an amount that could be misread. Appends the additional
  /// columns, at their full width, to `extraValues`.
  Verdict ConvertLine(const FieldTexts& fields, const ColumnLayout& layout,
                      ByList<std::string>& extraValues);

  /// Empty for a blank field, like the vendor's in the short layout.
  std::string_view Text(Field field) const { return texts_[static_cast<std::size_t>(field)]; }
  bool IsBlank(Field field) const { return Text(field).empty(); }
  /// Reads up to the first character that is no part of a number; 0 when there is none.
  int Number(Field field) const;
  int NumberOr(Field field, int ifBlank) const { return IsBlank(field) ? ifBlank : Number(field); }
  /// In whole yen.
  double Amount(Field field) const;

 private:
  std::array<std::string_view, static_cast<std::size_t>(Field::kAdditional)> texts_;
};

}  // namespace kiv::jvimport
