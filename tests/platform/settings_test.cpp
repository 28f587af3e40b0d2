#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/settings.h"
#include "tests/support/encoding.h"
#include "tests/support/temp_dir.h"

namespace kiv::test {
namespace {

using namespace platform;

/// The registry of this platform, a file that the variable names.
class RegistryFile {
 public:
  explicit RegistryFile(std::string_view content) {
    setenv("KIV_REGISTRY_FILE", dir_.Write("registry", content).c_str(), 1);
  }
  RegistryFile(const RegistryFile&) = delete;
  RegistryFile& operator=(const RegistryFile&) = delete;
  ~RegistryFile() { unsetenv("KIV_REGISTRY_FILE"); }

 private:
  TempDir dir_;
};

const std::string kKey = Cp932("Software\\KIV\\表 [R3]\\USER\\山田\\NO");

// A text comes back whole in code page 932, where "表" ends in a backslash and the full-width blank
// in "@", with the blanks that its quotes hold.
TEST(RegistryFile, AFileWrittenOnWindowsIsRead) {
  const struct {
    const char* form;
    std::string content;
  } cases[] = {
      {"as the README shows it",
       "[Software\\KIV\\表 [R3]\\USER\\山田\\NO]\nName=\" 表　\"\nRecNo=7\n"},
      {"CR LF", "[Software\\KIV\\表 [R3]\\USER\\山田\\NO]\r\nName=\" 表　\"\r\nRecNo=7\r\n"},
      {"blanks around the equals sign",
       "[Software\\KIV\\表 [R3]\\USER\\山田\\NO]\nName \t= \" 表　\"\t\nRecNo =\t7 \n"},
      {"blanks around the names",
       " [ Software\\KIV\\表 [R3]\\USER\\山田\\NO\t] \n\t name=\" 表　\"\n  RecNo=7\n"},
      {"a byte-order mark",
       "\xEF\xBB\xBF[Software\\KIV\\表 [R3]\\USER\\山田\\NO]\nName=\" 表　\"\nRecNo=7"},
      {"all of them",
       "\xEF\xBB\xBF [software\\kiv\\表 [r3]\\user\\山田\\no] \r\n\r\n\tNAME = \" 表　\" \r\n"
       " recno = 7\t\r\n"},
  };
  for (const auto& [form, content] : cases) {
    const RegistryFile file(content);
    EXPECT_EQ(ReadRegistryString(kKey, "Name"), Cp932(" 表　")) << form;
    EXPECT_EQ(ReadRegistryDword(kKey, "RecNo"), 7U) << form;
  }
}

// Blanks count within a key's path, a number is digits alone, and a text is what the quotes hold.
TEST(RegistryFile, OnlyAValueOfTheRightFormUnderItsOwnKeyIsRead) {
  const struct {
    const char* form;
    std::string content;
  } cases[] = {
      {"a blank within the path",
       "[Software\\KIV\\表 [R3]\\USER\\山田 \\NO]\nName=\"a\"\nRecNo=7\n"},
      {"the mark after the start",
       "\n\xEF\xBB\xBF[Software\\KIV\\表 [R3]\\USER\\山田\\NO]\nRecNo=7\n"},
      {"another name that begins alike",
       "[Software\\KIV\\表 [R3]\\USER\\山田\\NO]\nNameX=\"a\"\nRecNoX=7\n"},
      {"more than a number", "[Software\\KIV\\表 [R3]\\USER\\山田\\NO]\nName=\"a\" b\nRecNo=7 b\n"},
  };
  for (const auto& [form, content] : cases) {
    const RegistryFile file(content);
    EXPECT_EQ(ReadRegistryString(kKey, "Name"), std::nullopt) << form;
    EXPECT_EQ(ReadRegistryDword(kKey, "RecNo"), std::nullopt) << form;
  }
}

}  // namespace
}  // namespace kiv::test
