/*
 * Runs whole imports and checks what reaches the books: journal rows, voucher numbers, taxes,
 * additional columns, log files and the values handed back. A test sets members of an Importer,
 * builds a file from Line() and NextLine(), imports it and queries the tables; some import again
 * on the same company to see what the first call left, such as a raised counter. The journal holds
 * the masters' own numbers instead of the file's codes, so account 5210 appears as 114 and
 * department 10 as 301. A default line books 1000 on each side, so a changed amount usually comes
 * with its counterpart.
 */
#include <filesystem>

#include "tests/jvimport/import_fixture.h"

namespace kiv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(ImportTest, AMixedFileGivesRowsCountsAndLogs) {
  // The debits are 11,000 with the tax included and 20,000 plus 2,000 of tax, together the 33,000
  // credited in the first line. The voucher balances only over both lines.
  const std::string purchase =
      Line({{kDrDepartment, "10"},
            {kDrAccount, "5110"},
            {kDrSubAccount, "2"},
            {kDrAmount, "\"11,000\""},
            {kDrIncluded, "1"},
            {kCrAccount, "2110"},
            {kCrAmount, "33000"},
            {kSite, "1234-5"},
            {kWorkType, "12"},
            {kVendor, "305"},
            {kTag, "2"},
            {kText, "\"生コン, \"\"表\"\"\""}}) +
      NextLine({{kDrAccount, "5310"}, {kDrAmount, "20000"}, {kDrTax, "2000"}});
  const std::string bad = Line() + NextLine({{kDrAccount, "9999"}, {kDrAmount, "5"}}) + "junk \r\n";
  const std::string wages = Line({{kDate, "250331"}, {kClosing, "1"}});
  // Import() converts only the file, so other texts must already be in code page 932. The
  // full-width blank must be gone from the journal, since trim() in the query takes off ordinary
  // blanks only.
  user = Cp932("能登　");
  // Blanks are dropped even from within the name, and the result is written back into the buffer.
  database = " zqldt 0001 ";
  ASSERT_EQ(Import(purchase + bad + wages), JVIMPORT_OK);

  // Reads as many bytes as the whole struct has: two counts of ten characters, each with a
  // terminator, then zeros to the end, 42 in all. Call() filled the struct with question marks, so
  // a byte left unwritten fails here. Lines are counted: 2 + 1 accepted, 3 rejected.
  EXPECT_EQ(std::string(result.acceptedLines, sizeof result),
            std::string("         3\0         3", 21) + std::string(21, '\0'));
  EXPECT_EQ(database, "zqldt0001");
  EXPECT_EQ(errorLogDirectory, dir.Path() + "\\");
  EXPECT_THAT(dir.Names(), ElementsAre("in.csv", "log.001", "log.002", "log.003"));
  EXPECT_EQ(LogFile(".001"), "2 伝票目の   2 明細目で借方総勘定科目コードが未登録です。\r\n" + bad);
  EXPECT_EQ(LogFile(".002"), purchase + wages);
  EXPECT_EQ(LogFile(".003"), bad);

  const std::string ordinary = KindText(PeriodKind::kOrdinary);
  const std::string closing = KindText(PeriodKind::kClosing);
  // Months count from the start of the fiscal year, so April is 1 and March 12. Both vouchers have
  // number 1 because the two periods are numbered separately.
  EXPECT_THAT(
      Journal("sAtno, sDgyo, sDate, sDno, tiMonth, tiMonthKbn, tiIsMk, tiIsFsn, "
              "trim(sTk), trim(sNUserNm)"),
      ElementsAre("         1|  1|2024 415|     1|1|" + ordinary + "|11|2|生コン, \"表\"|能登",
                  "         2|  2|2024 415|     1|1|" + ordinary + "|11|0|text|能登",
                  "         3|  1|2025 331|     1|12|" + closing + "|11|0|text|能登"));
  // The calculation is 2 where the tax is taken out of the amount (11,000 leaves 10,000 net), 1
  // where it is added (20,000 becomes 22,000 gross) and 0 without tax. The second line has no
  // credit, so its row names account 107 with an amount of 0. Site, work type and vendor do not
  // carry over from the first line and become 400, 500 and 600.
  EXPECT_THAT(Journal("sKrSncd + 0, sKrHncd + 0, sKrBncd + 0, dcKinKrNk, dcKinKrKm, tiZeiKr, "
                      "sKsSncd + 0, dcKinKsKm, sGnNcd + 0, sKnNcd + 0, sLnNcd + 0"),
              ElementsAre("113|205|301|10000|11000|2|107|33000|403|503|603",
                          "115|1115|300|20000|22000|1|107|0|400|500|600",
                          "114|1114|300|1000|1000|0|101|1000|400|500|600"));
  EXPECT_THAT(FindInconsistencies(company), IsEmpty());
}

