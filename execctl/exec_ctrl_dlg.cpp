/*
 * Provides the error reporting, the connection and the transaction handling that the other
 * operations of the class build on. A failed database step leaves its details in dbError_ and
 * error_, where they wait until ShowMessage shows them. Work on the control tables runs between
 * BeginTrans and EndTrans.
 */
#include "execctl/exec_ctrl_dlg.h"

#include "CMN_FILE/app/db_context.h"
#include "CMN_FILE/app/message_box.h"
#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/text/format.h"
#include "execctl/control_tables.h"
#include "execctl/messages.h"

namespace kiv {

void CExecCtrlDlg::ShowMessage(const std::string& text) {
  dbError_.Show();
  // Emptied as it is shown, so that the closing ShowMessage in ExportFrame::Finish does not show
  // the same error twice.
  std::exchange(error_, {}).ShowError();
  if (text.empty() || !app_.displaySwitch) return;
  platform::ShowBox(text, caption_.empty() ? messages::kDefaultCaption : caption_,
                    platform::kBoxIconExclamation, platform::BoxOwner::kActiveWindow);
}

Outcome CExecCtrlDlg::Fail(ResultCode code) {
  ResultCode& lastError = GetCommonApp().lastError;
  if (lastError == ResultCode::kOk) lastError = code;
  return Outcome::kError;
}

bool CExecCtrlDlg::Reject(const std::string& message) {
  ShowMessage(message);
  return false;
}

bool CExecCtrlDlg::CheckOpen(DbStatus status, const ErrorSite& site) {
  if (!IsOpened(status)) error_.SetError(status, site);
  return IsOpened(status);
}

bool CExecCtrlDlg::ConnectInformationDatabase() {
  const char* database = edition_.informationDatabase;
  if (CDbContext(BoxMode::kOwned).Connect(connection_, edition_.dataSource, database)) return true;
  const std::string text = Format(messages::kCallNotConnected, database);
  app_.WriteLogLine(text);
  ShowInformation(text);
  return false;
}

bool CExecCtrlDlg::Execute(const std::string& sql) {
  const DbStatus status = GuardDbOperation(&dbError_, [&] {
    connection_.Execute(sql);
    return DbStatus::kOk;
  });
  return status == DbStatus::kOk;
}

bool CExecCtrlDlg::BeginTrans() {
  try {
    transaction_.emplace(connection_);
    return true;
  } catch (const odbc::Error&) {
    ShowMessage(messages::kTransactionNotBegun);
    return false;
  }
}

// Call it only after BeginTrans has answered true, since transaction_ must hold a value. The
// answer says whether the transaction ended as asked, not whether the work succeeded: a rollback
// that goes through gives true.
bool CExecCtrlDlg::EndTrans(bool commit, const std::string& message) {
  bool ended = true;
  try {
    commit ? transaction_->Commit() : transaction_->Rollback();
  } catch (const odbc::Error&) {
    ended = false;
  }
  // A transaction that failed to end holds its locks until it is dropped.
  transaction_.reset();

  ShowMessage(message);
  if (!ended) {
    ShowMessage(commit ? messages::kTransactionNotCommitted : messages::kTransactionNotRolledBack);
  }
  return ended;
}

}  // namespace kiv
