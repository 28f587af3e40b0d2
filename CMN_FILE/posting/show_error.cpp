/*
 * Turns the code of a failed posting into what the user sees: nothing for outcomes that the import
 * reports itself, the engine's own wording for its own codes, and the general boxes for the rest.
 * Unexpected failures and changed masters are also written to the application log, together with
 * the source place at which they arose.
 */
#include "CMN_FILE/posting/show_error.h"

#include <algorithm>
#include <array>

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/app/message_box.h"
#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/posting/failure.h"
#include "CMN_FILE/posting/master_changes.h"
#include "CMN_FILE/posting/messages.h"
#include "CMN_FILE/text/paths.h"

namespace kiv {
namespace {

namespace texts = posting_messages;

// These share the number range of `error.code` with PostingError, so they are sorted out before
// the switch; otherwise they would fall through to the general boxes.
constexpr std::array kSilentCodes{CallerReported::kNotRegistered, CallerReported::kInvalid,
                                  CallerReported::kEndOfImportFile};

const char* LabelOf(ChangedField field) {
  switch (field) {
    case ChangedField::kInternalCode: return texts::kInternalCode;
    case ChangedField::kUserCode: return texts::kUserCode;
    case ChangedField::kTotalAccount: return texts::kTotalAccount;
    case ChangedField::kBalanceSide: return texts::kBalanceSide;
    case ChangedField::kUsable: return texts::kUsable;
    case ChangedField::kFundsFlag: return texts::kFundsFlag;
    case ChangedField::kFundKind: return texts::kFundKind;
    case ChangedField::kFundSign: return texts::kFundSign;
    case ChangedField::kOwningAccount: return texts::kOwningAccount;
    default: return texts::kOtherField;
  }
}

// Keeps the last two components of the source path, which is enough to tell files of the same name
// apart by their folder.
std::string WithPlace(const char* headline, const CErrorInfo& error) {
  return std::string(headline) + "\r\n\r\n" + messages::kSourceFileLabel +
         std::string(LastPathComponents(error.source, 2)) + "\r\n" + messages::kSourceLineLabel +
         std::to_string(error.line);
}

// For this failure `error.operation` holds a ChangedField and not a database operation. With kNone
// the field line is left out, while a field that LabelOf does not list still gets the general
// label.
std::string DescribeChange(const CErrorInfo& error) {
  const std::string text =
      WithPlace(texts::kMasterChanged, error) + "\r\n" + messages::kDataNameLabel + error.dataName;
  const auto field = static_cast<ChangedField>(error.operation);
  return field == ChangedField::kNone ? text
                                      : text + "\r\n" + texts::kChangedFieldLabel + LabelOf(field);
}

void LogAndShow(const std::string& text) {
  GetCommonApp().WriteLogLine(text);
  ShowInformation(text);
}

}  // namespace

// Database details come before the general error box. The cases for a missing voucher share one
// text, and removal adds the timing note to it.
void ShowPostingError(const CErrorInfo& error, CDbErrorInfo& dbError) {
  using enum PostingError;
  if (std::ranges::count(kSilentCodes, static_cast<CallerReported>(error.code)) != 0) return;
  switch (static_cast<PostingError>(error.code)) {
    case kOutOfMemory: return ShowInformation(messages::kOutOfMemory);
    case kUnexpected: return LogAndShow(WithPlace(texts::kUnexpected, error));
    case kMasterChanged: return LogAndShow(DescribeChange(error));
    case kAlreadyAuthorised: return ShowInformation(texts::kAlreadyAuthorised);
    // A voucher locked by its authorisation is neither shown nor logged here.
    case kLockedByAuthorisation: return;
    case kGoneBeforeAuthorising:
    case kGoneBeforeWithdrawing:
    case kGone: return ShowInformation(texts::kVoucherGone);
    case kGoneBeforeRemoving:
      return ShowInformation(std::string(texts::kVoucherGone) + "\r\n\r\n" + texts::kTimingNote);
    default: dbError.Show(); error.ShowError();
  }
}

}  // namespace kiv
