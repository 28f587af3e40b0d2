#include <optional>
#include <set>
#include <sstream>

#include "tests/execctl/execctl_test.h"

namespace kiv::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kMoreThanAnyCallSends = 20;

/// No box may hold a transaction up, and none may come twice for a connection's one failure.
void ExpectOrderlyBoxes(const std::string& console) {
  std::istringstream lines(console);
  bool inTransaction = false;
  std::set<std::string> captions;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(" SET ")) captions.clear();
    if (line == "BEGIN") inTransaction = true;
    if (line == "COMMIT" || line == "ROLLBACK") inTransaction = false;
    if (!line.starts_with('[')) continue;
    EXPECT_FALSE(inTransaction) << console;
    EXPECT_TRUE(!line.ends_with("エラーメッセージ]") || captions.insert(line).second) << console;
  }
}

class FailureTest : public ExecctlTest {
 protected:
  /// Runs a call whose nth statement fails, and checks how that is reported. What the call
  /// showed, among its statements, is kept in `console`.
  Answer FailingAt(int n, const std::function<Answer()>& call) {
    SampleDatabases::FailAt(n);
    Answer answer;
    console = Shown([&] { answer = call(); }, true);
    SampleDatabases::FailAt(0);
    ExpectOrderlyBoxes(console);
    for (const char* report : {"Failure injected", "エラー番号"}) {
      EXPECT_EQ(CountOf(report, answer.log), CountOf(report, console)) << console;
    }
    if (answer.result >= EXECCTL_FAILED) {
      EXPECT_THAT(console, HasSubstr("\n[")) << "an error without a box";
    }
    return answer;
  }

  bool HasAddOnTable() const {
    return information.One("SELECT count(*) FROM sqlite_master WHERE name = 'waddmenu'") == "1";
  }

  std::string console;
};

TEST_F(FailureTest, WhicheverStatementFailsAStartIsRegisteredWhollyOrNotAtAll) {
  std::set<int> results;
  for (const Start& start : {Start{}, kSharedAddOn, Start{}}) {
    for (int n = 1; n <= kMoreThanAnyCallSends; ++n) {
      SCOPED_TRACE(n);
      const Answer answer = FailingAt(n, [&] { return Check(start); });
      results.insert(answer.result);
      if (answer.result == EXECCTL_OK) {
        EXPECT_EQ(Registrations().size(), start.addOn != nullptr ? 1U : 2U);
        Delete(start, answer.clientNumber);
      } else {
        EXPECT_EQ(answer.clientNumber, 0);
        EXPECT_LT(n, kMoreThanAnyCallSends);
      }
      ASSERT_THAT(Registrations(), IsEmpty());
    }
  }
  EXPECT_EQ(results, (std::set<int>{EXECCTL_OK, EXECCTL_FAILED, EXECCTL_TRANSACTION_NOT_ENDED}));
}

// A rollback that fails after a failure adds its box and nothing else: the first failure's code,
// boxes and log stand, and the transaction is rolled back when it is dropped. After a failed
// commit the box is already there.
TEST_F(FailureTest, ARollbackThatFailsTooOnlyAddsItsBox) {
  // Whether the call that fails at n has rolled back.
  const auto expectOnlyItsBox = [&](const Start& start, int n) {
    const std::string box = std::string("[") + (start.addOn != nullptr ? "原価分析" : "仕訳処理") +
                            "]\nトランザクション中断時にエラーが発生しました。\n";
    const bool hadAddOnTable = HasAddOnTable();
    const Answer plain = FailingAt(n, [&] { return Check(start); });
    const std::string plainConsole = console;
    if (plain.result == EXECCTL_OK) Delete(start, plain.clientNumber);
    if (!hadAddOnTable) information.Execute("DROP TABLE IF EXISTS waddmenu");
    Answer answer;
    {
      const FailingRollback rollback;
      answer = FailingAt(n, [&] { return Check(start); });
    }
    if (answer.result == EXECCTL_OK) Delete(start, answer.clientNumber);
    EXPECT_THAT(Registrations(), IsEmpty());

    const bool rolledBack =
        plainConsole.find("\nROLLBACK\n") != std::string::npos &&
        plainConsole.find("トランザクション終了時にエラーが発生しました。") == std::string::npos;
    EXPECT_EQ(answer.result, plain.result);
    EXPECT_EQ(console, plainConsole + (rolledBack ? box : ""));
    EXPECT_EQ(answer.log, plain.log);
    return rolledBack;
  };
  for (const Start& start : {Start{}, kSharedAddOn, Start{}}) {
    int rollbacksFailed = 0;
    for (int n = 1; n <= kMoreThanAnyCallSends; ++n) {
      SCOPED_TRACE(n);
      rollbacksFailed += expectOnlyItsBox(start, n);
    }
    EXPECT_GT(rollbacksFailed, 0);
  }

  // Each connection counts its own statements, so only a name that is taken fails the creation.
  information.Execute(
      "DROP TABLE waddmenu; CREATE VIEW waddmenu AS SELECT 0 siCltNo, '' sUserNm, '' sDbNm, "
      "'' sMenuNm, 0 tiExclusive WHERE 0");
  EXPECT_TRUE(expectOnlyItsBox(kSharedAddOn, 0));
  EXPECT_THAT(console, HasSubstr("CREATE TABLE"));
}

