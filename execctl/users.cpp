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

/// The server's UPPER also changes the full-width letters, so the other side of the comparison
/// must.
std::string ToServerCapitals(std::string_view name) {
  constexpr std::string_view kSmallA = "\x82\x81";
  constexpr std::string_view kSmallZ = "\x82\x9A";
  constexpr std::string_view kCapitalA = "\x82\x60";
  std::string capitals = ToCapitals(name);
  for (std::size_t i = 0; i < name.size(); i += CharLength(name, i)) {
    const std::string_view character = name.substr(i, CharLength(name, i));
    if (character >= kSmallA && character <= kSmallZ) {
      capitals[i + 1] = static_cast<char>(character[1] - kSmallA[1] + kCapitalA[1]);
    }
  }
  return capitals;
}

}  // namespace

Outcome CExecCtrlDlg::CheckUser(std::string_view user, std::optional<std::string_view> password,
                                const Edition& edition, std::span<char> storedName) {
  edition_ = edition;
  if (!SetUserName(user)) return Fail(ResultCode::kBadUserName);
  if (password && !SetPassword(*password)) return Fail(ResultCode::kBadPassword);

  std::string filter = "UPPER(sUserNm) = " + SqlLiteral(ToServerCapitals(userName_));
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
