#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/jvimport/import_fixture.h"

namespace {

/// The ends of the names of the files whose close fails.
std::vector<std::string> unclosable;
/// The end of the name of a file that can be read only from its start.
std::string unreadable;
/// The end of the name of a file that can go back to its start only this many times.
std::string unrewindable;
int rewindsLeft = 0;

bool NameEndsWith(int descriptor, const std::string& end) {
  char path[PATH_MAX];
  const ssize_t length =
      readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
  return length > 0 && std::string_view(path, static_cast<std::size_t>(length)).ends_with(end);
}

}  // namespace

// These take the place of the system's calls for the library too, as a file on a network share
// can fail to close after its writes have succeeded, fail to read further or fail to go back to
// its start.

extern "C" __attribute__((visibility("default"))) int close(int descriptor) {
  static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"));
  for (const std::string& end : unclosable) {
    if (!NameEndsWith(descriptor, end)) continue;
    next(descriptor);
    errno = EIO;
    return -1;
  }
  return next(descriptor);
}

extern "C" __attribute__((visibility("default"))) ssize_t read(int descriptor, void* buffer,
                                                               size_t size) {
  static const auto next =
      reinterpret_cast<ssize_t (*)(int, void*, size_t)>(dlsym(RTLD_NEXT, "read"));
  if (!unreadable.empty() && NameEndsWith(descriptor, unreadable) &&
      lseek(descriptor, 0, SEEK_CUR) > 0) {
    errno = EIO;
    return -1;
  }
  return next(descriptor, buffer, size);
}

extern "C" __attribute__((visibility("default"))) off_t lseek(int descriptor, off_t offset,
                                                              int whence) {
  static const auto next = reinterpret_cast<off_t (*)(int, off_t, int)>(dlsym(RTLD_NEXT, "lseek"));
  if (!unrewindable.empty() && offset == 0 && whence == SEEK_SET &&
      NameEndsWith(descriptor, unrewindable) && rewindsLeft-- == 0) {
    errno = EIO;
    return -1;
  }
  return next(descriptor, offset, whence);
}

