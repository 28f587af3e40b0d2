#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "execctl.h"
#include "tests/support/built_library.h"
#include "tests/support/encoding.h"
#include "tests/support/sample_databases.h"

#define EXECCTL(function) EXPORT_OF("execctl", function)

namespace kiv::test {

/// Takes the place of the console, where this platform prints its boxes and lists, for as long as
/// it lives. A box is open while its text is being written, so `whileOpen` runs inside the first
/// box that a call shows, on the thread that shows it. With `traced`, the statements that the
/// driver sends are written among the boxes, in the order of both.
class Console {
 public:
  explicit Console(std::function<void()> whileOpen = {}, bool traced = false);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console();

  /// What the boxes said, in UTF-8.
  std::string Text() const;

 private:
  static ssize_t Write(void* cookie, const char* bytes, std::size_t size);

  std::function<void()> whileOpen_;
  bool traced_;
  TempDir dir_;
  std::string path_ = dir_.Write("console", "");
  int file_;
  mutable std::mutex mutex_;
  FILE* stream_ = nullptr;
  FILE* previous_ = nullptr;
};

/// A start that the host asks for, with its texts in UTF-8.
struct Start {
  std::int16_t kind = 0;  ///< The menu kind or, for an add-on, the exclusive kind.
  const char* addOn = nullptr;
  std::string database = "zqldt0001";
  std::string user = "Suzuki";
};

inline const Start kSharedAddOn{EXECCTL_ADD_ON_SHARED, "原価分析"};
inline const Start kExclusiveAddOn{EXECCTL_ADD_ON_EXCLUSIVE, "一括更新"};

/// What a call left for the host, with the files' contents in UTF-8.
struct Answer {
  int result = 0;
  std::int16_t clientNumber = 0;
  std::string log{};
  std::string limitFile{};
};

/// Plays the host to the built library, on sample databases of its own.
class ExecctlTest : public testing::Test {
 protected:
  /// Both take the files that the call hands back, and delete them.
  Answer Check(const Start& start) const;
  Answer Delete(const Start& start, std::int16_t clientNumber) const;

  /// Registers a function as another machine's host does.
  void Running(int client, int menuId, const std::string& user = "山田太郎",
               const std::string& database = "zqldt0001") const;
  /// The rows of both tables, trimmed.
  Rows Registrations() const;

  /// The boxes and lists that `work` shows on a Console, in UTF-8; with `traced`, among its
  /// statements.
  std::string Shown(const std::function<void()>& work, bool traced = false);

  /// The content of the file that a call has named, which is then deleted; empty without a name.
  std::string TakeFile(const char* name) const;

  SampleDatabases databases;
  DatabaseFile information = databases.Information();
  TempDir files;
  std::int16_t showMessages = 0;
};

inline constexpr char kRecordEnd[] = "\r\r\n\r\n";

int CountOf(const std::string& part, const std::string& text);

/// An SQL text of exactly these bytes, which a statement in UTF-8 could not hold.
std::string TextOfBytes(std::string_view bytes);

}  // namespace kiv::test
