/*
 * Assembles the SQL text of the record sets and collects the values to bind in the order of their
 * question marks. Insert and update share AppendWritten for the columns that carry a value; update
 * and delete share AppendAddress for the WHERE clause that finds the row by its old values. Names,
 * values and row run in parallel by column index.
 */
#include "CMN_FILE/db/statements.h"

namespace kiv {
namespace {

/// Appends the names of the columns that have a value, and takes those values as parameters.
void AppendWritten(BoundStatement& statement, std::span<const std::string> names,
                   const RowValues& values, std::string_view suffix) {
  // Two per column is the most an update can need: one written value and one address value.
  statement.parameters.reserve(2 * values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<odbc::Value>& value = values[i];
    if (!value) continue;
    // The empty parameter list marks the first written column, so the statement must arrive
    // without parameters. In an update, values for A and C but not B give A=?,C=?.
    if (!statement.parameters.empty()) statement.sql += ',';
    statement.sql.append(names[i]).append(suffix);
    statement.parameters.push_back(*value);
  }
}

void AppendAddress(BoundStatement& statement, std::span<const std::string> names,
                   std::span<const odbc::Value> row) {
  using enum odbc::SqlType;
  std::string_view joint = " WHERE ";
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (row[i].type == kSingle || row[i].type == kDouble || row[i].type == kTimestamp) continue;
    // In SQL a comparison with = NULL matches no row, so a null is tested by IS NULL and binds
    // nothing.
    statement.sql.append(joint).append(names[i]).append(row[i].IsNull() ? " IS NULL" : "=?");
    if (!row[i].IsNull()) statement.parameters.push_back(row[i]);
    joint = " AND ";
  }
}

}  // namespace

std::string BuildSelect(std::string_view selectList, std::string_view tableList,
                        std::string_view filter, std::string_view sort) {
  std::string sql = "SELECT ";
  sql.append(selectList).append(" FROM ").append(tableList);
  if (!filter.empty()) sql.append(" WHERE ").append(filter);
  if (!sort.empty()) sql.append(" ORDER BY ").append(sort);
  return sql;
}

BoundStatement BuildInsert(const std::string& table, std::span<const std::string> names,
                           const RowValues& values) {
  BoundStatement statement{"INSERT INTO " + table + " (", {}};
  AppendWritten(statement, names, values, "");
  statement.sql += ") VALUES (?";
  for (std::size_t i = 1; i < statement.parameters.size(); ++i) statement.sql += ",?";
  statement.sql += ')';
  return statement;
}

BoundStatement BuildUpdate(const std::string& table, std::span<const std::string> names,
                           const RowValues& values, std::span<const odbc::Value> row) {
  BoundStatement statement{"UPDATE " + table + " SET ", {}};
  AppendWritten(statement, names, values, "=?");
  // Must follow the SET part, because the question marks take their parameters by position.
  AppendAddress(statement, names, row);
  return statement;
}

BoundStatement BuildDelete(const std::string& table, std::span<const std::string> names,
                           std::span<const odbc::Value> row) {
  BoundStatement statement{"DELETE FROM " + table, {}};
  AppendAddress(statement, names, row);
  return statement;
}

}  // namespace kiv
