#pragma once

#include <string>

namespace devdb {

/// A refusal by this driver. The entry points catch it and keep it as the diagnostic record.
struct Error {
  const char* state;  ///< SQLSTATE.
  int native;         ///< SQL Server's number for the same failure, or 0.
  std::string message;
};

inline Error SyntaxError(const std::string& what) { return {"42000", 102, what}; }

}  // namespace devdb
