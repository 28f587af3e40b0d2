/*
 * Checks how an import finds the delimiter, the quoting and the layout of a voucher file from the
 * file itself, and what becomes of fields and lines that do not fit. Most tests walk a table of
 * cases, build each file from Line() and the small cutting helpers, and give every case an
 * Importer of its own, so that no row or counter carries over. Accepted vouchers are read back
 * from the journal, rejected ones from the log files. A misread layout shows as values shifted by
 * one column, so the queries name neighbouring columns.
 */
#include <algorithm>

#include "tests/jvimport/import_fixture.h"

namespace kiv::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

/// The same line without the vendor's field, which must be empty.
std::string Short(std::string line) { return line.erase(line.rfind(",,", line.rfind(',')), 1); }

/// Without the last delimiter of a line whose text is empty.
std::string OneFewer(std::string line) { return line.erase(line.rfind(','), 1); }

/// The first `count` fields of the line.
std::string FirstFields(const std::string& line, int count) {
  // `end` stands one past the delimiter found last. The line needs at least `count` commas: after
  // the last one find() gives npos, and adding 1 would start again at 0. Commas inside quotes
  // count like the others.
  std::size_t end = 0;
  while (count-- > 0) end = line.find(',', end) + 1;
  // Leaves out the delimiter after the last field kept, so that the cut line does not end in an
  // empty field, and puts back a line ending. A `count` of 0 would make end - 1 wrap round and
  // keep the whole line.
  return line.substr(0, end - 1) + "\r\n";
}

// In code page 932 ポ is the bytes 83 7C, and 7C is also '|', so splitting byte by byte would cut
// the character in two. In the rows, 600 stands for no vendor and 602 for code 12.
TEST(FileFormat, DelimitersQuotesAndLayoutsAreFoundFromTheFile) {
  // The long layout has 29 fields and the short one, without the vendor, 28. This line has 28
  // delimiters and nothing after the last, which fits a long line with an empty text as well as a
  // short line with a final delimiter, so a later line has to tell.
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
      {"two quoted fields", Line({{kSeparator, "\"*\""}, {kText, "\"a\""}}), {"600|0|a"}},
      {"an open quote", Line({{kText, "\"ab"}}), {"600|0|\"ab"}},
      {"a lone quote", Line({{kText, "\""}}), {"600|0|\""}},
      {"a quote within a text", Line({{kText, "5\"x"}}), {"600|0|5\"x"}},
      {"a closing quote alone", Line({{kText, "AB\""}}), {"600|0|AB\""}},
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
      {"tags taken for vendors after an unquoted delimiter",
       Short(Line({{kTag, "1"}, {kText, "a,b"}})) + Short(Line({{kTag, "1"}, {kText, "x"}})),
       {"601|0|b", "601|0|"}},
  };
  for (const auto& c : cases) {
    Importer importer;
    ASSERT_EQ(importer.Import(c.file), JVIMPORT_OK) << c.what;
    EXPECT_EQ(importer.LogFile(".001"), "") << c.what;
    EXPECT_EQ(importer.Journal("sLnNcd + 0, tiIsFsn, trim(sTk)"), c.vendorTagAndText) << c.what;
  }
}

