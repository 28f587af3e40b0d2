/*
 * Composes the text for an error code and its site and repeats the box for as long as the answer
 * is Retry. The code is first shifted into the range of its kind of operation, and the shifted
 * number both picks the advice and is printed. The text is composed once, before the first box,
 * and logged after the last.
 */
#include "CMN_FILE/app/error_box.h"

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/app/message_box.h"
#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/paths.h"

namespace kiv {
namespace {

constexpr int kFirstFileOperation = 100;
constexpr int kFileErrorBase = 10000;
constexpr int kFirstSystemOperation = 200;
constexpr int kSystemErrorBase = 20000;
constexpr int kRetryPauseMilliseconds = 500;

// The higher limit is tested first because what reaches it also passes the lower one. Code 5 stays
// 5 for kRead and is advised as existing data, but becomes 10005 for kFileRead and is advised as
// data in use.
int DisplayedNumber(int code, Operation operation) {
  if (static_cast<int>(operation) >= kFirstSystemOperation) return code + kSystemErrorBase;
  return static_cast<int>(operation) >= kFirstFileOperation ? code + kFileErrorBase : code;
}

const char* AdviceFor(int number) {
  // clang-format off
  switch (number) {
    case 4: case 8: case 12: case 43: case 82:
      return messages::kAdviceDeleted;
    case 5:
      return messages::kAdviceAlreadyExists;
    case 84: case 85: case 88: case 93: case 10005: case 10011: case 20032:
      return messages::kAdviceInUse;
    case 21157:
      return messages::kAdviceMissingLibrary;
    case 18: case 10013: case 20039: case 20112:
      return messages::kAdviceDiskFull;
    case 10009:
      return messages::kAdviceDiskDamaged;
    default:
      return messages::kAdviceQuit;
  }
  // clang-format on
}

std::string ComposeText(int code, const ErrorSite& site) {
  const int number = DisplayedNumber(code, site.operation);
  std::string text = std::string(AdviceFor(number)) + "\r\n\r\n";
  const auto addLine = [&](const char* label, std::string_view value) {
    text.append(label).append(value).append("\r\n");
  };
  addLine(messages::kErrorNumberLabel, std::to_string(number));
  addLine(messages::kSourceFileLabel, LastPathComponents(site.source, 2));
  addLine(messages::kSourceLineLabel, std::to_string(site.line));
  if (!Trim(site.dataName).empty()) {
    addLine(messages::kDataNameLabel, LastPathComponents(site.dataName, 1));
  }
  // kOpen is 0 and is printed; only kNone leaves the line out.
  if (site.operation != Operation::kNone) {
    addLine(messages::kOperationLabel, std::to_string(static_cast<int>(site.operation)));
  }
  return text + "\r\n\r\n" + messages::kChooseCancel;
}

}  // namespace

void ShowErrorBox(int code, const ErrorSite& site) {
  if (code == 0) return;
  const std::string text = ComposeText(code, site);
  for (;;) {
    platform::BeepForError();
    // AppMessageBox closes the connection only when it shows a box, so this call covers a display
    // switch that is off. The answer is then OK and the loop ends.
    CloseAppDatabase();
    const platform::BoxAnswer answer = AppMessageBox(
        text, messages::kErrorCaption, platform::kBoxRetryCancel | platform::kBoxIconHand);
    if (answer != platform::BoxAnswer::kRetry) break;
    platform::SleepMilliseconds(kRetryPauseMilliseconds);
    // Keys and clicks queued during the pause could otherwise answer the next box.
    FlushInputMessages(nullptr, Flush::kKeyboardAndMouse);
  }
  GetCommonApp().WriteLogLine(text);
}

}  // namespace kiv
