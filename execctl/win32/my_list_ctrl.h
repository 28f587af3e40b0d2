#pragma once

#include <windows.h>

#include <string>

namespace kiv {

/// A report list that is only there to be read: it draws its rows across all columns, and takes no
/// keys and no clicks beside the rows. It must outlive the window that it is attached to.
class CMyListCtrl {
 public:
  CMyListCtrl() = default;
  CMyListCtrl(const CMyListCtrl&) = delete;
  CMyListCtrl& operator=(const CMyListCtrl&) = delete;

  bool Attach(HWND listView);

  bool AppendColumn(std::string heading, int width);
  bool AppendRow(std::string first, std::string second);
  bool SetColours(COLORREF text, COLORREF background);

  /// While it is on, the parent must pass WM_DRAWITEM to DrawItem.
  void SetFullRowSel(bool on);
  bool GetFullRowSel() const;
  void DrawItem(const DRAWITEMSTRUCT& item) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self) noexcept;

  LONG Style() const;
  RECT RowRect(int row, int part) const;
  bool IsOnRow(POINT point) const;
  void RepaintSelectedRows() const;
  void DrawImages(HDC dc, int row) const;
  void DrawTexts(HDC dc, int row) const;

  HWND window_ = nullptr;
};

}  // namespace kiv
