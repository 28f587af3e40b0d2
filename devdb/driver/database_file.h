#pragma once

#include <sql.h>

#include <string>

struct sqlite3;

namespace devdb {

/// The SQLite connection inside a connection of the wrapped driver, which owns it. That driver
/// stays in autocommit mode: transactions are made here, so that they can take the lock up front.
/// Every operation throws Error.
class DatabaseFile {
 public:
  /// Connects the wrapped driver's `connection` to an existing file.
  DatabaseFile(SQLHDBC connection, const std::string& path);

  /// Waits for the write lock, unless it is held already, and keeps it until Commit or Rollback.
  void Lock();
  void Commit();
  void Rollback();

  bool YieldsRow(const std::string& query);

 private:
  bool locked() const;
  void Execute(const char* sql);

  sqlite3* db_;
};

}  // namespace devdb
