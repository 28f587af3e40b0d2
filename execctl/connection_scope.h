#pragma once

#include "CMN_FILE/app/common_database.h"

namespace kiv {

/// Closes a connection on every way out of a scope, which also rolls back an unfinished
/// transaction.
class ConnectionScope {
 public:
  explicit ConnectionScope(CCommonDatabase& connection) : connection_(connection) {}
  ConnectionScope(const ConnectionScope&) = delete;
  ConnectionScope& operator=(const ConnectionScope&) = delete;
  ~ConnectionScope() { CloseDatabaseIfOpen(connection_); }

 private:
  CCommonDatabase& connection_;
};

}  // namespace kiv