TEST_F(ImportTest, ACorrectedReimportFileImportsButNotOntoItself) {
  // The first voucher goes to log.003 to be corrected; the second is booked and takes number 1.
  ASSERT_EQ(Import(Line({{kDrAccount, "9999"}}) + Line()), JVIMPORT_OK);
  std::string corrected = dir.Read("log.003");
  corrected.replace(corrected.find("9999"), 4, "6130");
  // The input is now the very file that `logBase` names for rejected lines, and opening it for
  // output would destroy it. The call has to refuse before it touches any log.
  importFile = dir.Write("log.003", corrected);
  // Kept to show that the refused call leaves the earlier messages alone as well.
  const std::string messages = LogFile(".001");

  options.showBoxes = 1;
  testing::internal::CaptureStderr();
  EXPECT_EQ(Call(), JVIMPORT_LOG_FILE);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("再受入用ファイルを作成できません。"));
  EXPECT_EQ(dir.Read("log.003"), corrected);
  EXPECT_EQ(LogFile(".001"), messages);

  logBase = dir.Path("again");
  EXPECT_EQ(Call(), JVIMPORT_OK);
  // The corrected voucher gets number 2, so the refused call used up none.
  EXPECT_THAT(Journal("sKrSncd + 0, sDno + 0"), ElementsAre("114|1", "118|2"));
}

TEST(Import, TheOptionChoosesTheLogFiles) {
  // The value 1 asks for .002 and 2 for .003, while .001 is written even for 0. Adding 4 turns all
  // three off, as 7 shows.
  const struct {
    std::uint16_t option;
    Rows files;
  } cases[] = {{0, {"in.csv", "log.001"}},
               {1, {"in.csv", "log.001", "log.002"}},
               {2, {"in.csv", "log.001", "log.003"}},
               {3, {"in.csv", "log.001", "log.002", "log.003"}},
               {4, {"in.csv"}},
               {7, {"in.csv"}}};
  for (const auto& c : cases) {
    Importer importer;
    importer.options.logFiles = c.option;
    // An option that asks for no file needs no base path.
    if (c.option == 4) importer.logBase.clear();
    // One voucher is accepted and one rejected, so .002 and .003 both have something to hold.
    EXPECT_EQ(importer.Import(Line() + Line({{kTag, "3"}})), JVIMPORT_OK);
    EXPECT_EQ(importer.dir.Names(), c.files) << "option " << c.option;
  }
}

