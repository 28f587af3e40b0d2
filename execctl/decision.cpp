// Decides whether a function may start. The control tables stay locked from the first statement to
// the end of the transaction, so machines decide one after the other.

#include "CMN_FILE/db/sql_text.h"
#include "CMN_FILE/records/prt_menu.h"
#include "CMN_FILE/text/format.h"
#include "execctl/control_tables.h"
#include "execctl/exec_ctrl_dlg.h"
#include "execctl/messages.h"

namespace kiv {
namespace {

constexpr ErrorSite kClientLockSite{kMenuCheckSource, 1132, "wclientmenu"};
constexpr ErrorSite kPairLockSite{kMenuCheckSource, 1139, "wprotectmenu"};
constexpr ErrorSite kRightsSite{kMenuCheckSource, 1188, "wclientmenu"};
constexpr ErrorSite kDataAreaSite{kMenuCheckSource, 1259, "wclientmenu"};
constexpr ErrorSite kPairsSite{kMenuCheckSource, 1356, "wclientmenu,wprotectmenu"};
constexpr ErrorSite kNextPairSite{kMenuCheckSource, 1434, "wclientmenu", Operation::kNextRow};

constexpr char kClients[] = "[dbo].[wclientmenu] A (TABLOCKX)";
constexpr char kClientsAndPairs[] =
    "[dbo].[wclientmenu] A (TABLOCKX), [dbo].[wprotectmenu] B (TABLOCKX)";
constexpr char kClientOrder[] = "A.sUserNm , A.siCltNo , A.iMenuID";
constexpr char kAddOnOrder[] = "sUserNm , siCltNo , sMenuNm";

}  // namespace

// Registers the start only if nothing blocks it. Checking and registering share the same locks, so
// no other machine can register between the two. All blocking functions are collected before the
// answer, so that one refusal can list them together; they stay in blockingRows_ for DoModal.
Outcome CExecCtrlDlg::CheckAndRegister(std::string& message, StartMode mode) {
  if (!LockTables()) return Outcome::kError;
  if (const Outcome found = FindServerWideFunction(message); found != Outcome::kDone) return found;
  if (!CollectClientMenus() || !CollectAddMenus()) return Outcome::kError;
  if (!blockingRows_.empty()) return Outcome::kBlocked;
  const bool registered =
      mode == StartMode::kAddOn ? RegisterAddMenu(message) : RegisterClientMenu();
  return registered ? Outcome::kDone : Outcome::kError;
}

// The record sets are temporaries. Opening one takes the table lock, and the lock outlives the
// object because it belongs to the transaction.
bool CExecCtrlDlg::LockTables() {
  // Every machine locks in this order, so none can deadlock another.
  if (!CheckOpen(Locking<CWCltMenu>(connection_).OpenInsertOnly(&dbError_), kClientLockSite) ||
      !CheckOpen(Locking<CWPrtMenu>(connection_).OpenInsertOnly(&dbError_), kPairLockSite)) {
    return false;
  }
  // The very first add-on may have created the table and started while we waited for the locks.
  if (!hasAddMenuTable_ && !AddMenuTableExists()) return false;
  // Without an add-on table there is nothing to lock. A failed open leaves its details in dbError_
  // alone, as no ErrorSite is recorded for it.
  return !hasAddMenuTable_ || IsOpened(Locking<CWAddMenu>(connection_).OpenInsertOnly(&dbError_));
}

/// Rights registrations and the data-area change block every start on every database.
Outcome CExecCtrlDlg::FindServerWideFunction(std::string& message) {
  // Searched in this order, and the first hit ends the search: if rights are being registered
  // while the data area is changed, the message names the rights.
  const struct {
    std::string filter;
    ErrorSite site;
    std::string message;
  } searches[] = {
      {Format("iMenuID BETWEEN %d AND %d ", menu::kUserRights, menu::kCompanyRights), kRightsSite,
       messages::kRightsBeingRegistered},
      {Format(" iMenuID = %d ", menu::kDataAreaChange), kDataAreaSite,
       Format(messages::kFunctionSelectedElsewhere, GetMenuName(menu::kDataAreaChange).c_str())},
  };

  Locking<CWCltMenu> clients(connection_);
  clients.SetTableList(kClients);
  for (const auto& search : searches) {
    const DbStatus status = clients.OpenWhere(search.filter, kClientOrder, &dbError_);
    if (!CheckOpen(status, search.site)) return Outcome::kError;
    if (status == DbStatus::kNoRow) continue;
    // The row is kept in blockingRows_ here too, but the answer is kRefused and not kBlocked, so
    // Finish does not call DoModal for it.
    AddClientMenuRow(clients.GetRecordStruct());
    message = search.message;
    return Outcome::kRefused;
  }
  return Outcome::kDone;
}

// A function blocks through its pair in wprotectmenu. For a start with id 20, a pair with
// iExecMenuID 30 and iProtectMenuID 20 makes each running function 30 on the same database a
// blocking one.
bool CExecCtrlDlg::CollectClientMenus() {
  Locking<CWCltMenu> clients(connection_);
  clients.SetTableList(kClientsAndPairs);
  const std::string filter =
      Format("A.iMenuID = B.iExecMenuID AND B.iProtectMenuID = %d AND A.sDbNm = %s", start_.id,
             SqlLiteral(databaseName_).c_str());
  DbStatus status = clients.OpenWhere(filter, kClientOrder, &dbError_);
  // No row means that nothing blocks, and CheckOpen answers true for it; only a failed open is
  // recorded and answers false.
  if (status != DbStatus::kOk) return CheckOpen(status, kPairsSite);

  std::vector<CltMenuRecord> rows;
  status = ReadRemainingRows(clients, rows, &dbError_);
  if (status != DbStatus::kOk) {
    error_.SetError(status, kNextPairSite);
    return false;
  }
  // The sort order puts rows of one user and client side by side, so comparing neighbours is
  // enough. If client 5 has kBaseRow, kCompanySelection and kCompanyCreation in that order, the
  // first gives way to the second and the second to the third, and only the creation is listed.
  // The last row has no successor and is kept.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i + 1 == rows.size() || !IsReplacedBy(rows[i], rows[i + 1])) AddClientMenuRow(rows[i]);
  }
  return true;
}

