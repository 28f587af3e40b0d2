#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/odbc/handle.h"
#include "platform/odbc/value.h"

namespace kiv::odbc {

/// One execution of one statement. The parameters must outlive it.
class Statement {
 public:
  Statement(const Handle& connection, const std::string& sql, std::span<const Value> parameters);

  /// Reads the whole result, row after row.
  std::vector<Value> FetchAll(std::span<const SqlType> columns);

  /// Drains the results, because a later statement of a batch reports its error only then.
  void Finish();

  /// The rows changed, or -1 when the server does not tell.
  std::int64_t RowCount() const;

 private:
  void Bind(SQLUSMALLINT number, const Value& value, SQLLEN& indicator);
  Value Get(SQLUSMALLINT number, SqlType type);
  Value GetBytes(SQLUSMALLINT number, SqlType type);
  template <typename Fixed>
  Value GetFixed(SQLUSMALLINT number, SqlType type);

  std::vector<SQLLEN> indicators_;
  Handle handle_;
  bool matchedNothing_ = false;
};

}  // namespace kiv::odbc