namespace kiv::test {
namespace {

// After a failed set-up its own message stands.
TEST(LogFiles, TheFirstFileThatCannotBeClosedIsNamedAfterTheImport) {
  const struct {
    std::vector<std::string> unclosable;
    const char* uncreatable;
    int result;
    const char* shown;
  } cases[] = {
      {{".003"},
       nullptr,
       JVIMPORT_OK,
       "再受入用ファイルを閉じる事ができません。\nファイル：[%s.003]"},
      {{".002", ".003"},
       nullptr,
       JVIMPORT_OK,
       "受入済みデータファイルを閉じる事ができません。\nファイル：[%s.002]"},
      {{".001", ".002"},
       nullptr,
       JVIMPORT_OK,
       "エラーログファイルを閉じる事ができません。\nファイル：[%s.001]"},
      {{".001", ".002"},
       ".003",
       JVIMPORT_LOG_FILE,
       "再受入用ファイルを作成できません。\n作成先：[%s.003]"},
  };
  for (const auto& c : cases) {
    Importer importer;
    importer.options.showBoxes = 1;
    if (c.uncreatable != nullptr) {
      std::filesystem::create_directory(importer.dir.Path(std::string("log") + c.uncreatable));
    }
    testing::internal::CaptureStderr();
    unclosable = c.unclosable;
    EXPECT_EQ(importer.Import(Line()), c.result);
    unclosable.clear();
    std::string shown = c.shown;
    shown.replace(shown.find("%s"), 2, importer.logBase);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[汎用データ受入]\n" + shown + "\n");
  }
}

// The writer's error is shown and logged first, the code is its own, and the voucher before it
// stays.
TEST(LogFiles, AFileThatCannotBeClosedAfterAFailedVoucherIsNamedLast) {
  Importer importer;
  importer.company.Execute("DELETE FROM rmtax02 WHERE tiJKbn = 4");
  importer.options.showBoxes = 1;
  testing::internal::CaptureStderr();
  unclosable = {".002"};
  EXPECT_EQ(importer.Import(Line() + Line({{kCrAccount, "4110"}, {kCrBusiness, "4"}})),
            JVIMPORT_FAILED);
  unclosable.clear();
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(importer.Counts(), "1/0");
  EXPECT_EQ(importer.company.One("SELECT count(*) FROM rdskf01"), "1");
  EXPECT_THAT(importer.ErrorLog(), testing::HasSubstr("データ名\t\t： RMTAX02"));
  EXPECT_THAT(importer.ErrorLog(), testing::Not(testing::HasSubstr("閉じる事")));
  EXPECT_THAT(shown, testing::HasSubstr("データ名\t\t： RMTAX02"));
  EXPECT_THAT(shown,
              testing::EndsWith("[汎用データ受入]\n受入済みデータファイルを閉じる事ができません。\n"
                                "ファイル：[" +
                                importer.logBase + ".002]\n"));
}

// The whole file is read at once, and so the read that would find its end fails, also among the
// lines of a long rejected voucher. The failure is shown once, and the lines that have reached the
// log files count.
TEST_F(ImportTest, AReadThatFailsStopsTheImportAfterTheVouchersBeforeIt) {
  std::string longRejected = Line({{kDrAccount, "9999"}});
  for (int i = 0; i < 1500; ++i) longRejected += NextLine({});
  const struct {
    std::string file;
    const char* counts;
  } cases[] = {{Line() + Line(), "1/0"}, {Line() + longRejected, "1/1000"}};
  for (const auto& c : cases) {
    Importer importer;
    unreadable = "/in.csv";
    EXPECT_EQ(importer.Import(c.file), JVIMPORT_FAILED);
    unreadable.clear();
    EXPECT_EQ(importer.Counts(), c.counts);
    EXPECT_EQ(importer.company.One("SELECT count(*) FROM rdskf01"), "1");
    EXPECT_EQ(importer.ErrorLog(),
              "アプリケーションを終了して下さい｡\r\r\n\r\r\nエラー番号\t： 10010\r\r\n"
              "ファイル名\t\t： jvimport\\RDNREAD\r\r\n行番号\t\t： 299\r\r\n"
              "データ名\t\t： " +
                  importer.importFile +
                  "\r\r\nオペレーション\t： 103\r\r\n\r\r\n\r\r\n"
                  "終了する場合は､キャンセルを選択して下さい｡\r\n");
  }
}

// A first line that could not be read to its end is no proof that the file lacks its separator.
TEST_F(ImportTest, AReadThatFailsInTheFirstLineFailsTheSetUp) {
  unreadable = "/in.csv";
  EXPECT_EQ(ImportBytes("," + std::string(100'000, '0') + "\r\n"), JVIMPORT_IMPORT_FILE);
  unreadable.clear();
  EXPECT_EQ(ErrorLog(),
            "アプリケーションを終了して下さい｡\r\r\n\r\r\nエラー番号\t： 10010\r\r\n"
            "ファイル名\t\t： jvimport\\RDNREAD\r\r\n行番号\t\t： 208\r\r\n"
            "データ名\t\t： " +
                importFile +
                "\r\r\nオペレーション\t： 103\r\r\n\r\r\n\r\r\n"
                "終了する場合は､キャンセルを選択して下さい｡\r\n");
}

// The reader goes back to the start once it has read the first line for the separator, and again
// once it has chosen the layout; each names its own place.
TEST(Faults, ARewindThatFailsFailsTheSetUpAndNamesItsStep) {
  for (const auto& [rewinds, line] : {std::pair(0, "250"), {1, "195"}}) {
    Importer importer;
    unrewindable = "/in.csv";
    rewindsLeft = rewinds;
    EXPECT_EQ(importer.Import(Line()), JVIMPORT_IMPORT_FILE) << line;
    unrewindable.clear();
    EXPECT_EQ(importer.Counts(), "/") << line;
    EXPECT_THAT(importer.ErrorLog(),
                testing::HasSubstr("ファイル名\t\t： jvimport\\RDNREAD\r\r\n行番号\t\t： " +
                                   std::string(line) + "\r\r\nデータ名\t\t： " +
                                   importer.importFile + "\r\r\nオペレーション\t： 106\r\r\n"));
    EXPECT_EQ(importer.company.One("SELECT count(*) FROM rdskf01"), "0") << line;
  }
}

}  // namespace
}  // namespace kiv::test
