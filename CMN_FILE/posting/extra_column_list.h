#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "CMN_FILE/db/extra_columns.h"

namespace kiv {

/// A table's additional columns and one voucher's values for them. Neither is owned.
struct ExtraColumnList {
  /// Nothing when the voucher brings no values, which leaves the columns to their defaults.
  std::optional<std::string_view> ValuesOfLine(std::size_t line) const {
    if (values.empty()) return std::nullopt;
    const std::size_t width = TotalWidth(columns);
    return values.substr(std::min(line * width, values.size()), width);
  }

  std::span<const ExtraColumn> columns;
  std::string_view values;  ///< A value block for each line, back to back.
};

struct ExtraColumnLists {
  ExtraColumnList journal;
  ExtraColumnList taxLines;
};

}  // namespace kiv
