/*
 * Checks the exports that rewrite a CP932 text in the caller's own buffer, one cutting it to a
 * byte count and the other fitting a code to a width. Buffer allocates just the room that a call
 * may use, so a write too far leaves the allocation.
 */
#include <algorithm>
#include <vector>

#include "tests/execctl/execctl_test.h"

namespace kiv::test {
namespace {

/// No larger than it has to be, so that the sanitizer sees a write behind it.
std::vector<char> Buffer(const std::string& text, int leastLength = 0) {
  // The extra byte is the terminator; the vector starts out zeroed.
  std::vector<char> buffer(static_cast<std::size_t>(std::max(int(text.size()), leastLength)) + 1);
  std::ranges::copy(text, buffer.begin());
  return buffer;
}

TEST(TextExportsTest, CutStringNeverLeavesHalfACharacter) {
  // Cutting "ab表" to 3 would split the last character, so a space replaces its first byte. A count
  // of 0 or less changes nothing, and a text no longer than the count stays as it is, even with a
  // lone lead byte. In a longer text, a byte that begins no valid character ends the result.
  const struct {
    std::string text;
    std::int16_t count;
    std::string expected;
  } cases[] = {
      {Cp932("ab表"), 3, "ab "},
      {Cp932("ab表"), 4, Cp932("ab表")},
      {Cp932("亜亜亜"), 4, Cp932("亜亜")},
      {Cp932("ｱｲｳ"), 2, Cp932("ｱｲ")},
      {Cp932("｡ﾟz"), 2, Cp932("｡ﾟ")},
      {"abc", 0, "abc"},
      {"abc", -1, "abc"},
      {"a\x81 bcd", 4, "a"},
      {"a\xFDxyz", 3, "a"},
      {"a\x80xyz", 3, "a"},
      {Cp932("ab黑c"), 4, Cp932("ab黑")},
      {"a\x81", 2, "a\x81"},
      {"abc", 1, "a"},
  };
  for (const auto& [text, count, expected] : cases) {
    std::vector<char> buffer = Buffer(text);
    EXECCTL(CutString)(buffer.data(), count);
    EXPECT_EQ(buffer.data(), expected) << count;
  }
  EXECCTL(CutString)(nullptr, 3);
}

TEST(TextExportsTest, SetRmCodeFillsTheWidthAndNoMore) {
  const struct {
    const char* code;
    std::int16_t width;
    std::int16_t mode;
    const char* expected;
  } cases[] = {
      {" 12　", 6, 1, "000012"},  {" 12 ", 6, 0, "12    "}, {" 12", 4, 2, "12  "},
      {"1 2", 5, 1, "1 2  "},     {"  ", 4, 1, "0000"},     {"", 4, 0, "    "},
      {"", 3, 1, "000"},          {" A1", 5, 1, "A1   "},   {"　12", 4, 1, "12  "},
      {" 12345", 4, 1, " 12345"}, {"12345", 4, 0, "1234"},  {"表示", 3, 1, "表 "},
      {" 1", 0, 1, " 1"},         {" 1", 0, 0, " 1"},       {" 7", 1, 1, "7"},
      {"7 ", 1, 1, "7"},          {" 1234 ", 4, 1, "1234"},
  };
  for (const auto& [code, width, mode, expected] : cases) {
    std::vector<char> buffer = Buffer(Cp932(code), width);
    EXECCTL(VEXA_SetRmCode)(buffer.data(), width, mode);
    EXPECT_EQ(Utf8(buffer.data()), expected) << code;
  }
  EXECCTL(VEXA_SetRmCode)(nullptr, 3, 1);
}

}  // namespace
}  // namespace kiv::test
