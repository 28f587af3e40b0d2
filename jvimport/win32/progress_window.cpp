#include "jvimport/progress_window.h"

#include <windows.h>

#include "CMN_FILE/app/common_app.h"
#include "jvimport/win32/resource.h"
#include "platform/win32/dialogs.h"

namespace kiv::jvimport {
namespace {

/// A press that began elsewhere must not count, although the button has captured the mouse.
bool IsStrayPress(const MSG& message, const RECT& button) {
  const POINT at = message.pt;
  return message.message == WM_LBUTTONDOWN &&
         !(button.left < at.x && at.x < button.right && button.top < at.y && at.y < button.bottom);
}

bool IsIgnoredInput(UINT message) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDBLCLK: return true;
    default: return message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR;
  }
}

}  // namespace

struct CImportProgressDlg::Window {
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      reinterpret_cast<Window*>(lParam)->OnInitDialog(dialog);
    } else if (message == WM_COMMAND && wParam == MAKEWPARAM(IDC_ABORT, BN_CLICKED)) {
      reinterpret_cast<Window*>(GetWindowLongPtrA(dialog, DWLP_USER))->aborted = true;
    } else if (message == WM_DESTROY) {
      ReleaseCapture();
    }
    return FALSE;
  }

  void OnInitDialog(HWND dialog) const {
    platform::CentreOnDesktop(dialog);
    SetWindowTextA(dialog, caption.c_str());
    SetDlgItemTextA(dialog, IDC_STATUS, "");
    SetDlgItemTextA(dialog, IDC_WAITING, waitingText.c_str());
    SetDlgItemTextA(dialog, IDC_COUNTER, "");
    SetDlgItemTextA(dialog, IDC_ABORT, buttonText.c_str());
    // With the focus on a hidden control, no key can press the abort button.
    SetFocus(GetDlgItem(dialog, IDC_FOCUS_HOLDER));
    SetCapture(GetDlgItem(dialog, IDC_ABORT));
  }

  std::string caption;
  std::string waitingText;
  std::string buttonText;
  HWND handle = nullptr;  ///< Null where there is no desktop; the import then runs unseen.
  bool aborted = false;
};

CImportProgressDlg::CImportProgressDlg(const std::string& caption, const std::string& waitingText,
                                       const std::string& buttonText)
    : window_(std::make_unique<Window>(
          Window{caption.empty() ? GetCommonApp().title : caption, waitingText, buttonText})) {
  window_->handle =
      CreateDialogParamA(platform::ThisModule(), MAKEINTRESOURCEA(IDD_PROGRESS), nullptr,
                         Window::Procedure, reinterpret_cast<LPARAM>(window_.get()));
}

CImportProgressDlg::~CImportProgressDlg() {
  if (window_->handle != nullptr) DestroyWindow(window_->handle);
}

void CImportProgressDlg::ShowStatus(const std::string& text) {
  SetDlgItemTextA(window_->handle, IDC_STATUS, text.c_str());
}

// Everything but painting and the abort button's own messages is thrown away, so that the host
// cannot be entered in the middle of an import.
bool CImportProgressDlg::ShowCounterAndPoll() {
  if (window_->handle == nullptr) return true;
  SetDlgItemInt(window_->handle, IDC_COUNTER, counter_, FALSE);
  HWND button = GetDlgItem(window_->handle, IDC_ABORT);
  RECT buttonArea{};
  GetWindowRect(button, &buttonArea);
  UpdateWindow(window_->handle);

  MSG message;
  while (!window_->aborted && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (IsIgnoredInput(message.message) || IsStrayPress(message, buttonArea)) continue;
    if (message.hwnd == button || message.message == WM_PAINT) DispatchMessageA(&message);
  }
  return !window_->aborted;
}

}  // namespace kiv::jvimport
