#pragma once

#include <sql.h>

#include <string>
#include <string_view>

#include "connect_string.h"
#include "database_file.h"
#include "trace.h"
#include "translate.h"

namespace devdb {

/// One open connection, behaving as one to SQL Server would. Every operation throws Error.
class Connection {
 public:
  /// Reads the DEVDB_ variables, checks the login and connects the wrapped driver's `connection`.
  Connection(SQLHDBC connection, const Login& login);

  /// Runs `tsql` on the wrapped driver's `statement` and returns that driver's result.
  SQLRETURN Execute(SQLHSTMT statement, std::string_view tsql);
  /// Frees the connection for other statements if `statement` had its result set open.
  void EndResults(SQLHSTMT statement);

  bool autocommit() const { return autocommit_; }
  /// Switching autocommit on commits an open transaction.
  void SetAutocommit(bool on);
  /// After a failure the transaction is still open, with its work and its locks.
  void Commit();
  void Rollback();

  void CheckMayDisconnect() const;

 private:
  enum class Transaction { kNone, kEmpty, kUsed };

  void Begin();
  void CountTowardsFailure();
  SQLRETURN Run(SQLHSTMT statement, const Translation& translation);

  std::string database_;
  std::string path_;
  // Read before the file is connected, so that a wrong value leaves nothing connected.
  long fail_rollback_at_;
  Trace trace_;
  DatabaseFile file_;
  long fail_at_;
  long steps_ = 0;
  long rollbacks_ = 0;
  bool autocommit_ = true;
  Transaction transaction_ = Transaction::kNone;
  SQLHSTMT open_results_ = nullptr;
};

}  // namespace devdb
