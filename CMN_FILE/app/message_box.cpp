/*
 * Shows a box for the application object and discards queued input. A suppressed box answers OK,
 * so a caller that loops on Retry stops.
 */
#include "CMN_FILE/app/message_box.h"

#include "CMN_FILE/app/common_app.h"

namespace kiv {

platform::BoxAnswer AppMessageBox(const std::string& text, const std::string& caption,
                                  platform::BoxStyle style, BoxMode mode) {
  const CCommonApp& app = GetCommonApp();
  if (!app.displaySwitch || text.empty()) return platform::BoxAnswer::kOk;
  CloseAppDatabase();

  platform::BoxOwner owner = platform::BoxOwner::kNone;
  // Without an active window there is no owner to block, so the box becomes system modal whatever
  // the mode asks for.
  if (!platform::HasActiveWindow()) {
    style |= platform::kBoxSystemModal;
  } else if (mode == BoxMode::kOwnerless) {
    style |= platform::kBoxTaskModal;
  } else {
    owner = platform::BoxOwner::kActiveWindow;
  }
  return platform::ShowBox(text, caption.empty() ? app.title : caption, style, owner);
}

void FlushInputMessages(void* window, Flush mode) {
  if (mode != Flush::kNothing) platform::DiscardInput(window, platform::Input::kKeyboard);
  if (mode == Flush::kKeyboardAndMouse) platform::DiscardInput(window, platform::Input::kMouse);
}

}  // namespace kiv
