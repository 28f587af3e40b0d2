// The library is called on a thread of its own, while the test plays the user with real input.

#include "tests/windows/windows_host.h"

#include <commctrl.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/jvimport/voucher_file.h"

namespace kiv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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

/// What the next timer of this thread runs.
thread_local std::function<void()> timerWork;

void CALLBACK RunTimerWork(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  std::exchange(timerWork, {})();
}

/// Runs `work` once on this thread, as soon as a message loop runs on it: inside the first box.
void InFirstMessageLoop(std::function<void()> work) {
  timerWork = std::move(work);
  SetTimer(nullptr, 0, USER_TIMER_MINIMUM, RunTimerWork);
}

/// Plays a user who closes each box with Escape once `mayClose` holds, until `call` has returned.
/// Returns the boxes' captions.
template <typename Result>
std::vector<std::string> CloseEachBox(const std::future<Result>& call,
                                      const std::function<bool()>& mayClose) {
  std::vector<std::string> captions;
  for (;;) {
    HWND box = nullptr;
    char text[64] = "";
    WaitUntil("a box or the end of the call", [&] {
      box = GetForegroundWindow();
      return call.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
             (IsWindowVisible(box) && GetClassNameA(box, text, sizeof text) > 0 &&
              std::string_view(text) == "#32770");
    });
    if (call.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return captions;
    GetWindowTextA(box, text, sizeof text);
    captions.push_back(Utf8(text));
    WaitUntil("the box may be closed", mayClose);
    Press(VK_ESCAPE);
    WaitUntil("Escape closes the box", [&] { return !IsWindow(box); });
  }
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
  EXPECT_THAT(resize(width + 200, height + 80), ElementsAre(width, height + 80, listHeight + 80));
  TakePicture(dialog, "blocking-list");

  Click(dialog, IDOK);
  EXPECT_EQ(code.get(), EXECCTL_REFUSED);
}

/// The host's message loop runs inside a box, and a timer of the host's calls again there. The
/// outer call fails and shows a database error. After that box it logs the error, shows and logs
/// an error box, returns its code and hands back its files. The nested call has a limit file but no
/// error log and no boxes, and fails with a code of its own.
TEST(Windows, ACallFromATimerInsideABoxLeavesTheStateOfTheCallThatShowsIt) {
  Company information("zqldtinfo");
  information.Execute("ALTER TABLE wprotectmenu RENAME TO wprotectmenu_away");
  const TempDir files;
  const TempDir otherFiles;
  std::atomic<int> nestedResult = 0;
  const auto nested = [&] {
    std::int16_t client = 0;
    char names[EXECCTL_FILE_NAMES_SIZE] = "";
    nestedResult = EXPORT_OF("execctl", Check_ExecZEVMenu)("zqldt00001", "guest", 0, &client, names,
                                                           0, nullptr, otherFiles.Path().c_str());
    EXPECT_EQ(std::string(names, sizeof names), std::string(sizeof names, '\0'));
  };
  struct Seen {
    int result;
    std::string log;
    std::string limitFile;
    std::vector<std::string> boxes;
  };
  const auto outer = [&](bool interrupted) {
    char names[EXECCTL_FILE_NAMES_SIZE] = "";
    auto call = std::async(std::launch::async, [&] {
      if (interrupted) InFirstMessageLoop(nested);
      std::int16_t client = 0;
      return EXPORT_OF("execctl", Check_ExecZEVMenu)("zqldt0001", "guest", 0, &client, names, 1,
                                                     files.Path().c_str(), files.Path().c_str());
    });
    const auto boxes = CloseEachBox(call, [&] { return !interrupted || nestedResult != 0; });
    const int result = call.get();
    const auto take = [&](const char* name) -> std::string {
      if (*name == '\0') return {};
      const std::string content = Utf8(files.Read(name));
      std::filesystem::remove(files.Path(name));
      return content;
    };
    return Seen{result, take(names), take(names + EXECCTL_FILE_NAME_SIZE), boxes};
  };

  const Seen alone = outer(false);
  const Seen interrupted = outer(true);
  information.Execute("ALTER TABLE wprotectmenu_away RENAME TO wprotectmenu");

  EXPECT_EQ(alone.result, EXECCTL_FAILED);
  EXPECT_THAT(alone.log, HasSubstr("行番号\t\t： 1139\r\r\nデータ名\t\t： wprotectmenu"));
  EXPECT_THAT(alone.boxes, ElementsAre("エラーメッセージ", "ＫＩＶエラーメッセージ"));
  EXPECT_EQ(nestedResult, EXECCTL_BAD_DATABASE_NAME);
  EXPECT_EQ(interrupted.result, alone.result);
  EXPECT_EQ(interrupted.log, alone.log);
  EXPECT_EQ(interrupted.limitFile, alone.limitFile);
  EXPECT_EQ(interrupted.boxes, alone.boxes);
  EXPECT_THAT(files.Names(), IsEmpty());
  EXPECT_THAT(otherFiles.Names(), IsEmpty());
}

}  // namespace
}  // namespace kiv::test
