#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/odbc/error.h"
#include "platform/odbc/value.h"

namespace kiv::odbc {

/// One ODBC connection. No result set stays open between calls, and statements have no time-out.
/// Failures are thrown as Error; on a closed connection with Error::kInvalidHandle.
class Connection {
 public:
  Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection();

  /// Connects without any dialog, and returns the connect string as the driver completed it.
  std::string Open(const std::string& connectString);
  /// Rolls back an open transaction first. Does nothing on a closed connection.
  void Close() noexcept;
  bool IsOpen() const { return session_ != nullptr; }
  bool InTransaction() const;

  /// Returns the rows changed, or -1 when the server does not tell.
  std::int64_t Execute(const std::string& sql, std::span<const Value> parameters = {});
  /// Returns the values of the whole result, row after row.
  std::vector<Value> Query(const std::string& sql, std::span<const SqlType> columns,
                           std::span<const Value> parameters = {});

 private:
  friend class Transaction;
  struct Session;

  void Begin();
  void End(bool commit);
  Session& OpenSession();
  Session& UsableSession();

  std::unique_ptr<Session> session_;
};

/// A transaction that is rolled back unless its commit has succeeded.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();
  void Rollback();

 private:
  Connection& connection_;
  bool finished_ = false;
};

}  // namespace kiv::odbc