// A counter at 999999 takes the next number, however low. A company that keeps no series has no
// counter raised, so each import numbers from the same one.
TEST(Import, TheNumbersOfTheCallerOrTheFileRaiseTheCounterThatLaterImportsFollow) {
  // The last of `numbers` comes from a second import that takes the next number, and so shows
  // where the counter stood. File numbers 40 and 30 lead to 41: the highest counts, not the last.
  // Starting at -3, four vouchers count -3, -2, -1 and 0; the first three are booked as 1 and the
  // fourth as 0, so the next import takes 2.
  const struct {
    JvImportNumbering option;
    std::string file;
    const char* numbers;
    std::string settings = "tiIsDnBn = 0";
  } cases[] = {
      {{JVIMPORT_NUMBER_STARTING, ""}, Line() + Line(), "0,1,2"},
      {{JVIMPORT_NUMBER_STARTING, "50"}, Line() + Line(), "50,51,52"},
      {{JVIMPORT_NUMBER_STARTING, "\t5"}, Line() + Line(), "5,6,7"},
      {{JVIMPORT_NUMBER_FROM_FILE, ""},
       Line({{kNumber, "40"}}) + Line({{kNumber, "30"}}),
       "40,30,41"},
      {{JVIMPORT_NUMBER_STARTING, "999999"}, Line() + Line(), "999999,1,2"},
      {{JVIMPORT_NUMBER_NEXT, ""}, Line() + Line(), "1,2,1", "tiIsDnBn = 2"},
      // A number below 0 is taken as 1, but the caller's counts on from where it stood.
      {{JVIMPORT_NUMBER_FROM_FILE, ""}, Line({{kNumber, "-5"}}), "1,2"},
      {{JVIMPORT_NUMBER_STARTING, "-3"}, Line() + Line() + Line() + Line(), "1,1,1,0,2"},
      // Blanks and a sign before the digits are read; a number without digits is 0.
      {{JVIMPORT_NUMBER_FROM_FILE, ""},
       Line({{kNumber, "abc"}}) + Line({{kNumber, " +5"}}),
       "0,5,6"},
  };
  for (const auto& c : cases) {
    Importer importer;
    importer.company.Execute("UPDATE rinfsf1 SET " + c.settings);
    importer.numbering = c.option;
    ASSERT_EQ(importer.Import(c.file), JVIMPORT_OK);
    // The same company is used again, but without a number from the caller or the file.
    importer.numbering = {JVIMPORT_NUMBER_NEXT, ""};
    ASSERT_EQ(importer.Import(Line()), JVIMPORT_OK);
    // The subquery puts the numbers in the order of booking before they are joined, and + 0 takes
    // off their padding.
    EXPECT_EQ(importer.company.One(
                  "SELECT group_concat(n) FROM (SELECT sDno + 0 n FROM rdskf01 ORDER BY sAtno)"),
              c.numbers)
        << "mode " << c.option.mode << " from [" << c.option.firstNumber << "]";
  }
}

TEST_F(ImportTest, TheLastUsageAndRegistrationKindsAreAccepted) {
  ASSERT_EQ(Import(Line({{kUsage, "6"}, {kRegistration, "6"}})), JVIMPORT_OK);
  EXPECT_EQ(Journal("tiIsYt, tiIsEk"), Rows{"6|6"});
}

// A receipt has its cash on the first line's debit, a payment on its credit; their later lines
// hold the other side.
TEST_F(ImportTest, AReceiptOrAPaymentTakesLaterLinesOfTheOtherSide) {
  // Each first line keeps its default 1000 on the side opposite the cash, and the second line adds
  // 1000 there, which matches the 2000 of cash.
  ASSERT_EQ(Import(Line({{kForm, "1"}, {kDrAmount, "2000"}}) +
                   NextLine({{kCrAccount, "1110"}, {kCrAmount, "1000"}}) +
                   Line({{kForm, "2"}, {kCrAmount, "2000"}}) +
                   NextLine({{kDrAccount, "5210"}, {kDrAmount, "1000"}})),
            JVIMPORT_OK);
  EXPECT_EQ(Counts(), "4/0");
}

// A side's codes count only with its account, and a line's codes only with an account on either
// side; the other side of a row names the account that it was booked against.
// White space of any ASCII kind and one sign before the digits are taken, and the code ends at the
// first byte after them that is no digit; a full-width blank is no white space.
TEST(Import, ACodeIsReadFromItsDigitsAfterWhiteSpaceAndASign) {
  const Changes plain{{kDrDepartment, "10"}, {kDrAccount, "5110"}, {kDrSubAccount, "2"}};
  // Each spelling must give the same three numbers as `plain`. It gets a company of its own
  // because Journal() returns every row of the company, not just those of the last import.
  const Changes written[] = {
      {{kDrDepartment, "\t10"}, {kDrAccount, "5110"}, {kDrSubAccount, "\t2"}},
      {{kDrDepartment, " +10"}, {kDrAccount, "5110"}, {kDrSubAccount, "2x"}},
      {{kDrDepartment, "10x"}, {kDrAccount, "5110"}, {kDrSubAccount, "\v\f2"}},
  };
  const std::string codes = "sKrBncd, sKrSncd, sKrHncd";
  Importer expected;
  ASSERT_EQ(expected.Import(Line(plain)), JVIMPORT_OK);
  ASSERT_EQ(expected.Counts(), "1/0");
  for (const Changes& changes : written) {
    Importer importer;
    ASSERT_EQ(importer.Import(Line(changes)), JVIMPORT_OK);
    EXPECT_EQ(importer.Counts(), "1/0") << changes[0].second;
    EXPECT_EQ(importer.Journal(codes), expected.Journal(codes)) << changes[0].second;
  }
  Importer fullWidth;
  // The full-width blank takes two bytes, so the field has exactly its four and is not too wide.
  // Reading stops before any digit, and the second voucher gets the same department as the first,
  // which keeps the default.
  ASSERT_EQ(fullWidth.Import(Line() + Line({{kDrDepartment, "　10"}})), JVIMPORT_OK);
  const Rows departments = fullWidth.Journal("sKrBncd");
  ASSERT_EQ(departments.size(), 2U);
  EXPECT_EQ(departments[1], departments[0]);
}

