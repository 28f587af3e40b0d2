#pragma once

#include <string>

#include "platform/desktop.h"

namespace kiv {

/// Whether a box belongs to the active window, or has no owner and blocks the whole task.
enum class BoxMode { kOwned, kOwnerless };

/// Closes the main connection and shows a box, so that no lock waits for the user. With the display
/// switch off or an empty text it does neither and answers OK. An empty caption is the library's
/// title. Nothing is logged.
platform::BoxAnswer AppMessageBox(const std::string& text, const std::string& caption,
                                  platform::BoxStyle style, BoxMode mode = BoxMode::kOwned);

/// AppMessageBox with the information icon.
inline void ShowInformation(const std::string& text, const std::string& caption = {}) {
  AppMessageBox(text, caption, platform::kBoxIconInformation);
}

enum class Flush { kKeyboardAndMouse, kKeyboard, kNothing };

/// Discards queued input of one window, or of the whole thread when `window` is null.
void FlushInputMessages(void* window, Flush mode);

}  // namespace kiv
