/*
 * Checks the helpers for CP932 text, SQL quoting, codes, numbers and formatting, mostly by running
 * tables of inputs against expected results. Japanese literals are written in UTF-8, so Cp932
 * turns them into the code page before a call and Utf8 turns the answer back for comparing. Many
 * inputs rest on one property of the code page: the second byte of a two-byte character can equal
 * an ASCII character such as the backslash or '|'. The tests share no state.
 */
#include <gtest/gtest.h>

#include "CMN_FILE/db/sql_text.h"
#include "CMN_FILE/text/cp932.h"
#include "CMN_FILE/text/fixed_text.h"
#include "CMN_FILE/text/format.h"
#include "CMN_FILE/text/numbers.h"
#include "CMN_FILE/text/paths.h"
#include "tests/support/encoding.h"

namespace kiv::test {
namespace {

TEST(Blanks, AreRemovedByCharacter) {
  const struct {
    const char *text, *trimmedRight, *trimmedLeft, *withoutSpaces;
  } cases[] = {
      {"AB　 ", "AB", "AB　 ", "AB"},
      {" 　X y", " 　X y", "X y", "Xy"},
      {"　", "", "", ""},
      // The last two bytes are those of a full-width space.
      {"メ@", "メ@", "メ@", "メ@"},
      {"メメ　", "メメ", "メメ　", "メメ"},
  };
  // メ is 0x83 0x81 and '@' is 0x40, so a search for the bytes 0x81 0x40 would tear メ apart in the
  // fourth row.
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(TrimRight(Cp932(c.text))), c.trimmedRight);
    EXPECT_EQ(Utf8(TrimLeft(Cp932(c.text))), c.trimmedLeft);
    EXPECT_EQ(Utf8(RemoveSpaces(Cp932(c.text))), c.withoutSpaces);
  }
  // 0xFD is neither a lead byte nor a valid character: the space before it goes, the one behind it
  // stays.
  EXPECT_EQ(RemoveSpaces("a b\xFD c"), "ab\xFD c");
  // A width smaller than the text cuts nothing, here or in JustifyRight.
  EXPECT_EQ(TrimRightPad("abc  ", 2), "abc");
  EXPECT_EQ(JustifyRight("abc", 2), "abc");
  // The lengths are given because a string built from a bare literal would end at its first NUL.
  // Spaces followed by NULs do not count as blank.
  for (const auto& [field, blank] : {std::pair{std::string(4, '\0'), true},
                                     {std::string(4, ' '), true},
                                     {std::string("  \0\0", 4), false}}) {
    EXPECT_EQ(IsBlankField(field), blank);
  }
}

TEST(TrailBytes, AreNeverTakenForCharacters) {
  // 能 is 0x94 0x5C, so the first backslash byte is at 1 but the first backslash character is at 4.
  EXPECT_EQ(FindChar(Cp932("能登\\"), '\\'), 4U);
  EXPECT_EQ(FindLastChar(Cp932("|ポ"), '|'), 0U);
  // Nor is a lead byte found where it begins a character: "、" is 0x81 0x41.
  EXPECT_EQ(FindChar(Cp932("*、") + "\x81", '\x81'), 3U);
  // A fifth byte would be the lead byte of the third メ, so the text stops after four.
  EXPECT_EQ(Utf8(FixedText<5>(Cp932("メメメ")).view()), "メメ");
  // Without its trail a lead byte is a character of its own, which a cut behind it keeps.
  EXPECT_EQ(FixedText<3>("ab\x81"
                         "1")
                .view(),
            "ab\x81");
  EXPECT_EQ(Utf8(LastPathComponents(Cp932("C:\\a\\表\\十能"), 2)), "表\\十能");
  // A field of lead bytes only, in a record whose byte before it is one too.
  const std::string_view record = "\x81\x81\x81\x81";
  // Three bytes pair as two and one, which leaves a lead byte at the end. Counting the byte before
  // the field would make two full pairs and the opposite answer.
  EXPECT_TRUE(IsLeadByteAtEnd(record.substr(1), 3));
  // The trail byte lies in memory just behind the view and must not be read as part of it.
  EXPECT_EQ(CharLength(std::string_view("\x81\x40").substr(0, 1), 0), 1U);

  std::string path = Cp932("C:\\表");
  // The result tells whether the path ended in a backslash before the call, not whether it was
  // changed.
  EXPECT_FALSE(FixTrailingBackslash(path, Backslash::kAdd));
  EXPECT_EQ(Utf8(path), "C:\\表\\");
  EXPECT_TRUE(FixTrailingBackslash(path, Backslash::kRemove));
  // 表 ends in the byte 0x5C, so a second removal that looked at bytes would cut the character in
  // half.
  EXPECT_FALSE(FixTrailingBackslash(path, Backslash::kRemove));
  EXPECT_EQ(Utf8(path), "C:\\表");
  std::string directory = "C:\\data\\";
  EXPECT_TRUE(FixTrailingBackslash(directory, Backslash::kAdd));
  EXPECT_EQ(directory, "C:\\data\\");
}

