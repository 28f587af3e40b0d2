#include "tests/jvimport/import_fixture.h"
#include "tests/support/built_library.h"

// Whole imports into companies whose settings or masters differ from the sample's.
namespace kiv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using CompanySettingsTest = ImportTest;

// The numbers that the vouchers take, and the counters that the import leaves for the next one.
TEST_F(CompanySettingsTest, VouchersAreNumberedAsTheCallerAndTheCompanyChoose) {
  const std::string file = Line({{kNumber, "70"}}) + NextLine({{kNumber, "71"}}) +
                           Line({{kTag, "9"}}) + Line({{kUsage, "4"}}) + Line({{kUsage, "1"}}) +
                           Line({{kDate, "240501"}});
  // Counters as rinfsf5 holds them: of a voucher type in a month, or in the whole year.
  const auto monthly = [](int type, int month, int last) {
    return "0|" + std::to_string(type) + "|" + std::to_string(month) + "|" +
           KindText(PeriodKind::kOrdinary) + "|" + std::to_string(last);
  };
  const auto yearly = [](int type, int last) {
    return "1|" + std::to_string(type) + "|0|0|" + std::to_string(last);
  };
  const Rows perType{monthly(0, 1, 11), monthly(0, 2, 21), monthly(1, 1, 111), monthly(4, 1, 411)};
  const struct {
    JvImportNumbering option;
    const char *settings, *numbers;
    Rows counters;
  } cases[] = {
      {{JVIMPORT_NUMBER_NEXT, ""},
       "tiIsNo = 0",
       "11,12,13,21",
       {monthly(0, 1, 13), monthly(0, 2, 21)}},
      {{JVIMPORT_NUMBER_NEXT, ""}, "tiIsNo = 1", "11,411,111,21", perType},
      {{JVIMPORT_NUMBER_NEXT, ""}, "tiIsDnBn = 1", "999999,1,2,3", {yearly(0, 3)}},
      {{JVIMPORT_NUMBER_NEXT, ""}, "tiIsDnBn = 2", "999999,1,2,3", {}},
      {{JVIMPORT_NUMBER_STARTING, "999998"}, "tiIsNo = 0", "999998,999999,1,2", {monthly(0, 1, 1)}},
      {{JVIMPORT_NUMBER_NONE, ""}, "tiIsNo = 0", "0,0,0,0", {}},
      {{JVIMPORT_NUMBER_FROM_FILE, ""},
       "tiIsNo = 0",
       "70,11,12,21",
       {monthly(0, 1, 70), monthly(0, 2, 21)}},
      {{JVIMPORT_NUMBER_STARTING, "500"},
       "tiIsSsBn = 1",
       "11,12,13,21",
       {monthly(0, 1, 13), monthly(0, 2, 21)}},
      {{JVIMPORT_NUMBER_STARTING, "500"}, "tiIsSsBn = 1, tiIsNo = 1", "11,411,111,21", perType},
      {{JVIMPORT_NUMBER_STARTING, "500"},
       "tiIsSsBn = 2",
       "11,12,13,21",
       {monthly(0, 1, 13), monthly(0, 2, 21)}},
      // The writer numbers, but from no series, so it keeps the import's blank number.
      {{JVIMPORT_NUMBER_STARTING, "500"}, "tiIsSsBn = 1, tiIsDnBn = 2", "0,0,0,0", {}},
      // Only 1 leaves the numbers to the writer alone; any other value lets the import number,
      // and the writer then numbers over it unless the vouchers keep their own.
      {{JVIMPORT_NUMBER_STARTING, "500"},
       "tiIsSsBn = 1, tiIsDnBn = 1",
       "999999,1,2,3",
       {yearly(0, 3)}},
      {{JVIMPORT_NUMBER_STARTING, "500"},
       "tiIsSsBn = 2, tiIsDnBn = 1",
       "999999,1,2,3",
       {yearly(0, 3)}},
      {{JVIMPORT_NUMBER_STARTING, "500"}, "tiIsSsBn = 2, tiIsDnBn = 2", "500,501,502,503", {}},
      {{JVIMPORT_NUMBER_NEXT, ""}, "tiIsSsBn = 2, tiIsDnBn = 2", "999999,1,2,3", {}},
      {{JVIMPORT_NUMBER_FROM_FILE, ""}, "tiIsSsBn = 2, tiIsDnBn = 2", "70,999999,1,2", {}},
  };
  const std::string initial = "iif(tiIsDnBn, 999998, 100 * tiDnYt + 10 * tiMonth)";
  for (const auto& c : cases) {
    Importer importer;
    importer.company.Execute("UPDATE rinfsf5 SET sDno = printf('%6d', " + initial +
                             "); UPDATE rinfsf1 SET " + c.settings);
    importer.numbering = c.option;
    ASSERT_EQ(importer.Import(file), JVIMPORT_OK) << importer.ErrorLog();
    EXPECT_EQ(
        importer.company.One("SELECT group_concat(sDno + 0) FROM rdskf01 WHERE sAtno = sSatno"),
        c.numbers)
        << "mode " << c.option.mode << ", " << c.settings;
    EXPECT_EQ(importer.company.Query("SELECT tiIsDnBn, tiDnYt, tiMonth, tiMonthKbn, sDno + 0 FROM "
                                     "rinfsf5 WHERE sDno + 0 != " +
                                     initial + " ORDER BY 1, 2, 3, 4"),
              c.counters)
        << "mode " << c.option.mode << ", " << c.settings;
  }
}

