// Checks the host's arguments and takes them into the request.

#include "CMN_FILE/app/db_context.h"
#include "CMN_FILE/app/user_name.h"
#include "CMN_FILE/records/master_readers.h"
#include "execctl/connection_scope.h"
#include "execctl/exec_ctrl_dlg.h"
#include "execctl/messages.h"
#include "execctl/password.h"
#include "execctl/text_utilities.h"

namespace kiv {
namespace {

constexpr std::size_t kLongestDatabaseName = 9;
constexpr std::size_t kEditionLetter = 2;

std::optional<Edition> EditionOf(std::string_view database) {
  if (database.size() <= kEditionLetter) return std::nullopt;
  for (const Edition& edition : {kNetworkEdition, kSingleMachineEdition}) {
    if (database[kEditionLetter] == edition.companyPrefix[kEditionLetter]) return edition;
  }
  return std::nullopt;
}

DbStatus ReadItemLabel(ItemLabel label, ItemLabels& labels, const ReadContext& context) {
  NininmRecord record;
  const DbStatus status = GetNininmRecord(label, record, context);
  labels[label] = TrimRight(record.sNiniNm.view());
  return status;
}

bool ReadItemLabels(ItemLabels& labels, CCommonDatabase& company, CDbErrorInfo& dbError,
                    CErrorInfo& error) {
  const ReadContext context{company, &dbError, &error};
  if (ReadItemLabel(ItemLabel::kSite, labels, context) != DbStatus::kOk) return false;
  // No function that can be started here is named after the work type, so a start does without
  // its row and says nothing, where a box would tell the user that the start has been stopped. A
  // read that fails otherwise is reported as before.
  CErrorInfo workTypeError;
  const DbStatus workType =
      ReadItemLabel(ItemLabel::kWorkType, labels, {company, &dbError, &workTypeError});
  if (workType != DbStatus::kNoRow && workTypeError.HasError()) {
    error.SetError(workTypeError.code, workTypeError.Site());
  }
  return ReadItemLabel(ItemLabel::kVendor, labels, context) == DbStatus::kOk;
}

}  // namespace

ResultCode CExecCtrlDlg::SetDatabaseAndUser(std::string_view database, std::string_view user) {
  if (!SetDbName(database)) return ResultCode::kBadDatabaseName;
  if (!LoadItemLabels()) return ResultCode::kFailed;
  return SetUserName(user) ? ResultCode::kOk : ResultCode::kBadUserName;
}

bool CExecCtrlDlg::SetDbName(std::string_view name) {
  const std::optional<Edition> edition = EditionOf(name);
  if (name.size() > kLongestDatabaseName || !edition) return Reject(messages::kBadDatabaseName);
  edition_ = *edition;
  databaseName_ = TrimRightPad(name, decltype(CltMenuRecord::sDbNm)::kWidth);
  return true;
}

bool CExecCtrlDlg::SetUserName(std::string_view name) {
  if (name.size() > kUserNameWidth) return Reject(messages::kUserNameTooLong);
  userName_ = Trim(name);
  const char* refusal = CompleteUserName(userName_, edition_.dataSource);
  return refusal == nullptr || Reject(refusal);
}

bool CExecCtrlDlg::SetPassword(std::string_view password) {
  if (password.size() > kPasswordWidth) return Reject(messages::kBadPassword);
  scrambledPassword_ = ScramblePassword(Trim(password));
  return true;
}

bool CExecCtrlDlg::SetClientNo(int number) {
  if (number < 1) return Reject(messages::kBadClientNumber);
  clientNumber_ = number;
  return true;
}

bool CExecCtrlDlg::SetMenuKind(int kind) {
  const std::optional<MenuStart> start = FindStandardStart(kind);
  if (!start) return Reject(messages::kBadMenuKind);
  start_ = *start;
  caption_ = GetMenuName(start_.id);
  return true;
}

void CExecCtrlDlg::SetAddMenuName(std::string_view name) {
  caption_ = CutStringAtBytes(name, decltype(AddMenuRecord::sMenuNm)::kWidth);
}

void CExecCtrlDlg::SetExclusive(bool exclusive) {
  start_ = exclusive ? kExclusiveAddOnStart : kSharedAddOnStart;
}

bool CExecCtrlDlg::LoadItemLabels() {
  CCommonDatabase& company = app_.mainConnection;
  const ConnectionScope scope(company);
  const bool loaded = CDbContext(BoxMode::kOwned)
                          .Connect(company, edition_.dataSource, TrimRightCopy(databaseName_)) &&
                      ReadItemLabels(labels_, company, dbError_, error_);
  // Not before the last read, because a box closes the connection.
  ShowMessage();
  return loaded;
}

}  // namespace kiv
