/*
 * Checks file opening and line reading on real files in a temporary directory that each test makes
 * for itself. The cases cover what a sharing refusal leaves behind, how path bytes become names on
 * disk, and where lines end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "tests/support/encoding.h"
#include "tests/support/temp_dir.h"

namespace kiv::test {
namespace {

using namespace platform;
using namespace std::string_literals;

TEST(File, OpenedDenyWriteCannotBeEmptied) {
  const TempDir dir;
  const std::string path = dir.Write("in.txt", "precious");
  const File reading(path, FileMode::kRead, FileShare::kDenyWrite);
  FileCause cause{};
  EXPECT_FALSE(OpenFileNoThrow(path, FileMode::kCreate, FileShare::kAll, cause));
  EXPECT_EQ(cause, FileCause::kSharingViolation);
  // Creating would truncate, so the unchanged 8 bytes show that the refusal came before the file
  // was emptied.
  EXPECT_EQ(reading.Length(), 8U);
}

TEST(File, PathsAreCodePage932WithBackslashes) {
  const TempDir dir;
  // The second byte of 表 in code page 932 is 0x5C, a backslash, so splitting this path byte by
  // byte would cut the name in two.
  const std::string path = dir.Path() + Cp932("\\表能.txt");
  File(path, FileMode::kCreateNew, FileShare::kAll).Close();
  EXPECT_THAT(dir.Names(), testing::ElementsAre("表能.txt"));
  EXPECT_TRUE(IsSameFile(path, dir.Path() + Cp932("\\.\\表能.txt")));
  EXPECT_FALSE(IsSameFile(path, dir.Write("other", "")));
}

TEST(TextReader, OnlyALineFeedEndsALine) {
  const std::string longLine(70'000, 'x');
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\n\nb", {"a", "", "b"}},
      {"a\0b\x1A\rc\r\r\n\x1A"s, {"a\0b\x1A\rc\r"s}},
      {"a\x1A\x1A", {"a\x1A"}},
      {longLine + "\r\nb\n", {longLine, "b"}},
  };
  const TempDir dir;
  for (const auto& c : cases) {
    // Just one closing 0x1A is dropped, and just one CR goes with its LF.
    TextReader reader(File(dir.Write("in.txt", c.bytes), FileMode::kRead, FileShare::kAll));
    std::vector<std::string> lines;
    for (std::string line; reader.ReadLine(line);) lines.push_back(line);
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace kiv::test