bool CExecCtrlDlg::CollectAddMenus() {
  if (!hasAddMenuTable_) return true;
  Locking<CWAddMenu> addOns(connection_);
  std::string filter = "sDbNm = " + SqlLiteral(databaseName_);
  // An exclusive add-on on this database blocks every start there; the others block only a start
  // that has allAddOnsBlock set.
  if (!start_.allAddOnsBlock) filter += " AND tiExclusive = 1";

  std::vector<AddMenuRecord> rows;
  DbStatus status = addOns.OpenWhere(filter, kAddOnOrder, &dbError_);
  if (status == DbStatus::kOk) status = ReadRemainingRows(addOns, rows, &dbError_);
  // After a failed read the rows so far are still added, but the false answer makes
  // CheckAndRegister return kError before it looks at them.
  for (const AddMenuRecord& row : rows) AddAddMenuRow(row);
  return IsOpened(status);
}

// This row holds only a menu id, so the name is looked up; an add-on's row brings its own in
// sMenuNm.
void CExecCtrlDlg::AddClientMenuRow(const CltMenuRecord& row) {
  blockingRows_.push_back(
      {row.siCltNo, row.sUserNm.str(), GetMenuName(row.iMenuID), TrimRightCopy(row.sDbNm.view())});
}

void CExecCtrlDlg::AddAddMenuRow(const AddMenuRecord& row) {
  blockingRows_.push_back({row.siCltNo, TrimRightCopy(row.sUserNm.view()),
                           TrimRightCopy(row.sMenuNm.view()), TrimRightCopy(row.sDbNm.view())});
}

}  // namespace kiv
