/*
 * Draws one row of the list for WM_DRAWITEM, across all its columns. DrawItem picks the colours,
 * fills the band behind the texts, has DrawImages and DrawTexts draw the contents, and adds the
 * focus frame last. Texts, images and column widths are read back from the control on each call,
 * so no copy of them has to be kept in step.
 */
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <string_view>

#include "CMN_FILE/text/cp932.h"
#include "execctl/win32/my_list_ctrl.h"

namespace kiv {
namespace {

constexpr std::string_view kEllipsis = "...";
// The state image's number lies in bits 12 to 15 of the item state: 0x2000 gives 2, which is image
// 1, and 0 gives -1, which DrawImages skips.
constexpr int kStateImageShift = 12;

// In pixels, on either side of a text.
constexpr int kFirstColumnMargin = 2;
constexpr int kOtherColumnMargin = 6;

/// Gives a device context its colours back.
class SavedContext {
 public:
  explicit SavedContext(HDC dc) : dc_(dc), state_(SaveDC(dc)) {}
  SavedContext(const SavedContext&) = delete;
  SavedContext& operator=(const SavedContext&) = delete;
  ~SavedContext() { RestoreDC(dc_, state_); }

 private:
  HDC dc_;
  int state_;
};

LONG TextWidth(HDC dc, std::string_view text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

/// The text when it fits with `offset` to spare, or else whole characters of it and an ellipsis.
std::string MakeShortString(HDC dc, std::string_view text, LONG width, LONG offset) {
  if (text.empty() || TextWidth(dc, text) + offset <= width) return std::string(text);
  // With a width of 100, an offset of 12 and an ellipsis of 9 pixels, 79 are left for the text. In
  // a very narrow cell this is negative, and the loop empties the text.
  const LONG room = width - offset - TextWidth(dc, kEllipsis);
  while (!text.empty() && TextWidth(dc, text) > room) {
    text = CutAtCharBoundary(text, text.size() - 1);
  }
  return std::string(text).append(kEllipsis);
}

UINT AlignmentOf(int columnFormat) {
  switch (columnFormat & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
  }
}

void DrawCell(HDC dc, std::string_view text, RECT cell, int margin, UINT alignment) {
  const std::string shown = MakeShortString(dc, text, cell.right - cell.left, 2 * margin);
  InflateRect(&cell, -margin, 0);
  // A shortened text starts at the left whatever the column's alignment, and DT_NOPREFIX keeps an
  // ampersand from turning into an underline.
  DrawTextA(dc, shown.c_str(), -1, &cell,
            (shown == text ? alignment : DT_LEFT) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace

void CMyListCtrl::DrawItem(const DRAWITEMSTRUCT& item) const {
  const int row = static_cast<int>(item.itemID);
  const UINT state = ListView_GetItemState(window_, row, LVIS_FOCUSED | LVIS_DROPHILITED);
  const bool current = (state & LVIS_FOCUSED) != 0;
  const bool hasFocus = GetFocus() == window_;
  // The focused row loses its highlight with the keyboard focus unless the list has
  // LVS_SHOWSELALWAYS; a drop target keeps it regardless.
  const bool highlighted = (current && (hasFocus || (Style() & LVS_SHOWSELALWAYS) != 0)) ||
                           (state & LVIS_DROPHILITED) != 0;

  HDC dc = item.hDC;
  // Must come before the colours change; it also restores them when building a text throws.
  const SavedContext saved(dc);
  SetTextColor(dc, highlighted ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ListView_GetTextColor(window_));
  SetBkColor(dc, highlighted ? GetSysColor(COLOR_HIGHLIGHT) : ListView_GetTextBkColor(window_));

  RECT band = RowRect(row, LVIR_BOUNDS);
  // The band starts at the label, so a highlight does not extend behind the images to its left.
  band.left = RowRect(row, LVIR_LABEL).left;
  // An opaque empty text fills with the background colour, and needs no brush.
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &band, "", 0, nullptr);
  DrawImages(dc, row);
  DrawTexts(dc, row);
  if (current && hasFocus) DrawFocusRect(dc, &band);
}

void CMyListCtrl::DrawImages(HDC dc, int row) const {
  LVITEMA item{};
  item.mask = LVIF_IMAGE | LVIF_STATE;
  item.iItem = row;
  item.stateMask = LVIS_STATEIMAGEMASK;
  if (!ListView_GetItem(window_, &item)) return;

  const auto draw = [&](int list, int image, int part) {
    HIMAGELIST images = ListView_GetImageList(window_, list);
    if (images == nullptr || image < 0) return;
    const RECT place = RowRect(row, part);
    ImageList_Draw(images, image, dc, place.left, place.top, ILD_TRANSPARENT);
  };
  // State images count from 1.
  draw(LVSIL_STATE, static_cast<int>(item.state >> kStateImageShift) - 1, LVIR_BOUNDS);
  draw(LVSIL_SMALL, item.iImage, LVIR_ICON);
}

void CMyListCtrl::DrawTexts(HDC dc, int row) const {
  RECT cell = RowRect(row, LVIR_LABEL);
  LVCOLUMNA column{};
  column.mask = LVCF_FMT | LVCF_WIDTH;
  for (int index = 0; ListView_GetColumn(window_, index, &column); ++index) {
    std::array<char, MAX_PATH> text{};
    ListView_GetItemText(window_, row, index, text.data(), MAX_PATH);
    if (index == 0) {
      DrawCell(dc, text.data(), cell, kFirstColumnMargin, DT_LEFT);
    } else {
      // Each cell begins where the last one ended: after a label that ends at 120, a column 80
      // wide runs from 120 to 200. This relies on the columns being shown in index order.
      cell = {cell.right, cell.top, cell.right + column.cx, cell.bottom};
      DrawCell(dc, text.data(), cell, kOtherColumnMargin, AlignmentOf(column.fmt));
    }
  }
}

}  // namespace kiv