TEST_F(ImportTest, CodesCountOnlyBesideAnAccount) {
  // The first line has no credit account, so its row takes 101 from a later line. In the second,
  // department 99, subaccount 9 and class 77 are ignored for want of a debit account, but site and
  // vendor count because there is a credit account. The third names neither and gets 400 and 600.
  // The last has no account at all, so even "junk" as its site is no fault.
  ASSERT_EQ(Import(Line({{kDrAmount, "2000"},
                         {kCrAccount, ""},
                         {kCrAmount, ""},
                         {kSite, "1234-5"},
                         {kVendor, "305"}}) +
                   NextLine({{kDrDepartment, "99"},
                             {kDrSubAccount, "9"},
                             {kDrClass, "77"},
                             {kDrBusiness, "9"},
                             {kCrAccount, "1110"},
                             {kCrAmount, "1000"},
                             {kSite, "1234-5"},
                             {kVendor, "305"}}) +
                   NextLine({{kCrAccount, "1110"}, {kCrAmount, "1000"}}) +
                   NextLine({{kSite, "junk"}, {kWorkType, "AB"}, {kVendor, "AB"}})),
            JVIMPORT_OK);
  EXPECT_THAT(Journal("sKrSncd + 0, sKrBncd + 0, sKsSncd + 0, sGnNcd + 0, sLnNcd + 0, dcKinKrKm, "
                      "dcKinKsKm"),
              ElementsAre("114|300|101|403|603|2000|0", "114|300|101|403|603|0|1000",
                          "114|300|101|400|600|0|1000", "114|300|101|400|600|0|0"));
}

TEST_F(ImportTest, TheFirstDepartmentOfAFixedVoucherHoldsForEverySide) {
  // In the first voucher department 20 is named only in the second line, yet all three rows show
  // 302 on both sides, so the lines have to be read before the first row is complete. Department
  // 99 in the third line is overruled and causes no rejection. The fourth `Line` is not fixed and
  // keeps 301 and 300 apart. A fixed value of 2 works like 1 and is stored as 1.
  ASSERT_EQ(
      Import(Line({{kFixedDepartment, "1"}}) + Line({{kSeparator, ""}, {kCrDepartment, "20"}}) +
             Line({{kSeparator, ""}, {kDrDepartment, "99"}}) + Line({{kDrDepartment, "10"}}) +
             Line({{kFixedDepartment, "2"}, {kCrDepartment, "20"}}) +
             // Where a line names both, the debit's department is the voucher's, even the common
             // one.
             Line({{kFixedDepartment, "1"}, {kDrDepartment, "10"}, {kCrDepartment, "20"}}) +
             Line({{kFixedDepartment, "1"}, {kDrDepartment, "0"}, {kCrDepartment, "20"}})),
      JVIMPORT_OK);
  EXPECT_THAT(Journal("sKrBncd + 0, sKsBncd + 0, tiKoBcd"),
              ElementsAre("302|302|1", "302|302|1", "302|302|1", "301|300|0", "302|302|1",
                          "301|301|1", "300|300|1"));
}