// Quarterly closings fall in the third and ninth months, the half-year's in the sixth and the
// year's in the last; a company keeps those up to its level, and the others are ordinary months.
TEST_F(CompanySettingsTest, AClosingVoucherFallsInTheClosingsThatTheCompanyKeeps) {
  std::string file;
  // Any flag but 0 asks for the closing.
  for (const auto& [date, flag] :
       {std::pair("240630", "1"), {"240930", "1"}, {"250331", "1"}, {"250331", "2"}}) {
    file += Line({{kDate, date}, {kClosing, flag}});
  }
  const std::string ordinary = KindText(PeriodKind::kOrdinary);
  const std::string closing = KindText(PeriodKind::kClosing);
  const struct {
    ClosingLevel level;
    Rows kinds;
  } cases[] = {{ClosingLevel::kQuarterly, {closing, closing, closing, closing}},
               {ClosingLevel::kInterim, {ordinary, closing, closing, closing}},
               {ClosingLevel::kAnnual, {ordinary, ordinary, closing, closing}}};
  for (const auto& c : cases) {
    Importer importer;
    const std::string level = std::to_string(static_cast<int>(c.level));
    importer.company.Execute("UPDATE rmhead1 SET tiIsMiddle = " + level);
    ASSERT_EQ(importer.Import(file), JVIMPORT_OK) << importer.ErrorLog();
    EXPECT_EQ(importer.Journal("tiMonthKbn"), c.kinds) << "level " << level;
  }
}

