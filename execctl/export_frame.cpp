/*
 * Wraps one exported call around the shared application object. The constructor swaps in an empty
 * call state, Begin reserves the files, and Finish turns the worker's outcome into the export's
 * result. The destructor reports the files before it swaps the outer state back, because the
 * report functions find them in the application object.
 */
#include "execctl/export_frame.h"

#include <utility>

#include "CMN_FILE/app/messages.h"
#include "execctl/call_files.h"

namespace kiv {

ExportFrame::ExportFrame(const CallOptions& options) : options_(options), dialog_(options.caption) {
  SwapCallState();
}

ExportFrame::~ExportFrame() {
  for (const auto report : {ReportLimitFile, ReportErrorLogFile}) {
    try {
      report(options_.fileNames);
    } catch (...) {
      // The result must stand, because a start may have been registered.
    }
  }
  SwapCallState();
}

// Its own inverse: the first call puts the outer state away and the second brings it back. A new
// member of CallState needs a line here, or it leaks between nested calls.
void ExportFrame::SwapCallState() {
  std::swap(outerState_.lastError, app_.lastError);
  std::swap(outerState_.displaySwitch, app_.displaySwitch);
  std::swap(outerState_.logSwitch, app_.logSwitch);
  std::swap(outerState_.error, app_.error);
  std::swap(outerState_.errorLog, app_.errorLog);
  std::swap(outerState_.limitFile, app_.limitFile);
}

bool ExportFrame::Begin() {
  const bool wantsFile =
      !options_.errorLogDirectory.empty() || !options_.limitFileDirectory.empty();
  // Checked before anything is reserved, so no file is created whose name could not be handed
  // back.
  if (wantsFile && options_.fileNames == nullptr) return false;

  ResultCode code = BeginExportCall(options_.showMessages, options_.errorLogDirectory);
  if (code == ResultCode::kOk) code = SetLimitFileDir(options_.limitFileDirectory);
  app_.lastError = code;
  return code == ResultCode::kOk;
}

std::uint16_t ExportFrame::Finish(Outcome outcome) {
  if (outcome == Outcome::kBlocked) outcome = dialog_.DoModal();
  dialog_.ShowMessage();
  switch (outcome) {
    case Outcome::kDone: return EXECCTL_OK;
    case Outcome::kNotRecorded: return EXECCTL_NOT_RECORDED;
    case Outcome::kRefused: return EXECCTL_REFUSED;
    default: return static_cast<std::uint16_t>(app_.FailureCode());
  }
}

std::uint16_t ExportFrame::FinishOutOfMemory() {
  dialog_.ShowMessage(messages::kOutOfMemory);
  return EXECCTL_OUT_OF_MEMORY;
}

}  // namespace kiv
