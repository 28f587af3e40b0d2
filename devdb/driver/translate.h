#pragma once

#include <string>
#include <string_view>

namespace devdb {

/// What one T-SQL statement asks of SQLite.
struct Translation {
  std::string database;   ///< Named by a leading USE; else empty.
  std::string condition;  ///< A query that yields a row when `sql` is to run; empty for always.
  std::string sql;        ///< Empty when there is nothing to do.
  bool returns_rows = false;
  bool needs_lock = false;  ///< It writes, or carries an exclusive table hint.
};

/// Translates the T-SQL that the libraries send. Whatever it does not know goes to SQLite as it
/// is. Throws Error.
Translation Translate(std::string_view tsql);

}  // namespace devdb
