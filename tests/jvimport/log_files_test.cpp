#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "tests/jvimport/import_fixture.h"

namespace {

/// The files whose close fails, by the end of their names.
std::vector<std::string> unclosable;

bool IsUnclosable(int descriptor) {
  char path[PATH_MAX];
  const ssize_t length =
      readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
  if (length <= 0) return false;
  const std::string_view name(path, static_cast<std::size_t>(length));
  for (const std::string& end : unclosable) {
    if (name.ends_with(end)) return true;
  }
  return false;
}

}  // namespace

// Takes the place of the system's close for the library too, as a file on a network share can fail
// to close after its writes have succeeded. The descriptor is closed all the same.
extern "C" __attribute__((visibility("default"))) int close(int descriptor) {
  static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"));
  if (!IsUnclosable(descriptor)) return next(descriptor);
  next(descriptor);
  errno = EIO;
  return -1;
}

namespace kiv::test {
namespace {

TEST(LogFiles, TheFirstFileThatCannotBeClosedIsNamedAfterTheImport) {
  const struct {
    std::vector<std::string> unclosable;
    const char* shown;
  } cases[] = {
      {{".003"}, "再受入用ファイルを閉じる事ができません。\nファイル：[%s.003]"},
      {{".002", ".003"}, "受入済みデータファイルを閉じる事ができません。\nファイル：[%s.002]"},
      {{".001", ".002"}, "エラーログファイルを閉じる事ができません。\nファイル：[%s.001]"},
  };
  for (const auto& c : cases) {
    Importer importer;
    importer.options.showBoxes = 1;
    testing::internal::CaptureStderr();
    unclosable = c.unclosable;
    EXPECT_EQ(importer.Import(Line()), JVIMPORT_OK);
    unclosable.clear();
    std::string shown = c.shown;
    shown.replace(shown.find("%s"), 2, importer.logBase);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[汎用データ受入]\n" + shown + "\n");
  }
}

}  // namespace
}  // namespace kiv::test
