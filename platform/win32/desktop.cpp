/*
 * Wraps the Win32 calls for message boxes, beeps, pending input, local time and pauses behind
 * plain types.
 */
#include "platform/desktop.h"

#include <windows.h>

namespace kiv::platform {
namespace {

constexpr UINT kLastKeyMessage = 0x108;
constexpr UINT kLastMouseMessage = WM_MBUTTONDBLCLK;

// ShowBox passes a BoxStyle to MessageBoxA unconverted, so these flags must have the values that
// Windows gives them.
static_assert(kBoxRetryCancel == MB_RETRYCANCEL && kBoxIconHand == MB_ICONHAND &&
              kBoxIconExclamation == MB_ICONEXCLAMATION &&
              kBoxIconInformation == MB_ICONINFORMATION && kBoxSystemModal == MB_SYSTEMMODAL &&
              kBoxTaskModal == MB_TASKMODAL);

}  // namespace

bool HasActiveWindow() { return GetActiveWindow() != nullptr; }

BoxAnswer ShowBox(const std::string& text, const std::string& caption, BoxStyle style,
                  BoxOwner owner) {
  HWND window = owner == BoxOwner::kActiveWindow ? GetActiveWindow() : nullptr;
  switch (MessageBoxA(window, text.c_str(), caption.c_str(), style)) {
    case IDOK: return BoxAnswer::kOk;
    case IDRETRY: return BoxAnswer::kRetry;
    // Takes in IDCANCEL and also 0, which MessageBoxA returns when it could not show the box.
    default: return BoxAnswer::kCancel;
  }
}

void BeepForError() { MessageBeep(MB_ICONHAND); }

void DiscardInput(void* window, Input input) {
  const bool keys = input == Input::kKeyboard;
  MSG message;
  while (PeekMessageA(&message, static_cast<HWND>(window), keys ? WM_KEYFIRST : WM_MOUSEFIRST,
                      keys ? kLastKeyMessage : kLastMouseMessage, PM_REMOVE)) {
    // Windows hands out a quit request whatever the filter, and the host must still get it.
    if (message.message == WM_QUIT) {
      // The peek has removed the quit message, so it is posted again with its exit code. Without
      // the return, the loop would fetch and post it for ever.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
  }
}

LocalTime GetLocalTimeWrapper() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

void SleepMilliseconds(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

}  // namespace kiv::platform