// Its codes are neither checked nor kept: the row takes its sides from the line before it, and
// keeps only its text and tag.
TEST_F(ImportTest, ALineWithoutAmountsTakesTheSidesOfItsNeighbour) {
  // In the second line 千円 has no digits and counts as 0, and the credit is 0 too, so the line has
  // no amounts. Account 9999, department 99 and class 77 therefore cause no rejection, and even
  // the valid site 1234-5 is dropped: the row shows 400.
  ASSERT_EQ(Import(Line({{kDrAccount, "5310"},
                         {kCrAccount, "1120"},
                         {kCrSubAccount, "2"},
                         {kSite, "1001-0"}}) +
                   NextLine({{kDrDepartment, "99"},
                             {kDrAccount, "9999"},
                             {kDrAmount, "千円"},
                             {kDrClass, "77"},
                             {kCrAccount, "2110"},
                             {kCrAmount, "0"},
                             {kSite, "1234-5"},
                             {kVendor, "99"},
                             {kTag, "1"},
                             {kText, "memo"}})),
            JVIMPORT_OK);
  EXPECT_EQ(Counts(), "2/0");
  // The text is queried without trim() here and so shows its padding: four characters and 36
  // blanks fill the 40 bytes.
  EXPECT_THAT(Journal("sKrSncd + 0, sKrBncd + 0, tiZKbnKr, sKsSncd + 0, sKsHncd + 0, dcKinKrKm, "
                      "dcKinKsKm, sGnNcd + 0, sLnNcd + 0, tiIsFsn, sTk"),
              ElementsAre("115|300|1|102|202|1000|1000|401|600|0|text" + std::string(36, ' '),
                          "115|300|1|102|202|0|0|400|600|1|memo" + std::string(36, ' ')));
}

TEST_F(ImportTest, AdditionalColumnsReachTheirOwnRows) {
  for (const std::string table : {"rdskf01", "rlog01d"}) {
    company.Execute("ALTER TABLE " + table + " ADD 備考 TEXT; ALTER TABLE " + table + " ADD n INT");
  }
  company.Execute("ALTER TABLE rdskz01 ADD t TEXT; ALTER TABLE rlog01z ADD t TEXT");
  // An entry gives a name, a type and a length. The blank name ends the list, so the last entry,
  // whose type is 99, has no effect although the array counts four.
  JvImportColumn journalColumns[] = {{"", 7, 3000}, {"n", 2, 4}, {" ", 0, 9}, {"unread", 99, 1}};
  // copy() writes no terminator. The name ends properly because initialising the array with ""
  // filled it with zeros.
  Cp932("備考").copy(journalColumns[0].name, 4);
  JvImportColumn taxColumn{"t", 5, 17};
  // One dimension of four elements with the lower bound 1, while the other list starts at 0. The
  // bound must not change which element is taken as the first.
  KivSafeArray a{1, 0, sizeof(JvImportColumn), 0, journalColumns, 4, 1};
  KivSafeArray b{1, 0, sizeof(JvImportColumn), 0, &taxColumn, 1, 0};
  listA = &a;
  listB = &b;
  // The empty separator makes this the second line of the first voucher, and its included tax
  // gives it a row in rdskz01. The line before it has no tax and therefore no row there that could
  // take its time value.
  const Changes taxed{{kSeparator, ""}, {kDrAccount, "6110"}, {kDrIncluded, "1"}};
  // The values stand in the order of the lists: text, number, time. In the second voucher 12345 is
  // longer than the 4 allowed for n; in the third 2048 bytes are too many for one field, though
  // the column is 3000 wide.
  ASSERT_EQ(Import(WithExtraValues(Line(), ",,,20240101000000000") +
                   // Blanks after a value do not count against its column's length.
                   WithExtraValues(Line(taxed), ",表,-12   ,20240102030405006") +
                   WithExtraValues(Line(), ",x,12345,") +
                   WithExtraValues(Line(), "," + std::string(2048, 'x') + ",1,")),
            JVIMPORT_OK)
      << ErrorLog();
  // The cast makes length() count bytes instead of characters, so the padded 表 comes to 3000. An
  // empty number is stored as NULL.
  EXPECT_THAT(Journal("trim(備考), length(CAST(備考 AS BLOB)), n"),
              ElementsAre("|3000|NULL", "表|3000|-12"));
  // The digits are split into year, month, day, hour, minute, second and three places of
  // milliseconds.
  EXPECT_EQ(company.One("SELECT sDgyo, t FROM rdskz01"), "  2|2024-01-02 03:04:05.006");
  EXPECT_THAT(LogFile(".001"), HasSubstr("3 伝票目の   1 明細目で追加列の桁数がオーバー"));
  EXPECT_EQ(Counts(), "2/2");

  // A field may hold 2047 bytes, however wide its column.
  ASSERT_EQ(Import(WithExtraValues(Line(), "," + std::string(2047, 'x') + ",1,\"\"")), JVIMPORT_OK);
  EXPECT_EQ(Counts(), "1/0");
  EXPECT_EQ(company.One("SELECT count(*) FROM rdskf01 WHERE length(trim(備考)) = 2047"), "1");

  // `listMode` alone decides which lists apply, as both pointers stay set. With list B a line
  // carries one additional value, with list A two.
  listMode = JVIMPORT_LIST_B;
  ASSERT_EQ(Import(WithExtraValues(Line(), ",2024")), JVIMPORT_OK);
  EXPECT_EQ(Counts(), "1/0");
  listMode = JVIMPORT_LIST_A;
  ASSERT_EQ(Import(WithExtraValues(Line(), ",a,7")), JVIMPORT_OK);
  EXPECT_EQ(Counts(), "1/0");
  EXPECT_EQ(company.One("SELECT trim(備考) FROM rdskf01 WHERE n = 7"), "a");
}