// The first add-on creates its table, and a start that could not do so ends at once.
TEST_F(FailureTest, AStartWhoseAddOnTableWasNotCreatedLocksNothing) {
  const auto created = [&] { return HasAddOnTable(); };
  const auto expectNothingLockedAfter = [](std::size_t creation, const std::string& shown) {
    EXPECT_EQ(shown.find("TABLOCKX", creation), std::string::npos) << shown;
  };
  // A view of that name is no table to the check, and the statement that creates the table fails
  // on it while its transaction still ends.
  information.Execute("CREATE VIEW waddmenu AS SELECT 1 AS siCltNo");
  Answer answer;
  std::string shown = Shown([&] { answer = Check(kSharedAddOn); }, true);
  EXPECT_EQ(answer.result, EXECCTL_FAILED);
  ASSERT_NE(shown.find("CREATE TABLE"), std::string::npos) << shown;
  expectNothingLockedAfter(shown.find("CREATE TABLE"), shown);
  information.Execute("DROP VIEW waddmenu");

  for (int n = 1; n <= kMoreThanAnyCallSends && !created(); ++n) {
    SCOPED_TRACE(n);
    SampleDatabases::FailAt(n);
    shown = Shown([&] { answer = Check(kSharedAddOn); }, true);
    SampleDatabases::FailAt(0);
    if (created()) break;
    EXPECT_EQ(answer.result, EXECCTL_FAILED);
    const std::size_t creation = shown.find("CREATE TABLE");
    if (creation == std::string::npos) continue;
    expectNothingLockedAfter(creation, shown);
  }
  EXPECT_TRUE(created());
}

TEST_F(FailureTest, NoFailureLetsABlockedStartThrough) {
  ASSERT_EQ(Check(kSharedAddOn).result, EXECCTL_OK);
  std::string logs;
  for (const int running : {52107, 52201, 52007, 52008}) {
    Running(1, running);
    const Rows before = Registrations();
    for (int n = 1; n <= kMoreThanAnyCallSends; ++n) {
      const Answer answer = FailingAt(n, [&] { return Check({EXECCTL_MENU_VOUCHER_IMPORT}); });
      EXPECT_NE(answer.result, EXECCTL_OK) << running << " at " << n;
      // A record whose layout is not known, because the users could not be counted, is left out.
      EXPECT_EQ(CountOf("\t", answer.limitFile), 3 * CountOf(kRecordEnd, answer.limitFile))
          << running << " at " << n << ": " << answer.limitFile;
      EXPECT_EQ(Registrations(), before);
      logs += answer.log;
    }
  }
  for (const std::string line : {"1188", "1259", "1356"}) {
    EXPECT_THAT(logs, HasSubstr("execctl\\MENUCHK\r\r\n行番号\t\t： " + line));
  }
}

