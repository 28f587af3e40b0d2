/*
 * Reserves, fills and reports the error log and the limit file, both of which live in the
 * application object. The two files share the helpers Reserve and Report and differ in the
 * PerCallFileKind that supplies the base name, the result code and the texts. Reserving comes
 * first: a limit record is dropped while no limit file is reserved, and the names go to the host
 * when the call ends.
 */
#include "execctl/call_files.h"

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/app/message_box.h"
#include "CMN_FILE/app/messages.h"
#include "execctl.h"
#include "execctl/messages.h"
#include "execctl/text_utilities.h"

namespace kiv {
namespace {

constexpr PerCallFileKind kErrorLog{.baseName = "ZQDCREER",
                                    .failureCode = ResultCode::kLogFile,
                                    .notCreated = messages::kLogNotCreated,
                                    .numbersUsedUp = messages::kLogNumbersUsedUp,
                                    .notNumbered = messages::kLogNotNumbered,
                                    .notOpened = messages::kLogNotHandedBack};

constexpr PerCallFileKind kLimitFile{.baseName = "ZQDREJOB",
                                     .failureCode = ResultCode::kLimitFile,
                                     .notCreated = messages::kLimitFileNotCreated,
                                     .numbersUsedUp = messages::kLimitFileNumbersUsedUp,
                                     .notNumbered = messages::kLimitFileNotNumbered,
                                     .notOpened = messages::kLimitFileNotHandedBack};

constexpr AppendMessages kLimitFileAppendMessages{
    messages::kLimitFileNotOpenedForWriting, messages::kLimitFileNoMemoryForWriting,
    messages::kLimitFileNotWritten, messages::kLimitFileNotFlushed};

constexpr std::size_t kErrorLogSlot = 0;
// When both files are wanted, the host's buffer must hold two slots, 2 * EXECCTL_FILE_NAME_SIZE
// bytes; this name starts right after the error log's slot.
constexpr std::size_t kLimitFileSlot = EXECCTL_FILE_NAME_SIZE;

// An empty directory counts as success and leaves `file` untouched, so the caller goes on without
// it.
ResultCode Reserve(PerCallFile& file, const PerCallFileKind& kind, std::string_view directory) {
  if (directory.empty()) return ResultCode::kOk;
  const std::optional<ReserveFailure> failure = file.Reserve(kind, std::string(directory));
  if (!failure) return ResultCode::kOk;
  ShowInformation(failure->message);
  return failure->code;
}

// With an empty name the buffer is not touched, so `fileNames` may be null as long as no name is
// handed back.
void Report(PerCallFile& file, const PerCallFileKind& kind, char* fileNames, std::size_t slot) {
  const std::string name = file.HandBack(kind);
  if (!name.empty()) CopyToBuffer(name, {fileNames + slot, EXECCTL_FILE_NAME_SIZE});
}

}  // namespace

ResultCode BeginExportCall(bool showMessages, std::string_view errorLogDirectory) {
  CCommonApp& app = GetCommonApp();
  app.SetDisplayFlags(showMessages, false);
  const ResultCode code = Reserve(app.errorLog, kErrorLog, errorLogDirectory);
  // Taken from the file and not from `code`, because kOk is also the answer when no directory was
  // given.
  app.logSwitch = app.errorLog.IsReserved();
  return code;
}

ResultCode SetLimitFileDir(std::string_view directory) {
  return Reserve(GetCommonApp().limitFile, kLimitFile, directory);
}

void WriteLimitFileLine(const std::string& record) {
  const PerCallFile& file = GetCommonApp().limitFile;
  if (file.IsReserved()) file.AppendLine(record, kLimitFileAppendMessages);
}

void ReportErrorLogFile(char* fileNames) {
  Report(GetCommonApp().errorLog, kErrorLog, fileNames, kErrorLogSlot);
}

void ReportLimitFile(char* fileNames) {
  Report(GetCommonApp().limitFile, kLimitFile, fileNames, kLimitFileSlot);
}

}  // namespace kiv