TEST(Import, AmountsAndTaxArePostedToTheYen) {
  // Both sides of a voucher of `gross`, whose debit has `changes` as well.
  const auto debit = [](Changes changes, const std::string& gross, const char* netAndCalculation) {
    // The credit takes the gross amount of the debit, so that the voucher balances.
    changes.emplace_back(kCrAmount, gross);
    return VoucherRow{Line(changes), gross + "|" + netAndCalculation};
  };
  Importer importer;
  // The account decides the rounding of the tax. 1005 x 10/110 is 91.4 and gives 91 (net 914);
  // 1007 gives 91.5 and then 92 (net 915); 1003 gives 91.2 but is raised to 92 (net 911), and
  // -1003 mirrors that. A tax stated with an included amount is used as it stands: 1000 - 7 = 993.
  // For account 6120 the date decides the rate: 1080 in April and 1100 on 1 October both leave
  // 1000. The amount of eleven nines does not fit in 32 bits.
  ExpectJournal(
      importer, "dcKinKrKm, dcKinKrNk, tiZeiKr",
      {
          debit({{kDrAccount, "5110"}, {kDrAmount, "1005"}, {kDrIncluded, "1"}}, "1005", "914|2"),
          debit({{kDrAccount, "5310"}, {kDrAmount, "1007"}, {kDrIncluded, "1"}}, "1007", "915|2"),
          debit({{kDrAccount, "6110"}, {kDrAmount, "1003"}, {kDrIncluded, "1"}}, "1003", "911|2"),
          debit({{kDrAccount, "6110"}, {kDrAmount, "-1003"}, {kDrIncluded, "1"}}, "-1003",
                "-911|2"),
          debit({{kDrAccount, "6110"}, {kDrTax, "7"}, {kDrIncluded, "1"}}, "1000", "993|2"),
          debit({{kDrAccount, "6110"}, {kDrTax, "99"}}, "1099", "1000|1"),
          debit({{kDrAccount, "6110"}}, "1000", "1000|0"),
          debit({{kDrAccount, "6120"}, {kDrAmount, "1080"}, {kDrIncluded, "1"}}, "1080", "1000|2"),
          debit({{kDrAccount, "6120"}, {kDrAmount, "1100"}, {kDrIncluded, "1"}, {kDate, "241001"}},
                "1100", "1000|2"),
          debit({{kDrAccount, "6110"}, {kDrClass, "4"}, {kDrTax, "99"}}, "1000", "1000|0"),
          debit({{kDrAccount, "1410"}, {kDrIncluded, "1"}, {kDrTax, "99"}}, "1000", "1000|0"),
          debit({{kDrAmount, "1000円"}}, "1000", "1000|0"),
          debit({{kDrAmount, "1000（円）"}}, "1000", "1000|0"),
          debit({{kDrAmount, "+1000"}}, "1000", "1000|0"),
          debit({{kDrAmount, "2.5"}}, "3", "3|0"),
          debit({{kDrAmount, "-2.5"}}, "-3", "-3|0"),
          debit({{kDrAccount, "6110"}, {kDrAmount, "99999999999"}, {kDrIncluded, "1"}},
                "99999999999", "90909090908|2"),
      });
  EXPECT_THAT(FindInconsistencies(importer.company), IsEmpty());
}

