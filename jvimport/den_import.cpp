/*
 * Runs the prepared import and ends it. ImportAll joins the reader, the numbering and the work
 * object into one loop and needs a successful Initialize, since progress_ and work_ may be empty
 * without it. Finish serves failed set-ups too, because ReleaseAll copes with members that were
 * never filled.
 */
#include "jvimport/den_import.h"

#include <utility>

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/app/message_box.h"
#include "jvimport/messages.h"

namespace kiv::jvimport {
namespace {

constexpr int kImportCallerId = 52703;

}  // namespace

LoopEnd CDenImport::ImportAll(LineCounts& counts) {
  VoucherReader vouchers(reader_, company_, *work_, dbError_);
  VoucherNumbering numbering(arguments_.numbering, company_.input, numbers_);
  ImportLoop loop(
      {progress_.value(), vouchers, numbering, *work_, extraColumns_, logFiles_, counts},
      InitRequest());
  const LoopEnd end = loop.Run();
  // Shown now, because ReleaseAll destroys work_ before the final messages.
  work_->ShowError();
  return end;
}

DenWriteRequest CDenImport::InitRequest() const {
  DenWriteRequest request;
  request.callerId = kImportCallerId;
  // A company with tiIsProof 1 overrides the caller: even kJournal becomes kAwaitingAuthorisation.
  request.destination =
      company_.header.tiIsProof == 1 ? Destination::kAwaitingAuthorisation : arguments_.destination;
  request.tiIsNo = company_.input.tiIsNo;
  request.tiIsDnBn = company_.input.tiIsDnBn;
  request.tiIsSsBn = company_.input.tiIsSsBn;
  // The loop sets it again for each voucher, from the voucher's own field.
  request.tiIsKoBcd = company_.input.tiIsKoBcd;
  request.userName = userName_;
  return request;
}

void CDenImport::Finish() {
  // work_ was built on the main connection, so it must go before that is closed.
  ReleaseAll();
  CloseAppDatabase();
  ShowFinalMessage();
}

bool CDenImport::Fail(ResultCode code, std::string message) {
  GetCommonApp().lastError = code;
  finalMessage_ = std::move(message);
  return false;
}

void CDenImport::ReleaseAll() {
  progress_.reset();
  work_.reset();
  std::optional<std::string> notClosed = logFiles_.CloseLogFiles();
  // A set-up that failed has already said why, and that message is the one to keep.
  if (notClosed && finalMessage_.empty()) finalMessage_ = std::move(*notClosed);
}

void CDenImport::ShowFinalMessage() {
  dbError_.Show();
  GetCommonApp().error.ShowError();
  ShowInformation(finalMessage_, messages::kImportTitle);
}

}  // namespace kiv::jvimport
