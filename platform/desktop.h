#pragma once

#include <string>

// The user's side of the machine: boxes, sound and the clock. It is linked as one object, so that
// a test program can link its own in its place.
namespace kiv::platform {

/// Message-box styles, with the values that Windows gives them.
using BoxStyle = unsigned;
inline constexpr BoxStyle kBoxRetryCancel = 0x5;
inline constexpr BoxStyle kBoxIconHand = 0x10;
inline constexpr BoxStyle kBoxIconExclamation = 0x30;
inline constexpr BoxStyle kBoxIconInformation = 0x40;
inline constexpr BoxStyle kBoxSystemModal = 0x1000;
inline constexpr BoxStyle kBoxTaskModal = 0x2000;

enum class BoxAnswer { kOk = 1, kCancel = 2, kRetry = 4 };
enum class BoxOwner { kNone, kActiveWindow };

bool HasActiveWindow();
BoxAnswer ShowBox(const std::string& text, const std::string& caption, BoxStyle style,
                  BoxOwner owner);
void BeepForError();

enum class Input { kKeyboard, kMouse };

/// Removes queued input of one window, or of the whole thread when `window` is null.
void DiscardInput(void* window, Input input);

struct LocalTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

LocalTime GetLocalTimeWrapper();
void SleepMilliseconds(int milliseconds);

}  // namespace kiv::platform
