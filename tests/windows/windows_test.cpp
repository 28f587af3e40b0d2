// The library is called on a thread of its own, while the test plays the user with real input.

#include "tests/windows/windows_host.h"

#include <commctrl.h>

#include <cstdio>
#include <future>
#include <iterator>
#include <string_view>

#include "tests/jvimport/voucher_file.h"

namespace kiv::test {
namespace {

constexpr int kAbortButton = 282;
constexpr int kStatusText = 285;
constexpr int kCounter = 2001;
constexpr int kBlockingList = 1200;

/// Ends the program when the wait is in vain, because the library's thread would never return.
template <typename Condition>
void WaitUntil(const char* what, Condition condition) {
  for (int i = 0; i < 6000; ++i) {
    if (condition()) return;
    Sleep(10);
  }
  std::fprintf(stderr, "waited in vain until %s\n", what);
  TerminateProcess(GetCurrentProcess(), 1);
}

HWND WaitForWindow(const char* caption) {
  HWND window = nullptr;
  WaitUntil(caption, [&] {
    window = FindWindowA(nullptr, Cp932(caption).c_str());
    return IsWindowVisible(window) && GetForegroundWindow() == window;
  });
  return window;
}

RECT AreaOf(HWND window) {
  RECT area{};
  GetWindowRect(window, &area);
  return area;
}

/// With KIV_PICTURES naming a folder, saves what the screen shows of the window there as NAME.bmp.
/// Only the client area: with no window manager on the test's screen, no caption is drawn.
void TakePicture(HWND window, const char* name) {
  const std::string folder = platform::ReadEnvironment("KIV_PICTURES");
  if (folder.empty()) return;
  Sleep(300);  // Lets the window finish drawing.
  RECT area{};
  GetClientRect(window, &area);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const int stride = (width * 3 + 3) & ~3;

  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  void* pixels = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                    &pixels, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();

  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(stride * height);
  if (FILE* out = std::fopen((folder + "\\" + name + ".bmp").c_str(), "wb")) {
    std::fwrite(&file, sizeof file, 1, out);
    std::fwrite(&header, sizeof header, 1, out);
    std::fwrite(pixels, 1, static_cast<std::size_t>(stride) * height, out);
    std::fclose(out);
  }
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

/// Each event carries the place: a pointer that is moved first can be put back by a late event of
/// the screen before the button goes down.
void Click(HWND dialog, int control) {
  const RECT area = AreaOf(GetDlgItem(dialog, control));
  // Absolute positions run from 0 to this at the far edge of the screen, whatever its size.
  constexpr int kFarEdge = 65535;
  const auto scaled = [](LONG position, int metric) {
    return static_cast<DWORD>(MulDiv(position, kFarEdge, GetSystemMetrics(metric) - 1));
  };
  const DWORD x = scaled((area.left + area.right) / 2, SM_CXSCREEN);
  const DWORD y = scaled((area.top + area.bottom) / 2, SM_CYSCREEN);
  for (const DWORD button : {MOUSEEVENTF_MOVE, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
    mouse_event(MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | button, x, y, 0, 0);
  }
}

void Press(BYTE key) {
  keybd_event(key, 0, 0, 0);
  keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

std::string CellText(HWND list, WPARAM row, int column) {
  char text[256] = "";
  LVITEMA item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
  return Utf8(text);
}

TEST(Windows, OnlyAClickOnItsButtonAbortsAnImportAndWhatWasWrittenStays) {
  WindowsImport import(TaxedVouchers(20'000));
  Company other;
  // Until the lock is given back the window counts the first voucher, so its picture is the same
  // every time.
  auto lock = other.HoldWriteLock();
  auto code = std::async(std::launch::async, [&] { return import.Call(); });
  HWND progress = WaitForWindow("汎用データ受入");
  const auto count = [&] { return GetDlgItemInt(progress, kCounter, nullptr, FALSE); };
  // A message would wait for the import's thread, which waits for the lock.
  WaitUntil("the first voucher is counted", [&] {
    wchar_t shown[8] = L"";
    InternalGetWindowText(GetDlgItem(progress, kCounter), shown, std::size(shown));
    return std::wstring_view(shown) == L"1";
  });
  TakePicture(progress, "progress");
  lock.reset();

  Press(VK_RETURN);
  Press(VK_SPACE);
  Click(progress, kStatusText);
  const UINT later = count() + 50;
  WaitUntil("the import goes on", [&] { return count() > later; });

  Click(progress, kAbortButton);
  EXPECT_EQ(code.get(), JVIMPORT_ABORTED);
  EXPECT_FALSE(IsWindow(progress));
  const int accepted = std::stoi(import.result.acceptedLines);
  EXPECT_GE(accepted, 3 * static_cast<int>(later));
  EXPECT_EQ(Company().One("SELECT count(*) FROM rdskf01"), std::to_string(accepted));
  EXPECT_TRUE(import.dir.Read("結果表.002") == TaxedVouchers(accepted / 3));
}

TEST(Windows, TheErrorBoxReturnsOnRetryAndEndsOnCancel) {
  WindowsImport import(Line());
  import.options.showBoxes = 1;
  HANDLE editor = CreateFileA(import.file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  auto code = std::async(std::launch::async, [&] { return import.Call(); });

  HWND first = WaitForWindow("ＫＩＶエラーメッセージ");
  TakePicture(first, "error-box");
  Press(VK_RETURN);
  WaitUntil("Retry closes the box", [&] { return !IsWindow(first); });
  Click(WaitForWindow("ＫＩＶエラーメッセージ"), IDCANCEL);

  EXPECT_EQ(code.get(), JVIMPORT_IMPORT_FILE);
  EXPECT_THAT(Utf8(import.dir.Read(import.result.errorLogName)),
              testing::StartsWith("対象データが使用中のため処理を中断します｡"));
  CloseHandle(editor);
}

TEST(Windows, TheBlockingDialogListsItsRowsResizesInHeightOnlyAndClosesWithOk) {
  const auto start = [](const char* user, std::int16_t kind) {
    std::int16_t client = 0;
    return EXPORT_OF("execctl", Check_ExecZEVMenu)("zqldt0001", Cp932(user).c_str(), kind, &client,
                                                   nullptr, 1, nullptr, nullptr);
  };
  ASSERT_EQ(start("Suzuki", EXECCTL_MENU_JOURNAL_ENTRY), EXECCTL_OK);
  ASSERT_EQ(start("山田太郎", EXECCTL_MENU_JOURNAL_ENTRY), EXECCTL_OK);
  auto code = std::async(std::launch::async, start, "guest", EXECCTL_MENU_VOUCHER_IMPORT);

  HWND dialog = WaitForWindow("同時実行制御");
  HWND list = GetDlgItem(dialog, kBlockingList);
  EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(CellText(list, 0, 0) + CellText(list, 1, 0) + CellText(list, 1, 1),
            "Suzuki山田太郎仕訳処理");

  const auto resize = [&](int width, int height) {
    SetWindowPos(dialog, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    const RECT area = AreaOf(dialog);
    const RECT listArea = AreaOf(list);
    return std::array{area.right - area.left, area.bottom - area.top,
                      listArea.bottom - listArea.top};
  };
  const auto [width, height, listHeight] = resize(10, 10);
  EXPECT_GT(height, 100);
  EXPECT_THAT(resize(width + 200, height + 80),
              testing::ElementsAre(width, height + 80, listHeight + 80));
  TakePicture(dialog, "blocking-list");

  Click(dialog, IDOK);
  EXPECT_EQ(code.get(), EXECCTL_REFUSED);
}

}  // namespace
}  // namespace kiv::test
