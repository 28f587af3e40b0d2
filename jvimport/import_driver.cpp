/*
 * Runs one import call from the display switches to the filled result record. ImportVouchers
 * reserves the error log, lets RunJob set up and run the job, then stores the counts and hands
 * back the log's name. The application object is shared by these steps and supplies the code of a
 * failure.
 */
#include "jvimport/import_driver.h"

#include <new>
#include <optional>

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/app/message_box.h"
#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/text/numbers.h"
#include "CMN_FILE/text/paths.h"
#include "jvimport/den_import.h"
#include "jvimport/messages.h"

namespace kiv::jvimport {
namespace {

constexpr PerCallFileKind kErrorLog{"ZQDHNYER",
                                    ResultCode::kLogFile,
                                    messages::kLogNotCreated,
                                    messages::kLogNumbersUsedUp,
                                    messages::kLogNotNumbered,
                                    messages::kImportLogNotOpened};

constexpr std::size_t kCountPlaces = 10;

std::uint16_t FailureCode() { return static_cast<std::uint16_t>(GetCommonApp().FailureCode()); }

bool ReserveErrorLogFile(std::string& directory) {
  CCommonApp& app = GetCommonApp();
  FixTrailingBackslash(directory, Backslash::kAdd);
  const std::optional<ReserveFailure> failure = app.errorLog.Reserve(kErrorLog, directory);
  if (!failure) return true;
  // Goes off before the message is shown, since no log file has been reserved.
  app.logSwitch = false;
  ShowInformation(failure->message);
  return false;
}

void FinishErrorLog(JvImportResult& result) {
  StoreText(GetCommonApp().errorLog.HandBack(kErrorLog), result.errorLogName);
}

/// The counts exist from the moment the set-up has succeeded, even if memory then runs out.
std::uint16_t RunJob(CDenImport& job, std::optional<LineCounts>& counts) {
  try {
    if (!job.Initialize()) return FailureCode();
    switch (job.ImportAll(counts.emplace())) {
      case LoopEnd::kEndOfFile: return JVIMPORT_OK;
      case LoopEnd::kAborted: return JVIMPORT_ABORTED;
      // Leaves only the switch, so the code comes from FailureCode() below, as after a failed
      // set-up.
      case LoopEnd::kFailed: break;
    }
  } catch (const std::bad_alloc&) {
    // Recorded before FailureCode() is read, so that the return below reports this failure.
    job.Fail(ResultCode::kOutOfMemory, messages::kOutOfMemory);
  }
  return FailureCode();
}

}  // namespace

void ResetResult(JvImportResult& result) {
  result = {};
  // Stays in the record when the set-up fails, because ImportVouchers overwrites the counts only
  // once they exist.
  StoreText(JustifyRight({}, kCountPlaces), result.acceptedLines);
  StoreText(JustifyRight({}, kCountPlaces), result.rejectedLines);
}

std::uint16_t ImportVouchers(ImportArguments& arguments, JvImportResult& result) {
  CCommonApp& app = GetCommonApp();
  // Must see the directory as the caller gave it: ReserveErrorLogFile may append a backslash,
  // after which an empty one no longer looks empty.
  app.SetDisplayFlags(arguments.options.showBoxes != 0, !arguments.errorLogDirectory.empty());
  if (app.logSwitch && !ReserveErrorLogFile(arguments.errorLogDirectory)) {
    return JVIMPORT_ERROR_LOG_NOT_RESERVED;
  }

  // Built after the reservation, so the arguments already hold the completed directory.
  CDenImport job(arguments);
  std::optional<LineCounts> counts;
  const std::uint16_t code = RunJob(job, counts);
  if (counts) {
    StoreText(FormatIntN(counts->accepted, kCountPlaces), result.acceptedLines);
    StoreText(FormatIntN(counts->rejected, kCountPlaces), result.rejectedLines);
  }
  // The messages come first, so that the log that is handed back holds them.
  job.Finish();
  FinishErrorLog(result);
  return code;
}

}  // namespace kiv::jvimport
