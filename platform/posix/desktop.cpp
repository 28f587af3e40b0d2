/*
 * Serves the desktop calls where there is no window: boxes go to the standard error stream, beeps
 * and input removal do nothing, and the clock and sleep use the system's.
 */
#include "platform/desktop.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "platform/encoding.h"

namespace kiv::platform {

bool HasActiveWindow() { return false; }

/// Nobody is there to click, so the box is printed and gets the answer that ends it.
BoxAnswer ShowBox(const std::string& text, const std::string& caption, BoxStyle style, BoxOwner) {
  std::string printed = Cp932ToUtf8("[" + caption + "]\n" + text + "\n");
  std::erase(printed, '\r');
  std::fputs(printed.c_str(), stderr);
  // Both bits must be set: 0x15 contains 0x5 and gives kCancel, while 0x10 gives kOk.
  return (style & kBoxRetryCancel) == kBoxRetryCancel ? BoxAnswer::kCancel : BoxAnswer::kOk;
}

void BeepForError() {}

void DiscardInput(void*, Input) {}

LocalTime GetLocalTimeWrapper() {
  constexpr int kFirstYear = 1900;
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // The C library counts years from 1900 and months from 0.
  return {parts.tm_year + kFirstYear,
          parts.tm_mon + 1,
          parts.tm_mday,
          parts.tm_hour,
          parts.tm_min,
          parts.tm_sec};
}

void SleepMilliseconds(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace kiv::platform
