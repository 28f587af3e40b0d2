#pragma once

#include <cstdint>

namespace kiv {

/// The last-error codes: what an export returns when one of its steps fails.
enum class ResultCode : std::uint16_t {
  kOk = 0,
  kFailed = 100,
  kNotConnected = 101,
  kBadColumnList = 102,
  kCompanyUnreadable = 103,
  kTransactionNotBegun = 104,
  kTransactionNotEnded = 105,
  kBadDatabaseName = 106,
  kLogFile = 3102,
  kImportFile = 3103,
  kLimitFile = 3104,
  kBadPassword = 3201,
  kBadUserName = 3202,
  kOutOfMemory = 5001,
  kDataVersion = 5003,
  kBadNumberOption = 10013,
  kFileFormat = 10014,
  kBadMenuKind = 10201,
  kBadClientNumber = 10202,
};

}  // namespace kiv
