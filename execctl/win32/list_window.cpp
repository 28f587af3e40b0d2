/*
 * Shows a modal dialog with an explanation and a list, and reports whether it could be prepared
 * and was closed normally. ShowListWindow passes the address of a ListDialog on its stack to
 * Windows; Procedure stores it in the window's user data on WM_INITDIALOG and sends that message
 * and the later ones to Handle. A failure or an exception ends the dialog with a code that
 * ShowListWindow turns into false.
 */
#include "execctl/list_window.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "execctl/win32/my_list_ctrl.h"
#include "execctl/win32/resource.h"
#include "platform/win32/dialogs.h"

namespace kiv {
namespace {

constexpr INT_PTR kNotPrepared = 10;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Minimising gives a client height of 0, which would put the list's bottom edge above its top, so
// OnSize lays out for at least this height.
constexpr LONG kLeastClientPixels = 100;

// In dialog units.
constexpr int kCharacterWidth = 4;
constexpr SIZE kMinimumSize{329, 147};
constexpr RECT kListPlacement{7, 37, 319, 28};     ///< The bottom counts from the lower edge.
constexpr RECT kButtonPlacement{269, 21, 319, 7};  ///< The top and the bottom do.

/// Dialog IDD_EXEC_CTRL while it is open.
class ListDialog {
 public:
  explicit ListDialog(const ListContent& content) : content_(content) {}

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void OnInitDialog();
  bool SetupColumns();
  bool FillList();
  void OnSize(LONG clientHeight) const;
  void OnGetMinMaxInfo(MINMAXINFO& limits) const;
  RECT ToPixels(RECT dialogUnits) const;
  void Place(int control, const RECT& pixels) const;

  const ListContent& content_;
  HWND window_ = nullptr;
  CMyListCtrl list_;
};

INT_PTR CALLBACK ListDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrA(window, GWLP_USERDATA, lParam);
  // Null for the messages that come before WM_INITDIALOG, so the size is not yet limited.
  auto* dialog = reinterpret_cast<ListDialog*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (dialog == nullptr) return FALSE;
  dialog->window_ = window;
  try {
    return dialog->Handle(message, wParam, lParam);
  } catch (...) {
    // An exception cannot pass through the frames of Windows.
    EndDialog(window, kNotPrepared);
    return TRUE;
  }
}

bool ListDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: OnInitDialog(); return true;
    case WM_SIZE: OnSize(HIWORD(lParam)); return true;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return true;
    case WM_DRAWITEM: list_.DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); return true;
    case WM_COMMAND:
      // The dialog manager sends IDCANCEL for Esc and for the close box too.
      if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL) return false;
      EndDialog(window_, LOWORD(wParam));
      return true;
    default: return false;
  }
}

void ListDialog::OnInitDialog() {
  // Attach comes first, because the other steps send their messages to the window that it stores.
  if (!list_.Attach(GetDlgItem(window_, IDC_BLOCKING_LIST)) || !SetupColumns() || !FillList()) {
    EndDialog(window_, kNotPrepared);
    return;
  }
  SetDlgItemTextA(window_, IDC_EXPLANATION, content_.explanation.c_str());
  list_.SetFullRowSel(true);
}

bool ListDialog::SetupColumns() {
  for (const ListColumn& column : content_.columns) {
    // A horizontal dialog unit is a quarter of the font's average character width, so a column of
    // 10 characters takes 40 units.
    const LONG width = ToPixels({0, 0, column.characters * kCharacterWidth, 0}).right;
    if (!list_.AppendColumn(column.heading, width)) return false;
  }
  return list_.SetColours(kBlack, kWhite);
}

bool ListDialog::FillList() {
  return std::ranges::all_of(
      content_.rows, [&](const ListRow& row) { return list_.AppendRow(row.client, row.menuName); });
}

// Both controls hang from the lower edge. In dialog units the list ends 28 above it and the button
// runs from 21 to 7 above it, so the button is 14 high and 7 below the list.
void ListDialog::OnSize(LONG clientHeight) const {
  const LONG height = std::max(clientHeight, kLeastClientPixels);
  const RECT list = ToPixels(kListPlacement);
  Place(IDC_BLOCKING_LIST, {list.left, list.top, list.right, height - list.bottom});
  const RECT button = ToPixels(kButtonPlacement);
  Place(IDOK, {button.left, height - button.top, button.right, height - button.bottom});
}

void ListDialog::OnGetMinMaxInfo(MINMAXINFO& limits) const {
  const RECT least = ToPixels({0, 0, kMinimumSize.cx, kMinimumSize.cy});
  limits.ptMinTrackSize = {least.right, least.bottom};
  // The largest width equals the smallest, so the user can change only the height, and OnSize need
  // not look at the width.
  limits.ptMaxTrackSize.x = least.right;
}

RECT ListDialog::ToPixels(RECT dialogUnits) const {
  MapDialogRect(window_, &dialogUnits);
  return dialogUnits;
}

void ListDialog::Place(int control, const RECT& pixels) const {
  // Drawn afresh, because the growing list may already have covered the button's old pixels.
  SetWindowPos(GetDlgItem(window_, control), nullptr, pixels.left, pixels.top,
               pixels.right - pixels.left, pixels.bottom - pixels.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

}  // namespace

bool ShowListWindow(const ListContent& content) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  ListDialog dialog(content);
  // The owner is what makes the dialog modal: Windows disables it meanwhile.
  const INT_PTR result =
      DialogBoxParamA(platform::ThisModule(), MAKEINTRESOURCEA(IDD_EXEC_CTRL), GetActiveWindow(),
                      ListDialog::Procedure, reinterpret_cast<LPARAM>(&dialog));
  // Besides kNotPrepared, this rules out the 0 or -1 that DialogBoxParamA gives when it cannot
  // open the dialog.
  return result == IDOK || result == IDCANCEL;
}

}  // namespace kiv
