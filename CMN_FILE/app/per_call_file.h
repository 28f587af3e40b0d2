#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "CMN_FILE/app/result_code.h"

namespace kiv {

/// What tells one kind of per-call file from another. The first three messages are formats for the
/// path of the probe file.
struct PerCallFileKind {
  const char* baseName;
  ResultCode failureCode;
  const char* notCreated;
  const char* numbersUsedUp;
  const char* notNumbered;
  const char* notOpened;  ///< When the file is to be handed back.
};

struct AppendMessages {
  const char* notOpened;
  const char* noMemory;
  const char* notWritten;
  const char* notFlushed;
};

/// Why a file could not be reserved.
struct ReserveFailure {
  ResultCode code;
  std::string message;
};

/// A file that one call fills for the host, named by a base name and the first free number.
class PerCallFile {
 public:
  /// Creates the file empty. Any number of processes can do so in one directory at once.
  std::optional<ReserveFailure> Reserve(const PerCallFileKind& kind, std::string directory);

  /// Appends the text and a line end in text mode. A failure is shown, but not logged.
  bool AppendLine(std::string_view text, const AppendMessages& onFailure) const;

  /// Ends the call's use of the file. Returns its name when it has content, and from then on it is
  /// the host's; an empty file is deleted. A failure is shown and leaves the file where it is.
  std::string HandBack(const PerCallFileKind& kind);

  bool IsReserved() const { return !name_.empty(); }

 private:
  std::string directory_;
  std::string name_;
};

}  // namespace kiv
