// Writes and deletes the rows that stand for a running function.

#include "CMN_FILE/text/format.h"
#include "execctl/control_tables.h"
#include "execctl/exec_ctrl_dlg.h"
#include "execctl/messages.h"

namespace kiv {
namespace {

constexpr int kAddOnNumberAttempts = 10;

/// Finds the smallest client number from 1 on that none of the selected rows has.
template <typename Set>
bool FindFreeNumber(CCommonDatabase& connection, std::string_view filter, int& number,
                    CDbErrorInfo* dbError) {
  Locking<Set> set(connection);
  std::vector<typename Set::Record> rows;
  DbStatus status = set.OpenWhere(filter, "siCltNo ASC", dbError);
  if (status == DbStatus::kOk) status = ReadRemainingRows(set, rows, dbError);
  number = 1;
  for (const auto& row : rows) {
    if (row.siCltNo == number) ++number;
  }
  return IsOpened(status);
}

}  // namespace

bool CExecCtrlDlg::AllocClientNo() {
  const std::string filter =
      Format("iMenuID = %d OR iMenuID = %d ", menu::kBaseRow, menu::kConversion);
  return FindFreeNumber<CWCltMenu>(connection_, filter, clientNumber_, &dbError_);
}

bool CExecCtrlDlg::AllocAddMenuClientNo() {
  return FindFreeNumber<CWAddMenu>(connection_, {}, clientNumber_, &dbError_);
}

bool CExecCtrlDlg::RegisterClientMenu() {
  if (!AllocClientNo()) return false;
  Locking<CWCltMenu> clients(connection_);
  for (const std::int32_t id : {menu::kBaseRow, start_.id}) {
    const DbStatus found = clients.OpenWhere(
        Format("siCltNo = %d AND iMenuID = %d", clientNumber_, id), {}, &dbError_);
    if (!IsOpened(found)) return false;

    CltMenuRecord row = clients.GetRecordStruct();
    const bool isNew = found == DbStatus::kNoRow;
    if (isNew) {
      row.siCltNo = static_cast<std::uint16_t>(clientNumber_);
      row.iMenuID = id;
      row.sUserNm = userName_;
    }
    row.sDbNm = databaseName_;
    clients.SetRecordStruct(row);
    const DbStatus written = isNew ? clients.InsertRow(&dbError_) : clients.UpdateRow(&dbError_);
    if (written != DbStatus::kOk) return false;
  }
  return true;
}

bool CExecCtrlDlg::RegisterAddMenu(std::string& message) {
  Locking<CWAddMenu> addOns(connection_);
  for (int attempt = 0; attempt < kAddOnNumberAttempts; ++attempt) {
    if (!AllocAddMenuClientNo()) return false;
    const DbStatus found = addOns.OpenWhere(Format("siCltNo = %d", clientNumber_), {}, &dbError_);
    if (found == DbStatus::kOk) continue;
    if (found != DbStatus::kNoRow) return false;

    AddMenuRecord row;
    row.siCltNo = static_cast<std::uint16_t>(clientNumber_);
    row.sUserNm = userName_;
    row.sDbNm = databaseName_;
    row.sMenuNm = caption_;
    row.tiExclusive = start_.allAddOnsBlock;
    addOns.SetRecordStruct(row);
    return addOns.InsertRow(&dbError_) == DbStatus::kOk;
  }
  message = messages::kNoClientNumber;
  return false;
}

bool CExecCtrlDlg::DeleteClientRows() {
  return Execute(Format("delete wclientmenu where siCltNo = %d", clientNumber_));
}

bool CExecCtrlDlg::DeleteAddMenuRows() {
  return Execute(
      Format("if exists ( select * from sysobjects where (type = 'U') and (name = 'waddmenu') )"
             " delete waddmenu where siCltNo = %d",
             clientNumber_));
}

}  // namespace kiv
