#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "CMN_FILE/app/error_info.h"
#include "platform/text_file.h"

namespace kiv::jvimport {

enum class VoucherOutcome { kAccepted, kRejected };

/// The three files that tell the user what became of each line: .001, .002 and .003.
class LogFiles {
 public:
  /// Whether the caller's option asks for any of them.
  static bool AnyChosen(unsigned option);

  /// Creates the chosen files, or returns the message about the one that cannot be. None is emptied
  /// when one of them is the import file.
  std::optional<std::string> CreateLogFiles(unsigned option, const std::string& basePath,
                                            const std::string& importFile);

  /// Writes and flushes a voucher's lines, those of a rejected one after its message. A failure is
  /// recorded in `error` and gives false.
  bool WriteResultFiles(VoucherOutcome outcome, std::string_view message,
                        std::span<const std::string> lines, CErrorInfo& error);

  /// Returns the message about the first file that could not be closed.
  std::optional<std::string> CloseLogFiles();

 private:
  enum Index { kErrors, kAccepted, kReimport, kFileCount };

  std::string PathOf(std::size_t index) const;
  bool Append(Index index, std::string_view message, std::span<const std::string> lines,
              CErrorInfo& error);

  std::string basePath_;
  std::array<std::optional<platform::TextWriter>, kFileCount> files_;
};

}  // namespace kiv::jvimport
