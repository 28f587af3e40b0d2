#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "tests/jvimport/import_fixture.h"
#include "tests/support/processes.h"

namespace kiv::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;

int RowCount(const DatabaseFile& company) {
  return std::stoi(company.One("SELECT count(*) FROM rdskf01"));
}

TEST_F(ImportTest, AKilledImportLeavesOnlyWholeVouchers) {
  dir.Write("in.csv", TaxedVouchers(5000));
  std::mt19937 random(1);
  for (int round = 0; round < 20; ++round) {
    const int before = RowCount(company);
    const pid_t child = StartProcess([&] { return Call() == JVIMPORT_OK; });
    for (int wait = 0; wait < 10'000 && RowCount(company) == before; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    kill(child, SIGKILL);
    ASSERT_FALSE(Succeeded(child));
    ASSERT_GT(RowCount(company), before);
    ASSERT_THAT(FindInconsistencies(company), IsEmpty()) << "round " << round;
  }
}

TEST_F(ImportTest, FourImportsAtOnceRepeatNoSerialAndNoNumber) {
  company.Execute("UPDATE rinfsf1 SET tiIsSsBn = 1");
  dir.Write("in.csv", TaxedVouchers(60));
  EXPECT_TRUE(RunInProcesses(4, [&](int index) {
    logBase += std::to_string(index);
    return Call() == JVIMPORT_OK;
  }));
  EXPECT_EQ(company.One("SELECT count(*), count(DISTINCT tiMonth || sDno) FROM rdskf01"),
            "720|240");
  EXPECT_THAT(FindInconsistencies(company), IsEmpty());
}

TEST(Faults, AFullDeviceUnderALogFileStopsTheImport) {
  // The failed write stays recorded, and the next voucher's first master look-up would stop the
  // import for it. A voucher with too few fields reads no master, so only the stop keeps it out.
  const std::string tooFew = "*,too,few\r\n";
  const std::string file = Line() + tooFew + tooFew + Line();
  // The error log's box names its base path, the other two their files.
  // A rejected voucher whose re-import file fails still reaches the error log.
  const struct {
    std::string file;
    const char *counts, *line, *named, *errorLog;
  } cases[] = {{"log.001", "1/1", "6152", "log", nullptr},
               {"log.002", "1/0", "6136", "log.002", ""},
               {"log.003", "1/1", "6136", "log.003",
                "2 伝票目の   1 明細目で項目数が正しくありません。\r\n*,too,few\r\n"}};
  for (const auto& c : cases) {
    Importer importer;
    std::filesystem::create_symlink("/dev/full", importer.dir.Path(c.file));
    EXPECT_EQ(importer.Import(file), JVIMPORT_FAILED);
    EXPECT_EQ(importer.Counts(), c.counts) << c.file;
    EXPECT_THAT(importer.ErrorLog(),
                AllOf(HasSubstr("ディスク上に十分な容量がありません"), HasSubstr(c.line),
                      HasSubstr("データ名\t\t： " + importer.dir.Path(c.named) + "\r")));
    EXPECT_EQ(RowCount(importer.company), 1);
    if (c.errorLog != nullptr) {
      EXPECT_EQ(importer.LogFile(".001"), c.errorLog) << c.file;
    }
  }
}

/// A taxed purchase on a job site, which reads and writes the most tables of one line.
std::string PurchaseOnASite() {
  return Line({{kDrAccount, "5110"},
               {kDrClass, "3"},
               {kDrIncluded, "1"},
               {kSite, "1001-0"},
               {kWorkType, "1"},
               {kVendor, "1"}});
}

TEST(Faults, NoFailedStatementPassesForARejectionOrLosesALine) {
  const std::string file = PurchaseOnASite();
  Importer importer;
  importer.databases.StartTrace();
  ASSERT_EQ(importer.Import(file), JVIMPORT_OK);
  const auto statements = std::ssize(importer.databases.TakeTrace());

  int failures = 0;
  for (int n = 1; n < statements; ++n) {
    const int before = RowCount(importer.company);
    importer.databases.FailAt(n);
    const int code = importer.Call();
    const int written = RowCount(importer.company) - before;
    EXPECT_EQ(written, code == JVIMPORT_OK ? 1 : 0) << "statement " << n;
    if (code == JVIMPORT_OK) continue;
    ++failures;
    EXPECT_THAT(importer.Counts(), testing::AnyOf("/", "0/0")) << "statement " << n;
    EXPECT_NE(importer.ErrorLog(), "") << "statement " << n;
  }
  EXPECT_GE(failures, statements - 3);
  EXPECT_THAT(FindInconsistencies(importer.company), IsEmpty());
}

// What an import leaves when a statement fails, it leaves the same when the rollback of that
// voucher fails as well: the code, the counts, the files and the vouchers before it.
TEST(Faults, ARollbackThatFailsAfterAFailedStatementChangesNothingThatTheImportLeaves) {
  const std::string file = Line() + PurchaseOnASite();
  Importer importer;
  importer.dir.Write("in.csv", Cp932(file));
  importer.databases.StartTrace();
  ASSERT_EQ(importer.Call(), JVIMPORT_OK);
  const Rows trace = importer.databases.TakeTrace();

  struct Left {
    int code, written;
    std::string counts, errorLog, logs;
  };
  const auto call = [&] {
    const int before = RowCount(importer.company);
    Left left;
    left.code = importer.Call();
    left.written = RowCount(importer.company) - before;
    left.counts = importer.Counts();
    left.errorLog = importer.ErrorLog();
    for (const char* extension : {".001", ".002", ".003"}) left.logs += importer.LogFile(extension);
    return left;
  };
  std::ptrdiff_t rollbacks = 0;
  for (int n = 1; n < std::ssize(trace); ++n) {
    SCOPED_TRACE(n);
    importer.databases.FailAt(n);
    importer.databases.StartTrace();
    const Left plain = call();
    const Rows plainTrace = importer.databases.TakeTrace();
    Left failing;
    {
      const FailingRollback rollback;
      failing = call();
    }
    EXPECT_EQ(failing.code, plain.code);
    EXPECT_EQ(failing.written, plain.written);
    EXPECT_EQ(failing.counts, plain.counts);
    EXPECT_EQ(failing.errorLog, plain.errorLog);
    EXPECT_EQ(failing.logs, plain.logs);
    rollbacks += std::ranges::count(plainTrace, "ROLLBACK");
  }
  importer.databases.FailAt(0);
  EXPECT_GT(rollbacks, 0);
  EXPECT_THAT(FindInconsistencies(importer.company), IsEmpty());
}

TEST_F(ImportTest, AMissingBusinessKindStopsTheImportAfterTheVouchersBeforeIt) {
  company.Execute("DELETE FROM rmtax02 WHERE tiJKbn = 4");
  EXPECT_EQ(Import(Line() + Line({{kCrAccount, "4110"}, {kCrBusiness, "4"}}) + Line()),
            JVIMPORT_FAILED);
  EXPECT_EQ(Counts(), "1/0");
  EXPECT_EQ(RowCount(company), 1);
  EXPECT_THAT(ErrorLog(), HasSubstr("RMTAX02"));
}

TEST_F(ImportTest, AFailedCountOfSubAccountsStopsTheImportAndNamesItsStep) {
  // A failure of the call before, with a code of its own, leaves nothing for this one.
  numbering.mode = JVIMPORT_NUMBER_FROM_FILE + 1;
  ASSERT_EQ(Import(Line()), JVIMPORT_BAD_NUMBER_OPTION);
  numbering.mode = JVIMPORT_NUMBER_NEXT;

  company.Execute("DROP TABLE rmhjm01");
  EXPECT_EQ(Import(Line()), JVIMPORT_FAILED);
  EXPECT_EQ(Counts(), "0/0");
  EXPECT_THAT(ErrorLog(), HasSubstr("jvimport\\DENWRTHY\r\r\n行番号\t\t： 4206\r\r\n"
                                    "データ名\t\t： RMHJM01\r\r\n"));
  EXPECT_EQ(RowCount(company), 0);
}

// Each master's look-up has a place of its own in the box. A damaged column fails the look-up
// but not the count of rows that the set-up makes.
TEST(Faults, AFailedLookUpStopsTheImportAndNamesItsMasterAndPlace) {
  const std::string file = Line({{kDrAccount, "5110"},
                                 {kDrSubAccount, "1"},
                                 {kSite, "1001-0"},
                                 {kWorkType, "1"},
                                 {kVendor, "1"}});
  const struct {
    const char* damage;
    std::string dataName, line;
  } cases[] = {
      {"DROP TABLE rmskm01", "RMSKM01", "4190"},
      {"ALTER TABLE rmbnm01 RENAME COLUMN sBnNm TO x", "RMBNM01", "4230"},
      {"ALTER TABLE rmhjm01 RENAME COLUMN sHjNm TO x", "RMHJM01", "4250"},
      {"ALTER TABLE rmgnb10 RENAME COLUMN sGnNm TO x", "RMGNB10", "4310"},
      {"ALTER TABLE rmkos10 RENAME COLUMN sKnNm TO x", "RMKOS10", "4350"},
      {"ALTER TABLE rmgys10 RENAME COLUMN sLnNm TO x", "RMGYS10", "4390"},
  };
  for (const auto& c : cases) {
    Importer importer;
    importer.company.Execute(c.damage);
    EXPECT_EQ(importer.Import(file), JVIMPORT_FAILED) << c.damage;
    EXPECT_EQ(importer.Counts(), "0/0") << c.damage;
    EXPECT_THAT(importer.ErrorLog(),
                HasSubstr("エラー番号\t： 100\r\r\nファイル名\t\t： jvimport\\DENWRTHY\r\r\n"
                          "行番号\t\t： " +
                          c.line + "\r\r\nデータ名\t\t： " + c.dataName +
                          "\r\r\nオペレーション\t： 5\r\r\n"))
        << c.damage;
    EXPECT_EQ(RowCount(importer.company), 0) << c.damage;
  }
}

}  // namespace
}  // namespace kiv::test