TEST_F(CompanySettingsTest, SettingsRejectVouchersThatTheyRuleOut) {
  const std::string badDate = InLine1("伝票日付の指定が不正です。");
  const struct {
    std::string settings, voucher, message;
  } cases[] = {
      {"UPDATE rmhead1 SET tiKaisi = 1", Line(), badDate},
      {"UPDATE rmhead1 SET tiKaisi = 12", Line(), badDate},
      {"UPDATE rinfsf3 SET tiIsLock = 1", Line(), badDate},
      {"UPDATE rinfsf3 SET tiMonthKbnSt = " + KindText(PeriodKind::kOrdinary),
       Line({{kClosing, "1"}}), badDate},
      {"DELETE FROM rnininm", Line({{kSite, "1"}}), InLine1("コードが書式エラーです。")},
      {"UPDATE rmhead1 SET sKisyu = '1996 4 1', sGeSt00 = '1996 4 1', sKimatu = '1997 331';"
       "UPDATE rinfsf3 SET sDnDateSt = '1996 4 1', sDnDateEd = '1997 331'",
       Line({{kDate, "960415"}, {kCrAccount, "4110"}, {kCrBusiness, "5"}}),
       InLine1("貸方事業区分は第五種事業の適用日以前の会計期間の為使用できません。")},
      // A day after the twelfth month is in no period, whatever the year's end says.
      {"UPDATE rmhead1 SET sKimatu = '2025 430'; UPDATE rinfsf3 SET sDnDateEd = '2025 430'",
       Line({{kDate, "250415"}}), badDate},
      // Only switch 1 finds the era of a date.
      {"UPDATE rmhead1 SET tiGn = 2, sKisyu = '2019 4 1', sKimatu = '2020 331', "
       "sGeSt00 = '2019 4 1';"
       "UPDATE rinfsf3 SET sDnDateSt = '2019 4 1', sDnDateEd = '2020 331'",
       Line({{kDate, "310430"}}), badDate},
      // Without the fixed-department setting a side takes the common department with its
      // account, and with it (any value but 0) only once the accounts are read.
      {"DELETE FROM rmbnm01 WHERE sBnNcd + 0 = 300", Line(),
       InLine1("借方総勘定科目コードが未登録です。")},
      {"DELETE FROM rmbnm01 WHERE sBnNcd + 0 = 300", Line({{kFixedDepartment, "1"}}),
       InLine1("借方総勘定科目コードが未登録です。")},
      {"DELETE FROM rmbnm01 WHERE sBnNcd + 0 = 300; UPDATE rinfsf1 SET tiIsKoBcd = 1", Line(),
       InLine1("借方部門コードが未登録です。")},
      {"DELETE FROM rmbnm01 WHERE sBnNcd + 0 = 300; UPDATE rinfsf1 SET tiIsKoBcd = 2", Line(),
       InLine1("借方部門コードが未登録です。")},
      // A side without an account lends no class of its own.
      {"DELETE FROM rmtax01 WHERE tiZKbn = 0;"
       "UPDATE rmskm01 SET tiZeiCdKr = 4, tiZeiCdKs = 4 WHERE tiZeiCdKr = 0",
       Line({{kDrClass, "0"}}), InLine1("借方税区分が未登録です。")},
      // Nor does a side lend the class that its account keeps for the other side.
      {"DELETE FROM rmtax01 WHERE tiZKbn = 4; UPDATE rmskm01 SET tiZeiCdKr = 4 WHERE sSnNcd + 0 = "
       "101",
       Line({{kCrClass, "4"}}), InLine1("貸方税区分が未登録です。")},
      {"DELETE FROM rmtax01 WHERE tiZKbn = 4; UPDATE rmskm01 SET tiZeiCdKs = 4 WHERE sSnNcd + 0 = "
       "114",
       Line({{kDrClass, "4"}}), InLine1("借方税区分が未登録です。")},
  };
  for (const auto& c : cases) {
    Importer importer;
    importer.company.Execute(c.settings);
    ExpectRejected(importer, c.voucher, c.message);
  }
}

// The fifth business kind came into force on 1 April 1997; the other kinds served before. A class
// without business kinds takes its account's kind, whatever the file says.
TEST_F(CompanySettingsTest, TheFifthBusinessKindServesAYearThatBeganOnItsFirstDay) {
  const struct {
    const char *start, *end, *date;
    Changes line;
    const char *column, *kind;
  } cases[] = {
      {"1997 4 1",
       "1998 331",
       "970401",
       {{kCrAccount, "4110"}, {kCrBusiness, "5"}},
       "tiJKbnKs",
       "5"},
      {"1996 4 1",
       "1997 331",
       "960415",
       {{kCrAccount, "4110"}, {kCrBusiness, "4"}},
       "tiJKbnKs",
       "4"},
      {"1996 4 1",
       "1997 331",
       "960415",
       {{kDrAccount, "5110"}, {kDrBusiness, "5"}},
       "tiJKbnKr",
       "3"},
  };
  for (const auto& c : cases) {
    Importer importer;
    const std::string start = c.start, end = c.end;
    importer.company.Execute("UPDATE rmhead1 SET sKisyu = '" + start + "', sGeSt00 = '" + start +
                             "', sKimatu = '" + end + "'; UPDATE rinfsf3 SET sDnDateSt = '" +
                             start + "', sDnDateEd = '" + end + "'");
    Changes line = c.line;
    line.emplace_back(kDate, c.date);
    ASSERT_EQ(importer.Import(Line(line)), JVIMPORT_OK) << importer.ErrorLog();
    EXPECT_EQ(importer.LogFile(".001"), "") << c.start;
    EXPECT_EQ(importer.Journal(c.column), Rows{c.kind}) << c.start;
  }
}