// The rows bracket the lead bytes 0x81 to 0x9F and 0xE0 to 0xFC, and the trail bytes 0x40 to 0x7E
// and 0x80 to 0xFC.
TEST(CodePage932, SortsTheBytesAtEitherEdgeOfEachRange) {
  const struct {
    unsigned char byte;
    bool lead, trail, validAlone;
  } cases[] = {
      {0x3F, false, false, true},  {0x40, false, true, true},  {0x7E, false, true, true},
      {0x7F, false, false, true},  {0x80, false, true, false}, {0x81, true, true, false},
      {0x9F, true, true, false},   {0xA0, false, true, false}, {0xA1, false, true, true},
      {0xDF, false, true, true},   {0xE0, true, true, false},  {0xFC, true, true, false},
      {0xFD, false, false, false},
  };
  for (const auto& c : cases) {
    const std::string alone(1, static_cast<char>(c.byte));
    EXPECT_EQ(IsLeadByte(alone[0]), c.lead) << int(c.byte);
    EXPECT_EQ(IsTrailByte(alone[0]), c.trail) << int(c.byte);
    EXPECT_EQ(IsValidCharAt(alone, 0), c.validAlone) << int(c.byte);
  }
}

TEST(SqlText, NoBytesEndOrExtendALiteralOrAName) {
  EXPECT_EQ(SqlLiteral("a'b"), "'a''b'");
  // A lead byte without its trail gets a space behind it, so that it cannot swallow the quote that
  // follows, be it a doubled one or the closing one.
  EXPECT_EQ(SqlLiteral("\x83' OR 1=1"), "'\x83 '' OR 1=1'");
  EXPECT_EQ(SqlLiteral("a\x83"), "'a\x83 '");
  EXPECT_EQ(SqlLiteral(std::string("a\0'", 3)), "'a '''");
  // ゾ ends in 0x5D, the byte of ']'. Only the real bracket is doubled; the third one closes the
  // name.
  EXPECT_EQ(Utf8(SqlName(Cp932("ゾ]"))), "[ゾ]]]");
  EXPECT_EQ(SqlName("\x83"), "[\x83 ]");
}

TEST(Codes, AreClassifiedWithoutTheirBlanks) {
  const struct {
    const char* code;
    ZeroCode zero;
    DigitCheck digits;
    const char* filled;
  } cases[] = {
      {"   ", ZeroCode::kEmpty, DigitCheck::kBlank, "0000"},
      {" 00 ", ZeroCode::kAllZeros, DigitCheck::kDigitsOnly, "0000"},
      {"0010", ZeroCode::kRealCode, DigitCheck::kDigitsOnly, "0010"},
      {"0 0", ZeroCode::kRealCode, DigitCheck::kNonDigit, "0 0"},
  };
  for (const auto& c : cases) {
    std::string code = c.code;
    EXPECT_EQ(CheckZeroCode(code), c.zero) << code;
    EXPECT_EQ(HasNonDigit(code), c.digits) << code;
    // With a width, empty and all-zero codes become that many zeros in place, while a real code
    // such as "0 0" stays as it is.
    CheckZeroCode(code, 4);
    EXPECT_EQ(code, c.filled);
  }
  // Without a width the codes are only classified.
  std::string zeros = "000";
  EXPECT_EQ(CheckZeroCode(zeros, 0), ZeroCode::kAllZeros);
  EXPECT_EQ(zeros, "000");
}

