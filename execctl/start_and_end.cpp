// The connections and transactions around the start and the end of a function.

#include "CMN_FILE/records/master_counters.h"
#include "CMN_FILE/text/format.h"
#include "execctl/connection_scope.h"
#include "execctl/exec_ctrl_dlg.h"
#include "execctl/messages.h"

namespace kiv {
namespace {

constexpr char kIsAddMenuTable[] = "(type = 'U') and (name = 'waddmenu')";

constexpr char kCreateAddMenuTable[] =
    " use  %s "
    " if not exists ( select * from sysobjects where (type = 'U') and (name = 'waddmenu') )"
    " CREATE TABLE [waddmenu] ("
    " \t[siCltNo] [smallint]\tNOT NULL ,"
    " \t[sUserNm] [char] (36)\tNOT NULL ,"
    " \t[sDbNm] [char] (10)\t\tNOT NULL ,"
    " \t[sMenuNm] [char] (30)\tNOT NULL ,"
    " \t[tiExclusive] [tinyint] NOT NULL  "
    " )  ON [PRIMARY] ";

}  // namespace

Outcome CExecCtrlDlg::CheckZevMenu(std::string_view database, std::string_view user, int menuKind,
                                   std::int16_t& clientNumber) {
  const ResultCode code = SetDatabaseAndUser(database, user);
  if (code != ResultCode::kOk) return Fail(code);
  if (!SetMenuKind(menuKind)) return Fail(ResultCode::kBadMenuKind);
  return CheckStart(StartMode::kStandard, clientNumber);
}

Outcome CExecCtrlDlg::CheckAddMenu(std::string_view database, std::string_view user,
                                   std::string_view menuName, bool exclusive,
                                   std::int16_t& clientNumber) {
  const ResultCode code = SetDatabaseAndUser(database, user);
  if (code != ResultCode::kOk) return Fail(code);
  SetAddMenuName(menuName);
  SetExclusive(exclusive);
  return CheckStart(StartMode::kAddOn, clientNumber);
}

Outcome CExecCtrlDlg::CheckStart(StartMode mode, std::int16_t& clientNumber) {
  const bool addOn = mode == StartMode::kAddOn;
  const ConnectionScope scope(connection_);
  if (!ConnectInformationDatabase()) return Fail(ResultCode::kNotConnected);
  if (!(addOn ? EnsureAddMenuTable() : AddMenuTableExists())) return Fail(ResultCode::kFailed);
  if (!BeginTrans()) return Fail(ResultCode::kTransactionNotBegun);

  std::string message;
  const Outcome outcome = CheckAndRegister(message, mode);
  if (outcome == Outcome::kError && message.empty()) {
    Fail(ResultCode::kFailed);
    if (addOn) message = messages::kCallAbandoned;
  }
  if (!EndTrans(outcome != Outcome::kError, message)) return Fail(ResultCode::kTransactionNotEnded);

  if (outcome == Outcome::kRefused) ReportServerWideFunction();
  if (outcome == Outcome::kDone) clientNumber = static_cast<std::int16_t>(clientNumber_);
  return outcome;
}

Outcome CExecCtrlDlg::DeleteZevMenu(std::string_view database, int clientNumber) {
  return DeleteRegistration(StartMode::kStandard, database, clientNumber);
}

Outcome CExecCtrlDlg::DeleteAddMenu(std::string_view database, int clientNumber) {
  return DeleteRegistration(StartMode::kAddOn, database, clientNumber);
}

Outcome CExecCtrlDlg::DeleteRegistration(StartMode mode, std::string_view database,
                                         int clientNumber) {
  if (!SetClientNo(clientNumber)) return Fail(ResultCode::kBadClientNumber);
  if (!SetDbName(database)) return Fail(ResultCode::kBadDatabaseName);
  const ConnectionScope scope(connection_);
  if (!ConnectInformationDatabase()) return Fail(ResultCode::kNotConnected);
  if (!BeginTrans()) return Fail(ResultCode::kTransactionNotBegun);

  if (!(mode == StartMode::kAddOn ? DeleteAddMenuRows() : DeleteClientRows())) {
    EndTrans(false, messages::kCallAbandoned);
    return Fail(ResultCode::kFailed);
  }
  return EndTrans(true, {}) ? Outcome::kDone : Fail(ResultCode::kTransactionNotEnded);
}

bool CExecCtrlDlg::AddMenuTableExists() {
  int count = 0;
  const DbStatus status =
      CountNamedTableRows("sysobjects", count, kIsAddMenuTable, {connection_, &dbError_, &error_});
  hasAddMenuTable_ = count > 0;
  return status == DbStatus::kOk;
}

bool CExecCtrlDlg::EnsureAddMenuTable() {
  if (!AddMenuTableExists()) return false;
  if (hasAddMenuTable_) return true;

  // The table is created on a connection of its own, so that its "use" cannot affect the check.
  CloseDatabaseIfOpen(connection_);
  if (!ConnectInformationDatabase() || !BeginTrans()) return false;
  hasAddMenuTable_ = Execute(Format(kCreateAddMenuTable, edition_.informationDatabase));
  const bool ended = EndTrans(hasAddMenuTable_, {});
  CloseDatabaseIfOpen(connection_);
  return hasAddMenuTable_ && ended && ConnectInformationDatabase();
}

}  // namespace kiv