TEST_F(CompanySettingsTest, EraYearsAreReadInTheEraOfTheirDay) {
  company.Execute(
      "UPDATE rmhead1 SET tiGn = 1, sKisyu = '2019 4 1', sKimatu = '2020 331', "
      "sGeSt00 = '2019 4 1';"
      "UPDATE rinfsf3 SET sDnDateSt = '2019 4 1', sDnDateEd = '2020 331'");
  std::string file;
  for (const char* date : {"310430", "010501", "20229", "310501", "190430"}) {
    file += Line({{kDate, date}});
  }
  ASSERT_EQ(Import(file), JVIMPORT_OK);
  EXPECT_EQ(Counts(), "3/2");
  EXPECT_THAT(Journal("sDate, tiMonth"), ElementsAre("2019 430|1", "2019 5 1|2", "2020 229|11"));
}

// A master is in use when it holds more than its common row.
TEST_F(CompanySettingsTest, CodesOfMastersThatAreNotInUseAreIgnored) {
  const struct {
    const char* masters;
    Changes codes;
    const char* expected;
  } cases[] = {
      {"DELETE FROM rmbnm01 WHERE sBnNcd + 0 > 300; DELETE FROM rmgnb10 WHERE sGnNcd + 0 > 400;"
       "DELETE FROM rmgys10 WHERE sLnNcd + 0 > 600",
       {{kDrDepartment, "10"},
        {kDrSubAccount, "7"},
        {kSite, "junk"},
        {kWorkType, "12"},
        {kVendor, "1"}},
       "300|1114|400|500|600"},
      // Work types alone out of use, on a job site; a code of 1 is no common code.
      {"DELETE FROM rmkos10 WHERE sKnNcd + 0 > 500",
       {{kDrDepartment, "10"},
        {kDrAccount, "5110"},
        {kDrSubAccount, "1"},
        {kSite, "1234-5"},
        {kWorkType, "12"},
        {kVendor, "1"}},
       "301|204|403|500|601"},
      {"DELETE FROM rmbnm01 WHERE sBnNcd + 0 > 300",
       {{kFixedDepartment, "1"}, {kDrDepartment, "10"}},
       "300|1114|400|500|600"},
  };
  for (const auto& c : cases) {
    Importer importer;
    importer.company.Execute(c.masters);
    ASSERT_EQ(importer.Import(Line(c.codes)), JVIMPORT_OK);
    EXPECT_EQ(importer.LogFile(".001"), "") << c.masters;
    EXPECT_THAT(importer.Journal("sKrBncd + 0, sKrHncd + 0, sGnNcd + 0, sKnNcd + 0, sLnNcd + 0"),
                ElementsAre(c.expected));
  }
}

