/*
 * Gives one call a file of its own: Reserve creates it empty under the first free number,
 * AppendLine adds to it, and HandBack returns its name or deletes it if it is still empty. The
 * object keeps a directory and a name but no open handle, so AppendLine opens and closes the file
 * for each line. Failures there and in HandBack go through AppMessageBox, which closes the main
 * connection when it shows a box.
 */
#include "CMN_FILE/app/per_call_file.h"

#include <cstdint>
#include <new>
#include <utility>

#include "CMN_FILE/app/message_box.h"
#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/text/format.h"
#include "CMN_FILE/text/paths.h"
#include "platform/text_file.h"

namespace kiv {
namespace {

using platform::File;
using platform::FileCause;
using platform::FileError;
using platform::FileMode;
using platform::FileShare;

constexpr char kProbeName[] = "00000000.000";
constexpr std::uint64_t kHighestNumber = 9'999'999'999;
constexpr int kCreateAttempts = 20;
constexpr int kCreatePauseMilliseconds = 5;

enum class Creation { kCreated, kNameTaken, kFailed };

/// Tries again for a moment, because a name that another process is just creating or deleting is
/// refused like one that may not be written.
Creation CreateEmpty(const std::string& path, FileMode mode) {
  // The pauses add up to at most 20 times 5, or 100 milliseconds.
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    try {
      File(path, mode, FileShare::kAll).Close();
      return Creation::kCreated;
    } catch (const FileError& error) {
      if (error.alreadyExists()) return Creation::kNameTaken;
      if (error.cause() != FileCause::kAccessDenied &&
          error.cause() != FileCause::kSharingViolation) {
        break;
      }
    }
    platform::SleepMilliseconds(kCreatePauseMilliseconds);
  }
  return Creation::kFailed;
}

}  // namespace

std::optional<ReserveFailure> PerCallFile::Reserve(const PerCallFileKind& kind,
                                                   std::string directory) {
  // Cleared first, so that a failed attempt leaves IsReserved false.
  name_.clear();
  FixTrailingBackslash(directory, Backslash::kAdd);
  directory_ = std::move(directory);
  const std::string probe = directory_ + kProbeName;
  const auto failure = [&](const char* format) {
    return ReserveFailure{kind.failureCode, Format(format, probe.c_str())};
  };

  // The probe only tests the directory: another process may delete it at any moment.
  if (CreateEmpty(probe, FileMode::kCreate) != Creation::kCreated) return failure(kind.notCreated);
  platform::RemoveFile(probe);

  // The create-new mode tests and creates in one step, so two processes cannot get the same
  // number. With 0 and 1 taken, the name ends in .2. The counter needs 64 bits, as the limit
  // exceeds 4294967295.
  for (std::uint64_t number = 0; number <= kHighestNumber; ++number) {
    std::string name = kind.baseName + ("." + std::to_string(number));
    switch (CreateEmpty(directory_ + name, FileMode::kCreateNew)) {
      case Creation::kCreated: name_ = std::move(name); return std::nullopt;
      case Creation::kFailed: return failure(kind.notNumbered);
      case Creation::kNameTaken: break;
    }
  }
  return failure(kind.numbersUsedUp);
}

bool PerCallFile::AppendLine(std::string_view text, const AppendMessages& onFailure) const {
  const char* failure = onFailure.notOpened;
  try {
    platform::TextWriter writer(File(directory_ + name_, FileMode::kAppend, FileShare::kAll));
    failure = onFailure.notWritten;
    writer.Write(text);
    writer.Write("\n");
    failure = onFailure.notFlushed;
    // Closing explicitly lets a failure of the last flush be caught here and shown with its own
    // message.
    writer.Close();
    return true;
  } catch (const FileError&) {
    ShowInformation(failure);
  } catch (const std::bad_alloc&) {
    ShowInformation(onFailure.noMemory);
  }
  return false;
}

std::string PerCallFile::HandBack(const PerCallFileKind& kind) {
  // Taking the name first ends the reservation on every path, so a second call returns an empty
  // name.
  std::string name = std::exchange(name_, {});
  if (name.empty()) return {};
  try {
    const std::string path = directory_ + name;
    // The temporary File is destroyed at the end of the condition, before the removal below.
    if (File(path, FileMode::kRead, FileShare::kAll).Length() > 0) return name;
    platform::RemoveFile(path);
  } catch (const FileError&) {
    ShowInformation(kind.notOpened);
  } catch (const std::bad_alloc&) {
    ShowInformation(messages::kOutOfMemory);
  }
  return {};
}

}  // namespace kiv
