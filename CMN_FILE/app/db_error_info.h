#pragma once

#include <string>

#include "platform/odbc/error.h"

namespace kiv {

/// What the record sets and the readers answer. A driver's unusual return code passes through.
enum class DbStatus {
  kReaderOutOfMemory = -1,
  kOk = 0,
  kNoRow = 4,
  kEndOfRows = 9,
  kFailed = 100,
  kNotConnected = 101,
  kBadColumn = 102,
  kOutOfMemory = 110,
  kNoMemoryForRecord = 5001,
};

/// A database failure with the driver's own words, kept until it is shown.
struct CDbErrorInfo {
  /// An empty text leaves its message as it is.
  void Set(DbStatus newStatus, const std::string& first, const std::string& second);
  void AppendMessage(const std::string& text) { thirdMessage += text; }
  void Clear() { *this = {}; }
  /// Shows and logs a recorded failure, and clears the record in every case.
  void Show();

  DbStatus status = DbStatus::kOk;
  std::string firstMessage;   ///< The driver's error text.
  std::string secondMessage;  ///< Its state, native error and origin.
  std::string thirdMessage;
};

/// The one place where a driver's failure becomes a status. No row affected counts as success.
DbStatus ConvertDBException(const odbc::Error& error, CDbErrorInfo& record);

/// The first failure wins: a record that holds one keeps it, and its status is the answer.
DbStatus DbErrorFromDBException(const odbc::Error& error, CDbErrorInfo* record);

/// Overwrites an earlier status.
DbStatus DbErrorFromMemoryException(CDbErrorInfo* record);

/// Runs a database operation that returns a status, and turns what it throws into one.
template <typename Work>
DbStatus GuardDbOperation(CDbErrorInfo* record, Work&& work) {
  try {
    return work();
  } catch (const odbc::Error& error) {
    return DbErrorFromDBException(error, record);
  } catch (const std::bad_alloc&) {
    return DbErrorFromMemoryException(record);
  }
}

}  // namespace kiv
