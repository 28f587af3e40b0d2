#include "tests/jvimport/import_fixture.h"

namespace kiv::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// The same line without the vendor's field, which must be empty.
std::string Short(std::string line) { return line.erase(line.rfind(",,", line.rfind(',')), 1); }

/// Without the last delimiter of a line whose text is empty.
std::string OneFewer(std::string line) { return line.erase(line.rfind(','), 1); }

TEST(FileFormat, DelimitersQuotesAndLayoutsAreFoundFromTheFile) {
  const std::string noText = Line({{kVendor, "12"}, {kTag, "1"}, {kText, ""}});
  const struct {
    const char* what;
    std::string file;
    Rows vendorTagAndText;
  } cases[] = {
      {"tabs and a quoted separator",
       Line({{kSeparator, "\"*\""}, {kText, "a,b"}}, '\t'),
       {"600|0|a,b"}},
      {"a trail byte like the delimiter", Line({{kText, "ポンプとポ"}}, '|'), {"600|0|ポンプとポ"}},
      {"an open quote", Line({{kText, "\"ab"}}), {"600|0|\"ab"}},
      {"the short layout", Short(Line({{kTag, "2"}})), {"600|2|text"}},
      {"one field fewer", OneFewer(Short(Line({{kTag, "2"}, {kText, ""}}))), {"600|2|"}},
      {"joined quotes and an empty last field",
       Line() + Line({{kDrAmount, "\"1,000\""}, {kText, ""}}),
       {"600|0|text", "600|0|"}},
      {"a later line shows the long layout",
       noText + noText + Line(),
       {"602|1|", "602|1|", "600|0|text"}},
      {"a later line shows the short layout",
       Short(Line({{kText, "a,"}})) + Short(Line()),
       {"600|0|a", "600|0|text"}},
      {"a quoted empty last field", Line({{kVendor, "12"}, {kText, "\"\""}}), {"602|0|"}},
      {"end-of-file marks", Line({{kText, "a\x1Az"}}) + "\x1A", {"600|0|a\x1Az"}},
  };
  for (const auto& c : cases) {
    Importer importer;
    ASSERT_EQ(importer.Import(c.file), JVIMPORT_OK) << c.what;
    EXPECT_EQ(importer.LogFile(".001"), "") << c.what;
    EXPECT_EQ(importer.Journal("sLnNcd + 0, tiIsFsn, trim(sTk)"), c.vendorTagAndText) << c.what;
  }
}

TEST_F(ImportTest, RejectedLinesComeBackByteForByte) {
  std::string bad = Line({{kText, "a\0b"s}}) + "\x83\xFF\r\r\n\n" + "last\x82";
  ASSERT_EQ(ImportBytes(Line() + bad), JVIMPORT_OK);
  EXPECT_EQ(Counts(), "1/4");
  EXPECT_EQ(dir.Read("log.003"), bad.insert(bad.rfind('\n'), "\r") + "\r\n");
}

TEST_F(ImportTest, AVoucherMayHave250LinesAndEveryFurtherLineIsCounted) {
  const auto voucher = [](int lines) {
    std::string text = Line();
    const std::string next = Line({{kSeparator, ""}});
    while (--lines > 0) text += next;
    return text;
  };
  ASSERT_EQ(Import(voucher(250) + voucher(251) + voucher(40'000) + Line()), JVIMPORT_OK);
  EXPECT_EQ(Counts(), "251/40251");
  const std::string tooLong = " 伝票目で伝票最大行数を超えています。\r\n";
  EXPECT_TRUE(LogFile(".001") == "2" + tooLong + voucher(251) + "3" + tooLong + voucher(40'000));
  EXPECT_THAT(company.Query("SELECT DISTINCT siZgyo, sDno + 0 FROM rdskf01"),
              ElementsAre("250|1", "1|2"));
}

}  // namespace
}  // namespace kiv::test