// The first line decides even when it misleads: the vouchers are still written, with their fields
// in the wrong columns. Only a first line that fits neither layout is rejected under both, and so
// leaves the choice to the first later line that fits one.
TEST(FileFormat, TheFirstLineChoosesTheLayoutWithTheAdditionalColumnsCounted) {
  // In the short layout this line shifts by one: the empty vendor becomes tag 0, the 2 becomes the
  // text and "memo" lands in column a, hence "0|2|memo". With two additional columns a long line
  // has 31 fields and a short one 30. Adding only ",a1" leaves 30 and so looks short, while a
  // quoted empty value at the end still counts as the 31st.
  const Changes tagged{{kTag, "2"}, {kText, "memo"}};
  const std::string later = WithExtraValues(Line(tagged), ",a2,");
  // These lines keep their columns only in the short layout. In the long one "memo" would stand in
  // the one-byte tag and be rejected, and "x" would be the tag of a line without a text.
  const std::string shortLater =
      Short(Line({{kText, "memo"}})) + Short(Line({{kTag, "1"}, {kText, "x"}}));
  const std::string noText = Line({{kVendor, "12"}, {kTag, "1"}, {kText, ""}});
  // The counts are of lines, and one bad line takes its whole voucher with it. An empty line after
  // `noText` has no separator, belongs to that voucher and so costs two lines (1/2). A line cut by
  // FirstFields still begins with its separator, is a voucher of its own and costs one.
  const struct {
    const char* what;
    bool lists;
    std::string file;
    Rows tagTextAndColumn;
    const char* counts = "2/0";
  } cases[] = {
      {"an empty last column",
       true,
       WithExtraValues(Line(tagged), ",a1,") + later,
       {"0|2|memo", "0|2|memo"}},
      {"a left out last column",
       true,
       WithExtraValues(Line(tagged), ",a1") + later,
       {"0|2|memo", "0|2|memo"}},
      {"a quoted empty last column",
       true,
       WithExtraValues(Line(tagged), ",a1,\"\"") + later,
       {"2|memo|a1", "2|memo|a2"}},
      {"an unquoted delimiter in the first text",
       false,
       Short(Line({{kText, "x,y"}})) + Short(Line({{kText, "memo"}})) +
           Short(Line({{kTag, "1"}, {kText, "1"}})),
       {"0|y|NULL", "1||NULL"},
       "2/1"},
      {"a doubled quote before a delimiter in the first text",
       false,
       Short(Line({{kText, "\"x\"\",y\""}})) + Short(Line({{kText, "memo"}})) +
           Short(Line({{kTag, "1"}, {kText, "1"}})),
       {"1||NULL"},
       "1/2"},
      {"two unquoted delimiters in the first text",
       false,
       Short(Line({{kText, "a,b,c"}})) + shortLater,
       {"0|memo|NULL", "1|x|NULL"},
       "2/1"},
      {"a first line cut short",
       false,
       FirstFields(Short(Line()), 12) + shortLater,
       {"0|memo|NULL", "1|x|NULL"},
       "2/1"},
      {"two unquoted delimiters in the first text of a long file",
       false,
       Line({{kText, "a,b,c"}}) + Line({{kText, "memo"}}) +
           OneFewer(Line({{kTag, "1"}, {kText, ""}})),
       {"0|memo|NULL", "1||NULL"},
       "2/1"},
      {"a first line of a long file cut short by one field",
       false,
       FirstFields(Line({{kVendor, "12"}, {kTag, "1"}}), 28) + Line() + Line(),
       {},
       "0/3"},
      {"a first line of a long file cut short by two fields",
       false,
       FirstFields(Line({{kVendor, "1"}}), 27) + Line() + Line(),
       {"1||NULL"},
       "1/2"},
      {"two unquoted delimiters before the additional columns",
       true,
       WithExtraValues(Short(Line({{kTag, "2"}, {kText, "a,b,c"}})), ",a1,\"\"") +
           WithExtraValues(Short(Line(tagged)), ",a2,\"\""),
       {"2|memo|a2"},
       "1/1"},
      {"a first line of too many fields and an unclear one after it",
       false,
       Line({{kText, "a,b,c"}}) + noText + Line(),
       {"1||NULL", "0|text|NULL"},
       "2/1"},
      {"an unclear first line and a line of too many fields after it",
       false,
       noText + Line({{kText, "a,b,c"}}) + Line() + Line(),
       {"1||NULL", "0|text|NULL", "0|text|NULL"},
       "3/1"},
      {"an unclear first line and a line of one field too many after it",
       false,
       noText + Line({{kText, "a,b"}}) + Line(),
       {"1||NULL", "0|text|NULL"},
       "2/1"},
      {"an unclear first line and an empty line after it",
       false,
       noText + "\r\n" + Line(),
       {"0|text|NULL"},
       "1/2"},
      {"an unclear first line and a line cut short after it",
       false,
       noText + FirstFields(Line(), 12) + Line() + Line(),
       {"1||NULL", "0|text|NULL", "0|text|NULL"},
       "3/1"},
  };
  // A long first line cut to 28 fields has the short count, so the file is short: vendor 12 falls
  // into the one-byte tag, the long lines after it have a field too many, and the result is 0/3.
  // Cut to 27 fields, with vendor 1, it reads as a short line without its last field: tag 1, an
  // empty text, and 1/2.
  for (const auto& c : cases) {
    Importer importer;
    // Column a exists even where no list names it, so one query serves all cases and shows NULL
    // where nothing was imported into it.
    importer.company.Execute(
        "ALTER TABLE rdskf01 ADD a TEXT; ALTER TABLE rlog01d ADD a TEXT;"
        "ALTER TABLE rdskz01 ADD b TEXT; ALTER TABLE rlog01z ADD b TEXT");
    JvImportColumn journalColumn{"a", 7, 4};
    JvImportColumn taxColumn{"b", 7, 4};
    KivSafeArray a{1, 0, sizeof(JvImportColumn), 0, &journalColumn, 1, 0};
    KivSafeArray b{1, 0, sizeof(JvImportColumn), 0, &taxColumn, 1, 0};
    if (c.lists) {
      importer.listA = &a;
      importer.listB = &b;
    }
    ASSERT_EQ(importer.Import(c.file), JVIMPORT_OK) << c.what;
    EXPECT_EQ(importer.Journal("tiIsFsn, trim(sTk), trim(a)"), c.tagTextAndColumn) << c.what;
    EXPECT_EQ(importer.Counts(), c.counts) << c.what;
  }
}

