#pragma once

#include <string>

#include "platform/odbc/connection.h"

namespace kiv {

/// A connection of the application object, opened by CDbContext::Connect.
class CCommonDatabase : public odbc::Connection {
 public:
  /// The database that it is open on; meaningless while it is closed.
  std::string databaseName;
};

inline void CloseDatabaseIfOpen(CCommonDatabase& connection) { connection.Close(); }

}  // namespace kiv