// Up means away from zero, but only if the first dropped digit is not 0: 1.201 stays 1.2 at one
// decimal, while -0.4 becomes -1 at none.
TEST(Numbers, RoundOnTheFirstDroppedDigit) {
  const struct {
    double value;
    int decimals;
    double down, halfUp, up;
  } cases[] = {
      {1.25, 1, 1.2, 1.3, 1.3},
      {-1.25, 1, -1.2, -1.3, -1.3},
      {1.201, 1, 1.2, 1.2, 1.2},
      {2.5, 0, 2, 3, 3},
      {90.09, 0, 90, 90, 90},
      {-0.4, 0, 0, 0, -1},
      {9090909090.81, 0, 9090909090, 9090909091, 9090909091},
      {0.12345678, 7, 0.1234567, 0.1234568, 0.1234568},
      // Printed with six decimals these would round up, so cutting and rounding half up cut first.
      {1.2499999, 1, 1.2, 1.2, 1.3},
      {1.2999999, 1, 1.2, 1.3, 1.3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundValue(c.value, c.decimals, Rounding::kDown), c.down);
    EXPECT_EQ(RoundValue(c.value, c.decimals, Rounding::kHalfUp), c.halfUp);
    EXPECT_EQ(RoundValue(c.value, c.decimals, Rounding::kUp), c.up);
  }
}

// The tax within a gross amount is gross * rate / (100 + rate): 1000 at 10 gives 90.909…, so 90 or
// 91. 4851 at 7.8 is exactly 351, though 7.8 has no exact binary form.
TEST(Numbers, IncludedTaxIsExactAndRoundedAsRoundValueRoundsTheExactQuotient) {
  struct Case {
    double gross, rate;
    double down, halfUp, up;
  };
  const Case cases[] = {
      {1100, 10, 100, 100, 100},
      {1080, 8, 80, 80, 80},
      {1000, 10, 90, 91, 91},
      {1000, 8, 74, 74, 74},
      {-1000, 10, -90, -91, -91},
      {4851, 7.8, 351, 351, 351},
      {10780, 7.8, 780, 780, 780},
      {1, 10, 0, 0, 0},
      {0, 10, 0, 0, 0},
      {1000, 0, 0, 0, 0},
      {9999999999, 10, 909090909, 909090909, 909090909},
      {999999999999999, 10, 90909090909090, 90909090909091, 90909090909091},  // 15 places
      {3857, 10, 350, 351, 351},  // 350.636…: half up and up agree
      {3851, 10, 350, 350, 350},  // 350.090…: the first dropped digit alone decides
      {3852, 10, 350, 350, 351},  // 350.181…
      {3850, 10, 350, 350, 350}};
  for (const auto& c : cases) {
    EXPECT_EQ(IncludedTax(c.gross, c.rate, Rounding::kDown), c.down) << c.gross << " " << c.rate;
    EXPECT_EQ(IncludedTax(c.gross, c.rate, Rounding::kHalfUp), c.halfUp) << c.gross;
    EXPECT_EQ(IncludedTax(c.gross, c.rate, Rounding::kUp), c.up) << c.gross;
  }
  // Where binary fractions are exact enough, both ways agree.
  for (const double rate : {3.0, 5.0, 8.0, 10.0}) {
    for (double gross = -2000; gross <= 60000; gross += 7) {
      for (const Rounding mode : {Rounding::kDown, Rounding::kHalfUp, Rounding::kUp}) {
        // The product is a whole number that a double holds exactly, so only the division can be
        // inexact. ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(IncludedTax(gross, rate, mode), RoundValue(rate * gross / (rate + 100), 0, mode))
            << gross << " at " << rate;
      }
    }
  }
}

TEST(Numbers, AreReadAndWrittenAlikeOnEveryPlatform) {
  // A printf that rounds ties to even would give "2" here.
  EXPECT_EQ(FormatFixed(2.5, 0), "3");
  EXPECT_EQ(FormatFixed(-0.4, 0), "0");
  EXPECT_EQ(FormatDoubleN(9999999999, 10), "9999999999");
  // Only the first ten of the eleven digits are read, and their value needs more than 32 bits.
  EXPECT_EQ(ParseIntN("99999999990", 10), 9999999999);
  EXPECT_EQ(ParseInt(" -12x"), -12);
  EXPECT_EQ(ParseDouble(" +.50"), 0.5);
  // The standard strtod would accept this word as a number.
  EXPECT_EQ(ParseDouble("nan"), 0);
  EXPECT_EQ(Format("%s!", std::string(300, 'x').c_str()), std::string(300, 'x') + "!");
}

// The lengths on either side of the buffer that most texts fit into, 256 bytes with its NUL.
TEST(Format, WritesATextOfAnyLengthWhole) {
  for (const std::size_t length : {0, 1, 255, 256, 257}) {
    const std::string text(length, 'x');
    EXPECT_EQ(Format("%s", text.c_str()), text) << length;
  }
}

}  // namespace
}  // namespace kiv::test
