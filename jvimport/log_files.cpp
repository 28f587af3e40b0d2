/*
 * Keeps up to three text files on one base path: each voucher's lines go to the accepted or the
 * re-import file, and those of a rejected one also to the error log. The Index enumerators number
 * both kKinds and files_, so one index gives a file's extension, texts and writer, and the two
 * orders must stay the same. CreateLogFiles runs first, because it sets the base path from which
 * the names are built; CloseLogFiles ends the work and empties the slots.
 */
#include "jvimport/log_files.h"

#include <vector>

#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/text/format.h"
#include "jvimport.h"
#include "jvimport/company_info.h"
#include "jvimport/messages.h"

namespace kiv::jvimport {
namespace {

struct LogFileKind {
  const char* extension;
  unsigned optionBit;  ///< The bit of the option that asks for it; 0: every valid option does.
  const char* notCreated;
  const char* notClosed;
  int writeLine;
  int flushLine;
};

constexpr auto kKinds = std::to_array<LogFileKind>({
    {".001", 0, messages::kLogNotCreated, messages::kErrorFileNotClosed, 6111, 6152},
    {".002", JVIMPORT_LOG_ERRORS_AND_ACCEPTED, messages::kAcceptedFileNotCreated,
     messages::kAcceptedFileNotClosed, 6090, 6136},
    {".003", JVIMPORT_LOG_ERRORS_AND_REJECTED, messages::kReimportFileNotCreated,
     messages::kReimportFileNotClosed, 6090, 6136},
});

}  // namespace

// Option 0 is valid and still asks for the .001 file; a value above JVIMPORT_LOG_ALL asks for
// nothing, and CreateLogFiles then opens no file.
bool LogFiles::AnyChosen(unsigned option) { return option <= JVIMPORT_LOG_ALL; }

std::string LogFiles::PathOf(std::size_t index) const {
  return basePath_ + kKinds[index].extension;
}

std::optional<std::string> LogFiles::CreateLogFiles(unsigned option, const std::string& basePath,
                                                    const std::string& importFile) {
  using namespace platform;
  if (!AnyChosen(option)) return std::nullopt;
  basePath_ = basePath;
  const auto notCreated = [&](std::size_t i) {
    return Format(kKinds[i].notCreated, PathOf(i).c_str());
  };

  std::vector<std::size_t> chosen;
  for (std::size_t i = 0; i < kFileCount; ++i) {
    if ((option & kKinds[i].optionBit) != kKinds[i].optionBit) continue;
    // Every chosen path is compared before the second loop creates any file, since creating one
    // that exists would destroy its contents.
    if (IsSameFile(PathOf(i), importFile)) return notCreated(i);
    chosen.push_back(i);
  }
  for (const std::size_t i : chosen) {
    try {
      files_[i].emplace(File(PathOf(i), FileMode::kCreate, FileShare::kDenyWrite));
    } catch (const FileError&) {
      return notCreated(i);
    }
  }
  return std::nullopt;
}

bool LogFiles::WriteResultFiles(VoucherOutcome outcome, std::string_view message,
                                std::span<const std::string> lines, CErrorInfo& error) {
  const bool accepted = outcome == VoucherOutcome::kAccepted;
  const bool dataWritten = Append(accepted ? kAccepted : kReimport, {}, lines, error);
  // Append stands before dataWritten, so the error log gets a rejected voucher even when the
  // re-import file has just failed.
  return (accepted || Append(kErrors, message, lines, error)) && dataWritten;
}

bool LogFiles::Append(Index index, std::string_view message, std::span<const std::string> lines,
                      CErrorInfo& error) {
  std::optional<platform::TextWriter>& file = files_[index];
  // A file that was not chosen counts as written.
  if (!file) return true;
  ErrorSite site{kImportSource, kKinds[index].writeLine, {}, Operation::kFileWrite};
  try {
    // No line break is added after the message, so it must bring its own.
    file->Write(message);
    for (const std::string& line : lines) {
      file->Write(line);
      file->Write("\n");
    }
    // The site is replaced before the flush, so that the handler below reports the step that
    // really failed.
    site = {kImportSource, kKinds[index].flushLine, {}, Operation::kFileFlush};
    file->Flush();
    return true;
  } catch (const platform::FileError& failure) {
    const std::string name = index == kErrors ? basePath_ : PathOf(index);
    site.dataName = name;
    error.SetError(failure.cause(), site);
    return false;
  }
}

std::optional<std::string> LogFiles::CloseLogFiles() {
  std::optional<std::string> message;
  for (std::size_t i = 0; i < kFileCount; ++i) {
    std::optional<platform::TextWriter>& file = files_[i];
    try {
      if (file) file->Close();
    } catch (const platform::FileError&) {
      // The loop goes on after a failure, so the remaining files are still closed; only the first
      // message is kept.
      if (!message) message = Format(kKinds[i].notClosed, PathOf(i).c_str());
    }
    file.reset();
  }
  return message;
}

}  // namespace kiv::jvimport