// The checks look a common code up only where a company uses the master and the line could have
// named another; otherwise the writer takes the common row, and it stops the import without it.
TEST_F(CompanySettingsTest, AMissingCommonRowThatTheChecksPassOverStopsTheWriter) {
  const struct {
    const char* masters;
    std::string voucher;
    const char *line, *table;
  } cases[] = {
      // A single department, so they are not in use.
      {"DELETE FROM rmbnm01 WHERE sBnNcd + 0 != 301", Line(), "2173", "RMBNM01"},
      {"DELETE FROM rmgys10 WHERE sLnNcd + 0 = 600", Line(), "2512", "RMGYS10"},
      {"DELETE FROM rmgys10 WHERE sLnNcd + 0 = 600", Line({{kSite, "1234-5"}, {kVendor, "0"}}),
       "2512", "RMGYS10"},
  };
  for (const auto& c : cases) {
    Importer importer;
    importer.company.Execute(c.masters);
    EXPECT_EQ(importer.Import(c.voucher), JVIMPORT_FAILED) << c.masters;
    const std::string log = importer.ErrorLog();
    EXPECT_THAT(log, HasSubstr("対象データが削除されたため処理を中断します")) << c.masters;
    EXPECT_THAT(log, HasSubstr("行番号\t\t： " + std::string(c.line))) << c.masters;
    EXPECT_THAT(log, HasSubstr("データ名\t\t： " + std::string(c.table))) << c.masters;
    EXPECT_EQ(importer.LogFile(".001"), "") << c.masters;
    EXPECT_THAT(importer.Journal("sAtno"), IsEmpty()) << c.masters;
  }
}

// Any positive flag registers an account.
TEST_F(CompanySettingsTest, AnAccountOfAnyPositiveRegistrationFlagIsTaken) {
  company.Execute("UPDATE rmskm01 SET tiIsTrk = 2 WHERE sSnUcd = '  6990'");
  ASSERT_EQ(Import(Line({{kDrAccount, "6990"}})), JVIMPORT_OK);
  EXPECT_EQ(Journal("sKrSncd + 0"), Rows{"119"});
}

TEST_F(CompanySettingsTest, VouchersAwaitAuthorisationWhenTheExportOrTheCompanySaysSo) {
  const auto plain = std::exchange(function, EXPORT_OF("jvimport", R2_DEN_ZEV_HyWrt1K));
  ASSERT_EQ(Import(Line()), JVIMPORT_OK);
  function = plain;
  company.Execute("UPDATE rmhead1 SET tiIsProof = 1");
  ASSERT_EQ(Call(), JVIMPORT_OK);
  EXPECT_EQ(company.One("SELECT (SELECT count(*) FROM rdskf0k), (SELECT count(*) FROM rdskf01), "
                        "(SELECT count(*) FROM rzan01t)"),
            "2|0|0");
  // Only setting 1 holds every voucher back.
  company.Execute("UPDATE rmhead1 SET tiIsProof = 2");
  ASSERT_EQ(Call(), JVIMPORT_OK);
  EXPECT_EQ(company.One("SELECT (SELECT count(*) FROM rdskf0k), (SELECT count(*) FROM rdskf01)"),
            "2|1");
  // Nor does any other value send the second export's vouchers to the journal.
  function = EXPORT_OF("jvimport", R2_DEN_ZEV_HyWrt1K);
  ASSERT_EQ(Call(), JVIMPORT_OK);
  EXPECT_EQ(company.One("SELECT (SELECT count(*) FROM rdskf0k), (SELECT count(*) FROM rdskf01)"),
            "3|1");
}

// Only a company that uses business kinds reads the kind of a line, so a kind that rmtax02 does
// not hold for the line's class, as 0 for sales in the sample, stops the import at the line's
// check in that company alone.
TEST_F(CompanySettingsTest, OnlyACompanyThatUsesBusinessKindsLooksUpTheKindOfALine) {
  const struct {
    int tiIsKazei, code;
    const char* counts;
    Rows awaiting;
  } cases[] = {{0, JVIMPORT_OK, "1/0", {"2|0"}}, {1, JVIMPORT_FAILED, "0/0", {}}};
  for (const auto& c : cases) {
    Importer importer;
    importer.company.Execute("UPDATE rmtax03 SET tiIsKazei = " + std::to_string(c.tiIsKazei));
    // Awaiting authorisation, a voucher reaches no tax total, which would read the kind too.
    importer.function = EXPORT_OF("jvimport", R2_DEN_ZEV_HyWrt1K);
    EXPECT_EQ(importer.Import(Line({{kCrAccount, "4110"}, {kCrBusiness, "0"}})), c.code)
        << "tiIsKazei " << c.tiIsKazei << ": " << importer.ErrorLog();
    EXPECT_EQ(importer.Counts(), c.counts);
    EXPECT_EQ(importer.company.Query("SELECT tiZKbnKs, tiJKbnKs FROM rdskf0k"), c.awaiting);
  }
}