// A first line one field short of the short layout is short, even with a final delimiter: a long
// line with an empty last field has one field more. Only a first line of the short count with a
// final delimiter could be either; the first later line that has none and fits a layout tells, and
// only one of the long count makes the file long. With no such line the file is short. A first line
// of the short count without a final delimiter is short whatever follows, also where its last byte
// has the delimiter's value but is the second byte of a character.
TEST(FileFormat, AnUnclearLaterLineLeavesTheFirstLineInTheShortLayout) {
  // The helpers that cut fields search for commas, so the delimiter is changed only after they
  // have run. The text is still UTF-8 here, where no byte of ポ equals '|'.
  const auto withBars = [](std::string line) {
    std::ranges::replace(line, ',', '|');
    return line;
  };
  const struct {
    const char* what;
    std::string first, later;
    Rows tagAndText;
  } cases[] = {
      {"one field short", Short(Line({{kTag, "2"}, {kText, ""}})), Line({{kVendor, "12"}}), {"2|"}},
      {"a later line of too many fields",
       Short(Line({{kTag, "2"}, {kText, "a,"}})),
       Line({{kVendor, "12"}, {kText, "b,c"}}),
       {"2|a"}},
      {"no final delimiter", Short(Line({{kTag, "2"}})), Line({{kVendor, "12"}}), {"2|text"}},
      {"a character that ends in the delimiter's byte",
       withBars(Short(Line({{kTag, "2"}, {kText, "ポ"}}))),
       withBars(Line({{kVendor, "12"}})),
       {"2|ポ"}},
  };
  for (const auto& c : cases) {
    Importer importer;
    ASSERT_EQ(importer.Import(c.first + c.later), JVIMPORT_OK) << c.what;
    EXPECT_EQ(importer.Journal("tiIsFsn, trim(sTk)"), c.tagAndText) << c.what;
    // The later line has at least 29 fields and cannot fit the short layout, so it comes back
    // whole as rejected.
    EXPECT_EQ(importer.LogFile(".003"), c.later) << c.what;
  }
}

TEST(FileFormat, EachFixedFieldHoldsItsWidthInBytesAndNoMore) {
  // Widths are counted in code page 932, where the 20 two-byte characters of the text fill its 40
  // bytes. `name` is the field as the message calls it.
  const struct {
    Position position;
    std::string widest;
    const char* name;
  } fields[] = {
      {kUsage, "1", "用途区分"},
      {kForm, "1", "伝票区分"},
      {kRegistration, "5", "登録区分"},
      {kClosing, "1", "決算処理フラグ"},
      {kDate, "240415", "伝票日付"},
      {kNumber, "123456", "伝票No."},
      {kFixedDepartment, "1", "部門固定"},
      {kDrDepartment, "0010", "借方部門コード"},
      {kDrAccount, "5210", "借方総勘定科目コード"},
      {kDrSubAccount, "0001", "借方補助科目コード"},
      {kDrAmount, "00000001000", "借方金額"},
      {kDrTax, "0000000000", "借方消費税額"},
      {kDrIncluded, "0", "借方消費税計算区分"},
      {kDrClass, "01", "借方税区分"},
      {kDrBusiness, "1", "借方事業区分"},
      {kCrDepartment, "0010", "貸方部門コード"},
      {kCrAccount, "1110", "貸方総勘定科目コード"},
      {kCrSubAccount, "0001", "貸方補助科目コード"},
      {kCrAmount, "00000001000", "貸方金額"},
      {kCrTax, "0000000000", "貸方消費税額"},
      {kCrIncluded, "0", "貸方消費税計算区分"},
      {kCrClass, "01", "貸方税区分"},
      {kCrBusiness, "1", "貸方事業区分"},
      {kSite, "00001234-05", "現場コード"},
      {kWorkType, "0012", "工種コード"},
      {kVendor, "00000305", "業者コード"},
      {kTag, "1", "付箋"},
      {kText, "表表表表表表表表表表表表表表表表表表表表", "摘要"},
  };
  for (const auto& f : fields) {
    Importer importer;
    const std::string tooWide = Line({{f.position, f.widest + "0"}});
    ASSERT_EQ(importer.Import(Line({{f.position, f.widest}}) + tooWide), JVIMPORT_OK);
    const std::string overflow = std::string(f.name) + "の桁数がオーバーしています。\r\n";
    // Comparing the whole log checks both vouchers: had the widest value been rejected too, its
    // message would stand in front.
    EXPECT_EQ(importer.LogFile(".001"), "2 伝票目の   1 明細目で" + overflow + tooWide) << f.name;
  }
}

