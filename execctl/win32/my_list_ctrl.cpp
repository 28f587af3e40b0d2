/*
 * Wraps a list view and subclasses it, so that its messages reach Procedure before the control's
 * own code. Attach must come first, since the other methods act on the window that it stores.
 * Procedure drops key presses and clicks beside the rows, and repaints selected rows when the
 * focus changes; what it does not answer itself goes on to DefSubclassProc.
 */
#include "execctl/win32/my_list_ctrl.h"

#include <commctrl.h>
#include <windowsx.h>

namespace kiv {

bool CMyListCtrl::Attach(HWND listView) {
  window_ = listView;
  return SetWindowSubclass(window_, Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

bool CMyListCtrl::AppendColumn(std::string heading, int width) {
  LVCOLUMNA column{};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
  column.fmt = LVCFMT_LEFT;
  column.cx = width;
  column.pszText = heading.data();
  const int count = Header_GetItemCount(ListView_GetHeader(window_));
  return ListView_InsertColumn(window_, count, &column) >= 0;
}

bool CMyListCtrl::AppendRow(std::string first, std::string second) {
  LVITEMA cell{};
  cell.mask = LVIF_TEXT;
  cell.iItem = ListView_GetItemCount(window_);
  cell.pszText = first.data();
  if (ListView_InsertItem(window_, &cell) < 0) return false;
  // The row now exists, so the second text can be set as its subitem 1. If that fails, the row
  // stays with its first text only.
  cell.iSubItem = 1;
  cell.pszText = second.data();
  return ListView_SetItem(window_, &cell);
}

bool CMyListCtrl::SetColours(COLORREF text, COLORREF background) {
  return ListView_SetTextColor(window_, text) && ListView_SetTextBkColor(window_, background) &&
         ListView_SetBkColor(window_, background);
}

void CMyListCtrl::SetFullRowSel(bool on) {
  if (on == GetFullRowSel()) return;
  // The bit is known to differ from the wanted state here, so flipping it is enough.
  SetWindowLongA(window_, GWL_STYLE, Style() ^ LVS_OWNERDRAWFIXED);
  InvalidateRect(window_, nullptr, TRUE);
}

bool CMyListCtrl::GetFullRowSel() const { return (Style() & LVS_OWNERDRAWFIXED) != 0; }

LRESULT CALLBACK CMyListCtrl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR self) noexcept {
  const CMyListCtrl& list = *reinterpret_cast<const CMyListCtrl*>(self);
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (list.GetFullRowSel() && !IsChild(window, reinterpret_cast<HWND>(wParam))) {
        list.RepaintSelectedRows();
      }
      break;
    case WM_GETDLGCODE:
      // While Enter is down the list claims all keys, so the dialog does not press its default
      // button; the WM_KEYDOWN case then drops the key.
      if (GetKeyState(VK_RETURN) < 0) return DLGC_WANTALLKEYS;
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      // Passed on, a click on the empty area would clear the selection.
      if (!list.IsOnRow({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 0;
      break;
    case WM_KEYDOWN: return 0;
    case WM_SYSKEYDOWN:
      // F10 comes back through this procedure as a plain key and is dropped there, so it does not
      // activate a menu.
      if (wParam == VK_F10) return SendMessageA(window, WM_KEYDOWN, wParam, lParam);
      break;
    case WM_NCDESTROY: RemoveWindowSubclass(window, Procedure, id); break;
    default: break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

LONG CMyListCtrl::Style() const { return GetWindowLongA(window_, GWL_STYLE); }

RECT CMyListCtrl::RowRect(int row, int part) const {
  // LVM_GETITEMRECT reads the wanted part from the left field before it overwrites the rectangle.
  RECT rect{part, 0, 0, 0};
  SendMessageA(window_, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rect));
  return rect;
}

bool CMyListCtrl::IsOnRow(POINT point) const {
  for (int row = 0; row < ListView_GetItemCount(window_); ++row) {
    const RECT bounds = RowRect(row, LVIR_BOUNDS);
    if (PtInRect(&bounds, point)) return true;
  }
  return false;
}

void CMyListCtrl::RepaintSelectedRows() const {
  for (int row = 0; row < ListView_GetItemCount(window_); ++row) {
    if (ListView_GetItemState(window_, row, LVIS_SELECTED) == 0) continue;
    const RECT bounds = RowRect(row, LVIR_BOUNDS);
    InvalidateRect(window_, &bounds, FALSE);
  }
}

}  // namespace kiv