// The statements of a removal fail in turn: the connection's setting, the delete, the commit. A
// message box is not logged; the database error before it is.
TEST_F(FailureTest, AFailedRemovalKeepsTheRegistrationAndSaysWhy) {
  // The driver's two texts, as the log file holds them.
  const std::string driver = "Failure injected by DEVDB_FAIL_AT.\r\n";
  const std::string state = "State:HY000,Native:50000,Origin:[devdb]\r\n";
  const std::string abandoned = "[同時実行制限]\nエラーが発生しました。処理を中断します。\n";
  const std::string notCommitted =
      "[同時実行制限]\nトランザクション終了時にエラーが発生しました。\n";
  const struct {
    int failAt;
    bool rollbackFails;
    int result;
    std::string box;
    std::string log;
  } cases[] = {
      {1, false, EXECCTL_NOT_CONNECTED,
       "[execctl]\nデータベース[zqldtinfo]の接続に失敗しました。\n",
       "データベース[zqldtinfo]の設定変更に失敗しました｡\r\r\n\r\r\n\r\r\n" + driver + state +
           "\r\nデータベース[zqldtinfo]の接続に失敗しました。\r\n"},
      {2, false, EXECCTL_FAILED, abandoned, driver + "\r\r\n\r\r\n" + state + "\r\r\n\r\r\n\r\n"},
      {2, true, EXECCTL_FAILED,
       abandoned + "[同時実行制限]\nトランザクション中断時にエラーが発生しました。\n",
       driver + "\r\r\n\r\r\n" + state + "\r\r\n\r\r\n\r\n"},
      {3, false, EXECCTL_TRANSACTION_NOT_ENDED, notCommitted, ""},
      {3, true, EXECCTL_TRANSACTION_NOT_ENDED, notCommitted, ""},
      {4, false, EXECCTL_OK, "COMMIT\n", ""},
  };
  for (const Start& start : {Start{}, kSharedAddOn}) {
    ASSERT_EQ(Check(start).clientNumber, 1);
    const Rows before = Registrations();
    for (const auto& [failAt, rollbackFails, result, box, log] : cases) {
      SCOPED_TRACE(testing::Message() << failAt << (rollbackFails ? ", rollback failing" : ""));
      EXPECT_EQ(Registrations(), before);
      std::optional<FailingRollback> rollback;
      if (rollbackFails) rollback.emplace();
      const Answer answer = FailingAt(failAt, [&] { return Delete(start, 1); });
      EXPECT_EQ(answer.result, result);
      EXPECT_THAT(console, EndsWith(box));
      EXPECT_EQ(answer.log, log);
    }
    EXPECT_THAT(Registrations(), IsEmpty());
  }
}

// The file is gone from the first box on, so that each later entry and the hand-back fail too.
TEST_F(FailureTest, AnErrorLogThatGoesAwayIsReportedMissingAndTheFirstCodeStands) {
  information.Execute("DROP TABLE wclientmenu");
  const Console shown([&] {
    for (const std::string& name : files.Names()) std::filesystem::remove(files.Path(name));
  });
  showMessages = 1;
  const Answer answer = Check({});
  showMessages = 0;
  EXPECT_EQ(answer.result, EXECCTL_FAILED);
  EXPECT_EQ(answer.log, "");
  EXPECT_THAT(files.Names(), IsEmpty());
  // Both logged boxes say that their entry was not written, and each file that was not handed
  // back says so, after the first failure's own boxes.
  const std::string notWritten =
      "[execctl]\nログファイル書込時にファイルのオープンに失敗しました。\n";
  const std::string text = shown.Text();
  EXPECT_EQ(CountOf(notWritten, text), 2) << text;
  EXPECT_THAT(
      text, HasSubstr("エラー番号\t： 100\nファイル名\t\t： execctl\\MENUCHK\n行番号\t\t： 1132"));
  EXPECT_THAT(text, EndsWith("終了する場合は､キャンセルを選択して下さい｡\n" + notWritten +
                             "[execctl]\n同時実行制限ファイルを開くことができません。\n"
                             "[execctl]\nログファイルを開くことができません。\n"));
}

TEST_F(FailureTest, AnUnreadableTableIsNamedInTheLog) {
  Running(1, 52201);
  const struct {
    std::string table;
    std::string site;
  } cases[] = {{"wusers", "7239\r\r\nデータ名\t\t： WUSERS"},
               {"wprotectmenu", "1139\r\r\nデータ名\t\t： wprotectmenu"},
               {"wclientmenu", "1132\r\r\nデータ名\t\t： wclientmenu"}};
  for (const auto& [table, site] : cases) {
    information.Execute("DROP TABLE " + table);
    const Answer answer = FailingAt(0, [&] { return Check({EXECCTL_MENU_LEDGER_INQUIRY}); });
    EXPECT_EQ(answer.result, EXECCTL_FAILED);
    EXPECT_THAT(answer.log, HasSubstr(site));
    EXPECT_EQ(answer.limitFile, "");
  }
  EXPECT_THAT(Shown([&] { Check(kSharedAddOn); }),
              EndsWith("[原価分析]\nエラーが発生しました。処理を中断します。\n"));
}