TEST_F(CompanySettingsTest, ARateWithDecimalsCutsTheTaxOfAGrossAmountNoLowerThanItIs) {
  Importer importer;
  importer.company.Execute("UPDATE rmtax03 SET sNewZei1 = ' 7.80'");
  // 4,851 yen hold exactly 351 yen of tax at 7.8 percent.
  ASSERT_EQ(
      importer.Import(Line(
          {{kDrAccount, "5110"}, {kDrAmount, "4851"}, {kDrIncluded, "1"}, {kCrAmount, "4851"}})),
      JVIMPORT_OK);
  EXPECT_EQ(importer.Journal("dcKinKrNk"), Rows{"4500"});
  EXPECT_THAT(FindInconsistencies(importer.company), IsEmpty());
}

// The last of the ten rate entries serves a class like any other, with its own switch date.
TEST_F(CompanySettingsTest, AClassOfTheLastRateEntryTakesItsRates) {
  Importer importer;
  importer.company.Execute(
      "UPDATE rmtax03 SET tiZRtKb10 = 10, sNewZei10 = ' 5.00', sOldZei10 = ' 3.00', "
      "sIkou10 = '202410 1';"
      "UPDATE rmtax01 SET tiZRtKb = 10 WHERE tiZKbn = 1");
  std::string file;
  for (const auto& [date, gross] : {std::pair("240930", "1030"), {"241001", "1050"}}) {
    file += Line({{kDate, date},
                  {kDrAccount, "5110"},
                  {kDrAmount, gross},
                  {kDrIncluded, "1"},
                  {kCrAmount, gross}});
  }
  ASSERT_EQ(importer.Import(file), JVIMPORT_OK) << importer.ErrorLog();
  EXPECT_EQ(importer.LogFile(".001"), "");
  EXPECT_THAT(importer.Journal("dcKinKrNk"), ElementsAre("1000", "1000"));
  EXPECT_THAT(importer.company.Query("SELECT tiMonth, dcOldKnNk, dcOldKnZei, dcNewKnNk, "
                                     "dcNewKnZei FROM rmtax11 WHERE tiZKbn = 1 ORDER BY tiMonth"),
              ElementsAre("6|1000|30|0|0", "7|0|0|1000|50"));
  EXPECT_THAT(FindInconsistencies(importer.company), IsEmpty());
}

TEST_F(CompanySettingsTest, ATaxableClassWithoutARateTakesNoTaxWhateverTheTaxField) {
  Importer importer;
  importer.company.Execute("UPDATE rmtax01 SET tiZRtKb = 0 WHERE tiZKbn = 1");
  ExpectJournal(
      importer, "dcKinKrKm, dcKinKrNk, tiZeiKr",
      {
          {Line({{kDrAccount, "6110"}, {kDrTax, "99"}}), "1000|1000|1"},
          {Line({{kDrAccount, "6110"}, {kDrIncluded, "1"}}), "1000|1000|2"},
          {Line({{kDrAccount, "6110"}, {kDrIncluded, "1"}, {kDrTax, "7"}}), "1000|1000|2"},
          // A class with a rate still takes its tax.
          {Line({{kDrAccount, "6120"}, {kDrIncluded, "1"}, {kDrTax, "80"}}), "1000|920|2"},
      });
  EXPECT_EQ(importer.company.One("SELECT count(*) FROM rdskz01"), "1");
  EXPECT_THAT(FindInconsistencies(importer.company), IsEmpty());
}

}  // namespace
}  // namespace kiv::test
