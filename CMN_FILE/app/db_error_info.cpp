/*
 * Turns driver exceptions and memory shortage into a DbStatus and keeps their texts in a record
 * until Show. GuardDbOperation reaches the two DbErrorFrom functions from its handlers; both
 * accept a null record and then only return a status. Show empties the record, so one failure is
 * reported once.
 */
#include "CMN_FILE/app/db_error_info.h"

#include <utility>

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/app/messages.h"
#include "platform/desktop.h"

namespace kiv {
namespace {

DbStatus StatusOf(int returnCode) {
  switch (returnCode) {
    case odbc::Error::kInvalidHandle: return DbStatus::kNotConnected;
    case odbc::Error::kFailed: return DbStatus::kFailed;
    case odbc::Error::kNoRowAffected: return DbStatus::kOk;
    default: return static_cast<DbStatus>(returnCode);
  }
}

std::string Paragraph(const std::string& text) { return text.empty() ? text : text + "\r\n\r\n"; }

}  // namespace

void CDbErrorInfo::Set(DbStatus newStatus, const std::string& first, const std::string& second) {
  status = newStatus;
  if (!first.empty()) firstMessage = first;
  if (!second.empty()) secondMessage = second;
}

void CDbErrorInfo::Show() {
  // The record is emptied before the box opens, because the box's message loop can bring the host
  // back in while the old failure is still on the screen.
  const CDbErrorInfo shown = std::exchange(*this, {});
  if (shown.status == DbStatus::kOk) return;
  const std::string text =
      Paragraph(shown.firstMessage) + Paragraph(shown.secondMessage) + shown.thirdMessage;
  const CCommonApp& app = GetCommonApp();
  if (app.displaySwitch) {
    // ShowBox is called directly here, so the closing that AppMessageBox would do has to come
    // first.
    CloseAppDatabase();
    platform::ShowBox(text, messages::kDatabaseErrorCaption, platform::kBoxIconExclamation,
                      platform::BoxOwner::kActiveWindow);
  }
  app.WriteLogLine(text);
}

DbStatus ConvertDBException(const odbc::Error& error, CDbErrorInfo& record) {
  record.Set(StatusOf(error.returnCode), error.message, error.state);
  return record.status;
}

DbStatus DbErrorFromDBException(const odbc::Error& error, CDbErrorInfo* record) {
  if (record == nullptr) return StatusOf(error.returnCode);
  // With 101 recorded, a new 100 is dropped and 101 is returned.
  return record->status != DbStatus::kOk ? record->status : ConvertDBException(error, *record);
}

DbStatus DbErrorFromMemoryException(CDbErrorInfo* record) {
  if (record != nullptr) {
    record->status = DbStatus::kOutOfMemory;
    record->AppendMessage(messages::kDatabaseOutOfMemory);
  }
  return DbStatus::kOutOfMemory;
}

}  // namespace kiv
