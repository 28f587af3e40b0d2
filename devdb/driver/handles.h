#pragma once

#include <sql.h>

#include <memory>
#include <optional>
#include <string>

#include "connection.h"
#include "error.h"

namespace devdb {

/// What this driver keeps beside a handle of the wrapped driver.
struct HandleState {
  std::optional<Error> error;              ///< The diagnostic record, until it has been read.
  std::shared_ptr<Connection> connection;  ///< Of a statement, or of an open connection handle.
  std::string prepared;                    ///< The text that SQLExecute will run.

  /// Throws Error when there is none.
  Connection& OpenConnection() const;
};

/// The state of `handle`, empty at first. The reference is good until the handle is forgotten.
HandleState& StateOf(SQLHANDLE handle);

void Forget(SQLHANDLE handle);

/// Ends the connection of a connection handle and forgets its statements.
void ForgetConnection(SQLHDBC handle);

}  // namespace devdb
