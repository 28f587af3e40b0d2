// Tells the host and the user what blocks a start, after the transaction has ended.

#include "CMN_FILE/records/master_counters.h"
#include "CMN_FILE/records/prt_info.h"
#include "execctl/call_files.h"
#include "execctl/connection_scope.h"
#include "execctl/exec_ctrl_dlg.h"
#include "execctl/messages.h"

namespace kiv {

Outcome CExecCtrlDlg::DoModal() {
  if (!LoadUserNameFormat()) return Outcome::kError;
  WriteLimitFile();
  if (!app_.displaySwitch) return Outcome::kRefused;
  const bool shown = ShowListWindow(FormatList(caption_, blockingRows_, userNameFormat_));
  return shown ? Outcome::kRefused : Outcome::kError;
}

/// Without the count the record's layout is unknown and it is left out, but the refusal stands.
void CExecCtrlDlg::ReportServerWideFunction() {
  if (app_.limitFile.IsReserved() && ConnectInformationDatabase() && CountUsers()) WriteLimitFile();
}

void CExecCtrlDlg::WriteLimitFile() const {
  for (const BlockingRow& row : blockingRows_) {
    WriteLimitFileLine(FormatLimitRecord(row, userNameFormat_));
  }
}

bool CExecCtrlDlg::LoadUserNameFormat() {
  const ConnectionScope scope(connection_);
  if (!ConnectInformationDatabase()) {
    Fail(ResultCode::kNotConnected);
    return false;
  }
  if (!CountUsers()) return false;
  if (userNameFormat_.usersRegistered) ReadDisplayForm();
  return true;
}

bool CExecCtrlDlg::CountUsers() {
  int count = 0;
  const bool counted = CountUsersRows(count, {}, {connection_, &dbError_, &error_});
  userNameFormat_.usersRegistered = count > 0;
  return counted;
}

void CExecCtrlDlg::ReadDisplayForm() {
  CWPrtInfo settings(connection_);
  settings.Prepare(OpenOptions::kReadOnly, OpenType::kSnapshot, LockHint::kNoLock);
  if (settings.OpenAll(&dbError_) == DbStatus::kNoRow) ShowMessage(messages::kNoUserNameFormat);
  userNameFormat_.displayForm = settings.GetRecordStruct().tiUserNameHyj != 0;
}

}  // namespace kiv