// Without the work type's row a start goes on, and nothing tells the user that it has stopped.
TEST_F(FailureTest, OnlyTheWorkTypeLabelMayBeMissing) {
  constexpr std::int16_t kNoMenuKind = 55;
  const DatabaseFile company = databases.Company();
  company.Execute("DELETE FROM rnininm WHERE siNiniCd = 4");
  Answer answer;
  EXPECT_EQ(Shown([&] { answer = Check({EXECCTL_MENU_VENDORS}); }), "");
  EXPECT_EQ(answer.result, EXECCTL_OK);
  EXPECT_EQ(answer.log, "");
  Running(9, 52008);
  EXPECT_EQ(Shown([&] { answer = Check({EXECCTL_MENU_VENDORS}); }),
            "[業者登録]\n他のクライアントで権限登録中です。終了してから再度起動して下さい。\n\n");
  EXPECT_EQ(Shown([&] { answer = Check({kNoMenuKind}); }),
            "[同時実行制限]\nメニュー種類の指定が不正です。\n");
  EXPECT_EQ(answer.result, EXECCTL_BAD_MENU_KIND);
  EXPECT_EQ(answer.log, "");

  // A row that is there but cannot be read is reported, and the start still goes on.
  company.Execute(
      "ALTER TABLE rnininm RENAME TO stored;"
      "CREATE VIEW rnininm AS SELECT siNiniCd, CASE siNiniCd WHEN 4 THEN json_extract('{}', "
      "sNiniNm) ELSE sNiniNm END sNiniNm, sNiniNmDef FROM stored;"
      "INSERT INTO stored (siNiniCd, sNiniNm) VALUES (4, '工種')");
  answer = Check({EXECCTL_MENU_VENDORS});
  EXPECT_EQ(answer.result, EXECCTL_REFUSED);
  EXPECT_THAT(answer.log, HasSubstr("エラー番号\t： 100\r\r\nファイル名\t\t： CMN_FILE\\_4LBLDAR"
                                    "\r\r\n行番号\t\t： 4463"));
  company.Execute(
      "DROP VIEW rnininm; ALTER TABLE stored RENAME TO rnininm;"
      "DELETE FROM rnininm WHERE siNiniCd = 4");

  for (const std::string code : {"3", "5"}) {
    company.Execute("UPDATE rnininm SET siNiniCd = 4 WHERE siNiniCd = " + code);
    answer = Check({});
    EXPECT_EQ(answer.result, EXECCTL_FAILED);
    EXPECT_THAT(answer.log, HasSubstr("エラー番号\t： 4\r\r\nファイル名\t\t： CMN_FILE\\_4LBLDAR"
                                      "\r\r\n行番号\t\t： 4463"));
    company.Execute("UPDATE rnininm SET siNiniCd = " + code + " WHERE siNiniCd = 4");
  }
}

// A start reads the company's labels before it reaches the system-information database, and
// before it looks at the menu kind.
TEST_F(FailureTest, AWrongPasswordFailsAStartButLeavesTheOtherCallsNotConnected) {
  constexpr std::int16_t kNoMenuKind = EXECCTL_MENU_CATEGORIES + 1;
  Running(1, 52201);
  setenv("KIV_DB_PASSWORD", "wrong", 1);
  char user[EXECCTL_USER_NAME_SIZE] = "Suzuki";
  EXPECT_EQ(Check({}).result, EXECCTL_FAILED);
  EXPECT_EQ(Check({kNoMenuKind}).result, EXECCTL_FAILED);
  EXPECT_EQ(Check(kSharedAddOn).result, EXECCTL_FAILED);
  EXPECT_EQ(Delete({}, 1).result, EXECCTL_NOT_CONNECTED);
  EXPECT_EQ(Delete(kSharedAddOn, 1).result, EXECCTL_NOT_CONNECTED);
  EXPECT_EQ(EXECCTL(VEXA_Check_User)(user, 0, nullptr, nullptr, 1), EXECCTL_NOT_CONNECTED);
  setenv("KIV_DB_PASSWORD", kSamplePassword, 1);
  EXPECT_THAT(Registrations(), ElementsAre("1|52201|山田太郎|zqldt0001"));
}

TEST_F(FailureTest, AMissingDatabaseIsLoggedUnderItsName) {
  EXPECT_EQ(Check({0, nullptr, "zqldt0009"}).result, EXECCTL_FAILED);

  std::filesystem::remove(databases.Path("zqldtinfo"));
  const Answer answer = Check({});
  EXPECT_EQ(answer.result, EXECCTL_NOT_CONNECTED);
  EXPECT_THAT(answer.log, EndsWith("\nデータベース[zqldtinfo]の接続に失敗しました。\r\n"));
}

}  // namespace
}  // namespace kiv::test
