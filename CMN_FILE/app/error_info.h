#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace kiv {

/// What was being done. From 100 on it was done to a file, and the box adds 10000 to the code.
enum class Operation {
  kNone = -1,
  kOpen = 0,
  kInsert = 2,
  kUpdate = 3,
  kDelete = 4,
  kRead = 5,
  kNextRow = 6,
  kCount = 15,
  kBegin = 19,
  kCommit = 20,
  kRollback = 21,
  kReadFirst = 33,
  kFileWrite = 102,
  kFileRead = 103,
  kFileSeek = 106,
  kFileFlush = 110,
};

/// Where an error arose. Users quote these values to support, so they are fixed and do not follow
/// the real files and lines.
struct ErrorSite {
  std::string_view source{};
  int line = 0;
  std::string_view dataName{};  ///< A table's name or a file's path.
  Operation operation = Operation::kOpen;
};

/// The first error of a stage.
struct CErrorInfo {
  /// Records the error unless one is recorded already.
  void SetError(int errorCode, const ErrorSite& site);
  template <typename Code>
  requires std::is_enum_v<Code>
  void SetError(Code errorCode, const ErrorSite& site) {
    SetError(static_cast<int>(errorCode), site);
  }

  /// Shows and logs a recorded error in the error box. The record is not cleared.
  void ShowError() const;

  bool HasError() const { return code != 0; }
  void Clear() { *this = {}; }
  ErrorSite Site() const { return {source, line, dataName, operation}; }

  int code = 0;
  int line = 0;
  Operation operation = Operation::kOpen;
  std::string source;
  std::string dataName;
};

}  // namespace kiv
