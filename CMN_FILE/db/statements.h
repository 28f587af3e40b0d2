#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/odbc/value.h"

// Builds the statements of the record sets. Tables and names arrive bracketed; written values are
// always parameters.
namespace kiv {

struct BoundStatement {
  std::string sql;
  std::vector<odbc::Value> parameters;
};

/// The values of a write, one for each column; a column without one is left out of the statement.
using RowValues = std::vector<std::optional<odbc::Value>>;

/// Filter and sort come without WHERE and ORDER BY, and may be empty.
std::string BuildSelect(std::string_view selectList, std::string_view tableList,
                        std::string_view filter, std::string_view sort);

BoundStatement BuildInsert(const std::string& table, std::span<const std::string> names,
                           const RowValues& values);

/// Both address the row by the values it was read with, except floating-point numbers and
/// timestamps, which need not compare equal after a round trip.
BoundStatement BuildUpdate(const std::string& table, std::span<const std::string> names,
                           const RowValues& values, std::span<const odbc::Value> row);
BoundStatement BuildDelete(const std::string& table, std::span<const std::string> names,
                           std::span<const odbc::Value> row);

}  // namespace kiv