TEST(Import, ACreditSideIsTaxedByItsOwnAccount) {
  // Both sides of a voucher of `debit`, whose credit has `changes` as well.
  const auto credit = [](Changes changes, const std::string& debit,
                         const char* grossNetCalculationClassAndKind) {
    changes.emplace_back(kDrAmount, debit);
    return VoucherRow{Line(changes), grossNetCalculationClassAndKind};
  };
  Importer importer;
  // Without a class on the credit, the last voucher can show that the two sides of account 6110
  // are treated differently.
  importer.company.Execute("UPDATE rmskm01 SET tiZeiCdKs = 0 WHERE sSnUcd = '  6110'");
  // Any value but 0 says that the class of sales takes business kinds.
  importer.company.Execute("UPDATE rmtax01 SET tiJKbn = 2 WHERE tiZKbn = 2");
  // Vouchers four to six separate the sources of a business kind: class 2 accepts the 5 from the
  // file, class 0 and class 1 show 3, and the 4 given with class 1 is ignored. Account 2310 keeps
  // its class 2 but has no tax calculated, so a stated tax of 100 does not raise its gross above
  // 1000.
  ExpectJournal(
      importer, "dcKinKsKm, dcKinKsNk, tiZeiKs, tiZKbnKs, tiJKbnKs",
      {
          credit({{kCrAccount, "4110"}, {kCrAmount, "1005"}, {kCrIncluded, "1"}}, "1005",
                 "1005|914|2|2|3"),
          credit({{kCrAccount, "4110"}, {kCrTax, "100"}}, "1100", "1100|1000|1|2|3"),
          // Any value but 0 says that the amount includes its tax.
          credit({{kCrAccount, "4110"}, {kCrAmount, "1100"}, {kCrIncluded, "2"}}, "1100",
                 "1100|1000|2|2|3"),
          credit(
              {{kCrAccount, "4110"}, {kCrAmount, "1100"}, {kCrIncluded, "1"}, {kCrBusiness, "5"}},
              "1100", "1100|1000|2|2|5"),
          credit({{kCrAccount, "4110"}, {kCrAmount, "1100"}, {kCrIncluded, "1"}, {kCrClass, "0"}},
                 "1100", "1100|1100|0|0|3"),
          // Rounded half up, as the credit account says (the cash account would cut the tax to
          // 91); a class without business kinds takes the account's.
          credit(
              {{kCrAccount, "5310"}, {kCrAmount, "1007"}, {kCrIncluded, "1"}, {kCrBusiness, "4"}},
              "1007", "1007|915|2|1|3"),
          credit({{kCrAccount, "2310"}, {kCrTax, "100"}}, "1000", "1000|1000|0|2|3"),
          credit({{kCrAccount, "2310"}, {kCrAmount, "1100"}, {kCrIncluded, "1"}}, "1100",
                 "1100|1100|0|2|3"),
          // Each side of one account takes its own default class; supplies have none on the
          // credit.
          credit(
              {{kDrAccount, "6110"}, {kDrIncluded, "1"}, {kCrAccount, "6110"}, {kCrIncluded, "1"}},
              "1000", "1000|1000|0|0|3"),
      });
  // Each voucher has one line, so serial 9 is the last of them. Its debit is taxed: 1000 x 10/110
  // is 90.9, raised to 91, which leaves 909 net.
  EXPECT_EQ(importer.company.One("SELECT dcKinKrNk, tiZKbnKr FROM rdskf01 WHERE sAtno + 0 = 9"),
            "909|1");
  EXPECT_THAT(FindInconsistencies(importer.company), IsEmpty());
}

TEST(Import, SiteWorkTypeAndVendorCodesAreReadAsTheMastersStoreThem) {
  Importer importer;
  // Leading zeros, blanks and a missing branch make no difference: "1001-" is 401, and the spaced
  // " 1001 - 01 " is 402. The full-width blank before work type 2 is skipped, unlike one before a
  // department. Work type 12 gives 503 beside a site but 500 without one, while a vendor needs no
  // site. The half-width ｰ serves as a hyphen.
  ExpectJournal(
      importer, "sGnNcd + 0, sKnNcd + 0, sLnNcd + 0",
      {
          {Line({{kSite, "1001-"}, {kWorkType, "0012"}, {kVendor, "00000305"}}), "401|503|603"},
          {Line({{kSite, " 1001 - 01 "}, {kWorkType, "　2"}, {kVendor, "000"}}), "402|502|600"},
          {Line({{kSite, "0-0"}, {kWorkType, "12"}, {kVendor, "12"}}), "400|500|602"},
          {Line({{kWorkType, "12"}, {kVendor, "1"}}), "400|500|601"},
          {Line({{kSite, "2001ｰ0"}, {kWorkType, "00"}}), "404|500|600"},
      });
}

}  // namespace
}  // namespace kiv::test
