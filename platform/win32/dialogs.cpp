/*
 * Finds the module that this code is linked into and centres windows on the work area.
 */
#include "platform/win32/dialogs.h"

namespace kiv::platform {

HINSTANCE ThisModule() {
  // Its address lies inside this module, which is how Windows finds the handle. The reference
  // count stays as it is, so nobody has to free the handle.
  static const char kInsideThisModule = 0;
  HMODULE module = nullptr;
  GetModuleHandleExA(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      &kInsideThisModule, &module);
  return module;
}

void CentreOnDesktop(HWND window) {
  RECT desktop{};
  RECT own{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
  GetWindowRect(window, &own);
  SetWindowPos(window, nullptr, (desktop.left + desktop.right - (own.right - own.left)) / 2,
               (desktop.top + desktop.bottom - (own.bottom - own.top)) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kiv::platform