TEST(FileFormat, TwoDigitWesternYearsUpTo80AreInThisCentury) {
  // 80 means 2080 and 81 means 1981, so each fiscal year takes just one of the two dates: 1980
  // books 810101 as 1 January 1981, and 2080 books 800401 as 1 April 2080.
  const struct {
    int fiscalYear;
    Rows posted;
  } cases[] = {{1980, {"1981 1 1"}}, {2080, {"2080 4 1"}}};
  for (const auto& c : cases) {
    Importer importer;
    // Dates are stored with month and day padded by blanks to two places, so the year 1980 runs
    // from "1980 4 1" to "1981 331".
    const std::string from = std::to_string(c.fiscalYear) + " 4 1";
    const std::string to = std::to_string(c.fiscalYear + 1) + " 331";
    importer.company.Execute("UPDATE rmhead1 SET sKisyu = '" + from + "', sGeSt00 = '" + from +
                             "', sKimatu = '" + to + "'; UPDATE rinfsf3 SET sDnDateSt = '" + from +
                             "', sDnDateEd = '" + to + "'");
    ASSERT_EQ(importer.Import(Line({{kDate, "800401"}}) + Line({{kDate, "810101"}})), JVIMPORT_OK);
    EXPECT_EQ(importer.Journal("sDate"), c.posted) << c.fiscalYear;
  }
}

TEST_F(ImportTest, RejectedLinesComeBackByteForByte) {
  // Four lines: a NUL within a text, a broken character with a spare carriage return, a bare line
  // feed, and an end without a line ending. The s literal keeps what follows the NUL.
  std::string bad = Line({{kText, "a\0b"s}}) + "\x83\xFF\r\r\n\n" + "last\x82";
  ASSERT_EQ(ImportBytes(Line() + bad), JVIMPORT_OK);
  EXPECT_EQ(Counts(), "1/4");
  // Line endings are the exception: the bare line feed, the last one in `bad`, comes back as CR
  // LF, and the unfinished last line gets one. The spare carriage return stays.
  EXPECT_EQ(dir.Read("log.003"), bad.insert(bad.rfind('\n'), "\r") + "\r\n");
}

// Only the voucher with the NUL is rejected: the tag and text of the others do not slide into
// the fields of the long layout.
TEST_F(ImportTest, ANulInTheFirstLineLeavesTheLayoutToItsFieldCount) {
  const std::string first = Short(Line({{kText, "a\0b"s}}));
  // The text "1" is the telling one: in the long layout it would become the tag and give "1|"
  // instead of "0|1".
  ASSERT_EQ(ImportBytes(first + Short(Line({{kText, "1"}})) + Short(Line({{kText, "memo2"}}))),
            JVIMPORT_OK);
  EXPECT_EQ(Counts(), "2/1");
  EXPECT_EQ(dir.Read("log.001"),
            Cp932("1 伝票目の   1 明細目で項目数が正しくありません。\r\n") + first);
  EXPECT_EQ(Journal("tiIsFsn, trim(sTk)"), Rows({"0|1", "0|memo2"}));
}

TEST_F(ImportTest, AVoucherMayHave250LinesAndEveryFurtherLineIsCounted) {
  const auto voucher = [](int lines) {
    std::string text = Line();
    // An empty separator makes a line continue the voucher before it.
    const std::string next = Line({{kSeparator, ""}});
    while (--lines > 0) text += next;
    return text;
  };
  ASSERT_EQ(Import(voucher(250) + voucher(251) + voucher(40'000) + Line()), JVIMPORT_OK);
  // Accepted are 250 + 1 lines, rejected 251 + 40,000, more than a signed 16-bit count can hold.
  EXPECT_EQ(Counts(), "251/40251");
  const std::string tooLong = " 伝票目で伝票最大行数を超えています。\r\n";
  // EXPECT_EQ would print both texts, of over 40,000 lines, on a mismatch.
  EXPECT_TRUE(LogFile(".001") == "2" + tooLong + voucher(251) + "3" + tooLong + voucher(40'000));
  // The last voucher has number 2, so the rejected ones used up none.
  EXPECT_THAT(company.Query("SELECT DISTINCT siZgyo, sDno + 0 FROM rdskf01"),
              ElementsAre("250|1", "1|2"));
}

}  // namespace
}  // namespace kiv::test
