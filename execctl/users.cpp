// Looks a user, and with it a password, up in the system-information database.

#include "CMN_FILE/app/db_context.h"
#include "CMN_FILE/app/user_name.h"
#include "CMN_FILE/db/sql_text.h"
#include "execctl/connection_scope.h"
#include "execctl/exec_ctrl_dlg.h"
#include "execctl/text_utilities.h"

namespace kiv {
namespace {

constexpr ErrorSite kUsersSite{kMenuCheckSource, 2923, "WUSERS"};

}  // namespace

Outcome CExecCtrlDlg::CheckUser(std::string_view user, std::optional<std::string_view> password,
                                const Edition& edition, std::span<char> storedName) {
  edition_ = edition;
  if (!SetUserName(user)) return Fail(ResultCode::kBadUserName);
  if (password && !SetPassword(*password)) return Fail(ResultCode::kBadPassword);

  // The server capitalises both sides, because only it knows which of its letters have capitals.
  std::string filter = "UPPER(sUserNm) = UPPER(" + SqlLiteral(userName_) + ")";
  std::vector<odbc::Value> parameters;
  if (password) {
    filter += " AND sUserPwd = ?";
    parameters.push_back({odbc::SqlType::kText, scrambledPassword_});
  }

  UsersRecord row;
  const Outcome outcome = FindUser(row, filter, parameters);
  if (outcome == Outcome::kDone) {
    CopyToBuffer(TrimRight(CutAtCharBoundary(row.sUserNm.view(), kUserNameWidth)), storedName);
  }
  return outcome;
}

Outcome CExecCtrlDlg::FindUser(UsersRecord& user, const std::string& filter,
                               std::span<const odbc::Value> parameters) {
  const ConnectionScope scope(connection_);
  if (!ConnectInformationDatabase()) return Fail(ResultCode::kNotConnected);
  CWUsers users(connection_);
  users.Prepare(OpenOptions::kReadOnly, OpenType::kSnapshot, LockHint::kNoLock);
  const DbStatus status = users.OpenWhere(filter, {}, &dbError_, parameters);
  if (!CheckOpen(status, kUsersSite)) {
    // A server can quote a parameter in its message.
    HidePassword(dbError_.firstMessage, std::string(Trim(scrambledPassword_)));
    return Outcome::kError;
  }
  user = users.GetRecordStruct();
  return status == DbStatus::kOk ? Outcome::kDone : Outcome::kRefused;
}

}  // namespace kiv
