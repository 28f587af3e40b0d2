#include "tests/execctl/execctl_test.h"

namespace kiv::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

using DecisionTest = ExecctlTest;

const Start kJournal{EXECCTL_MENU_JOURNAL_ENTRY};
const Start kImport{EXECCTL_MENU_VOUCHER_IMPORT};
const Start kLedger{EXECCTL_MENU_LEDGER_INQUIRY};

std::string Records(const Rows& records) {
  std::string bytes;
  for (const std::string& record : records) bytes += record + kRecordEnd;
  return bytes;
}

TEST_F(DecisionTest, WhatRunsDecidesWhatMayStart) {
  const Start siteImport{EXECCTL_MENU_SITE_IMPORT};
  const Start requested[] = {kJournal, siteImport, kImport, kLedger, kSharedAddOn, kExclusiveAddOn};
  const struct {
    Start running;
    const char* name;
    std::string blocks;  ///< An x for each of `requested` that is refused.
  } cases[] = {
      {kJournal, "仕訳処理", "..xx.x"},     {siteImport, "汎用現場関連受入", "......"},
      {kImport, "仕訳伝票受入", "x.x.xx"},  {kLedger, "元帳問い合わせ", "......"},
      {kSharedAddOn, "原価分析", ".xx..x"}, {kExclusiveAddOn, "一括更新", "xxxxxx"},
  };
  for (const auto& [running, name, blocks] : cases) {
    ASSERT_EQ(Check(running).clientNumber, 1);
    const Rows before = Registrations();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      SCOPED_TRACE(name + (" against request " + std::to_string(i)));
      const Answer answer = Check(requested[i]);
      if (blocks[i] == 'x') {
        EXPECT_EQ(answer.result, EXECCTL_REFUSED);
        EXPECT_EQ(answer.clientNumber, 0);
        EXPECT_EQ(answer.limitFile, Records({"Suzuki\t1\t" + std::string(name) + "\tzqldt0001"}));
      } else {
        EXPECT_EQ(answer.result, EXECCTL_OK);
        EXPECT_EQ(answer.limitFile, "");
        EXPECT_NE(Registrations(), before);
        Delete(requested[i], answer.clientNumber);
      }
      EXPECT_EQ(answer.log, "");
      EXPECT_EQ(Registrations(), before);
    }
    Delete(running, 1);
  }
  EXPECT_THAT(files.Names(), IsEmpty());
}

TEST_F(DecisionTest, OtherDatabasesAndTheOtherEditionAreNotBlocked) {
  Running(1, 52201, "山田太郎", "zqldt0002");
  ASSERT_EQ(Check(kExclusiveAddOn).result, EXECCTL_OK);
  information.Execute("UPDATE waddmenu SET sDbNm = 'zqldt0002'");
  EXPECT_EQ(Check(kImport).result, EXECCTL_OK);

  EXPECT_EQ(Check({EXECCTL_MENU_VOUCHER_IMPORT, nullptr, "zqsdt0001", ""}).result, EXECCTL_OK);
  EXPECT_EQ(databases.Open("zqsdtinfo").One("SELECT DISTINCT rtrim(sUserNm) FROM wclientmenu"),
            "システム管理者");
}

TEST_F(DecisionTest, SomeFunctionsBlockEveryStartWithAMessageAndOneRecord) {
  const std::string rights = "他のクライアントで権限登録中です。終了してから再度起動して下さい。\n";
  const struct {
    int id;
    std::string name;
    std::string message;
  } cases[] = {
      {52007, "データ領域変更",
       "他のクライアントで [ データ領域変更 ] "
       "が選択されています。終了してから再度起動して下さい。\n"},
      {52009, "会社権限登録", rights},
      {52008, "ユーザー権限登録", rights},
  };
  Running(1, 52201);
  for (const auto& [id, name, message] : cases) {
    Running(12, id, "　表 ", "zqldt0002");
    const Rows before = Registrations();
    Answer answer;
    EXPECT_EQ(Shown([&] { answer = Check(kLedger); }), "[元帳問い合わせ]\n" + message + "\n");
    EXPECT_EQ(answer.result, EXECCTL_REFUSED);
    EXPECT_EQ(answer.limitFile, Records({"表\t12\t" + name + "\tzqldt0002"}));
    EXPECT_EQ(Registrations(), before);
  }

  information.Execute("DELETE FROM wusers");
  EXPECT_EQ(Check(kSharedAddOn).limitFile, Records({"12\tユーザー権限登録\tzqldt0002"}));
}

// The host reads a tab as the end of a field and a line end as the end of a record. In text mode
// it stops at 0x1A, and in code page 932 it takes whatever follows a first byte as the second.
TEST_F(DecisionTest, NoNameAddsRecordsOrFieldsToTheLimitFile) {
  // A name registered through the export, which also makes waddmenu.
  ASSERT_EQ(Check({EXECCTL_ADD_ON_SHARED, "Tool\r\nguest\t99\tFAKE\tzqldt0002"}).result,
            EXECCTL_OK);
  EXPECT_EQ(Check(kImport).limitFile,
            Records({"Suzuki\t1\tTool  guest 99 FAKE zqldt0002\tzqldt0001"}));
  const std::string firstByte = "\x81";
  // The names as another host stored them. A case without an add-on is a rights registration.
  const struct {
    std::string user, addOn, database;
    std::string record;
  } cases[] = {
      {"Suzuki", "Tool\r\nguest\t99\tFAKE\tzqldt0002", "zqldt0001",
       "Suzuki\t12\tTool  guest 99 FAKE zqldt0002\tzqldt0001"},
      {Cp932("\t山田\r\n太郎 "), "", "zq\tldt02", "山田  太郎\t12\tユーザー権限登録\tzq ldt02"},
      {Cp932("\x1A山田\x1A太郎\x1A"), "Tool\x1Aguest" + firstByte, "zqldt0001",
       "山田 太郎\t12\tTool guest\tzqldt0001"},
      // ＝ is 0x81 0x81, and ア ends in an A.
      {Cp932("ア　") + firstByte, "", "zq\x1Aldt" + Cp932("＝") + firstByte,
       "ア\t12\tユーザー権限登録\tzq ldt＝"},
  };
  for (const auto& [user, addOn, database, record] : cases) {
    SCOPED_TRACE(record);
    information.Execute("DELETE FROM wclientmenu; DELETE FROM waddmenu");
    information.Execute(
        addOn.empty()
            ? "INSERT INTO wclientmenu (siCltNo, iMenuID, sUserNm, sDbNm) VALUES (12, 52008, " +
                  TextOfBytes(user) + ", " + TextOfBytes(database) + ")"
            : "INSERT INTO waddmenu (siCltNo, sUserNm, sDbNm, sMenuNm, tiExclusive) VALUES (12, " +
                  TextOfBytes(user) + ", " + TextOfBytes(database) + ", " + TextOfBytes(addOn) +
                  ", 1)");
    EXPECT_EQ(Check(kLedger).limitFile, Records({record}));
  }
}

// A function that blocks every start is refused with a message, not a list, so its users are
// counted for the limit file only: a caller that keeps none is not stopped or logged at by a user
// table that cannot be read.
TEST_F(DecisionTest, WithoutALimitFileNoUsersAreCounted) {
  Running(1, 52007);
  information.Execute("DROP TABLE wusers");
  const std::string directory = files.Path();
  char names[EXECCTL_FILE_NAMES_SIZE] = {};
  std::int16_t client = 0;
  EXPECT_EQ(EXECCTL(Check_ExecZEVMenu)("zqldt0001", "Suzuki", EXECCTL_MENU_LEDGER_INQUIRY, &client,
                                       names, 0, directory.c_str(), ""),
            EXECCTL_REFUSED);
  EXPECT_EQ(TakeFile(names), "");
  EXPECT_EQ(TakeFile(names + EXECCTL_FILE_NAME_SIZE), "");
}

TEST_F(DecisionTest, AClientIsListedWithTheFunctionItHasReachedAndAddOnsComeLast) {
  ASSERT_EQ(Check(kSharedAddOn).result, EXECCTL_OK);
  for (const int id : {0, 52001}) {
    for (const int client : {2, 3}) Running(client, id, "b");
  }
  Running(2, 52004, "b");
  Running(3, 52006, "b");
  Running(4, 0, "a");
  Running(5, 52115, "c");
  Running(5, 99999, "c");
  // Only a company selection gives way to the function started from it.
  Running(6, 1, "d");
  Running(6, 52004, "d");
  information.Execute("INSERT INTO wprotectmenu SELECT DISTINCT iMenuID, 52709 FROM wclientmenu");

  EXPECT_EQ(Check(kImport).limitFile,
            Records({"a\t4\t処理メニュー\tzqldt0001", "b\t2\t会社データ作成\tzqldt0001",
                     "b\t3\t会社選択\tzqldt0001", "b\t3\t繰越残高調整\tzqldt0001",
                     "c\t5\t工種登録\tzqldt0001", "c\t5\tメニュー未設定\tzqldt0001",
                     "d\t6\tコンバート\tzqldt0001", "d\t6\t会社データ作成\tzqldt0001",
                     "Suzuki\t1\t原価分析\tzqldt0001"}));
}

// A company may begin a label with a blank, and every name made from it keeps that blank.
TEST_F(DecisionTest, ALabelKeepsTheBlanksBeforeIt) {
  databases.Company().Execute("UPDATE rnininm SET sNiniNm = ' 業者　' WHERE siNiniCd = 5");
  Running(9, 52008);
  EXPECT_EQ(Shown([&] { Check({EXECCTL_MENU_VENDORS}); }),
            "[ 業者登録]\n他のクライアントで権限登録中です。終了してから再度起動して下さい。\n\n");
}

TEST_F(DecisionTest, TheListNamesUsersWhenThereAreAnyAndOtherwiseClientNumbers) {
  Running(7, 52201, "　山田太郎");
  const auto refuse = [&] { EXPECT_EQ(Check(kLedger).result, EXECCTL_REFUSED); };
  const std::string refused =
      "現在実行中の処理があるため、「元帳問い合わせ」を選択することはできません。"
      "以下の処理を終了させてから、再度実行して下さい。\n";
  EXPECT_EQ(Shown(refuse), refused + "利用者名\t処理メニュー\n　山田太郎\t仕訳処理\n");

  // Any switch but 0 shows the list, and any form but 0 keeps the name as it was entered.
  information.Execute("UPDATE wproinfo SET tiUserNameHyj = 2");
  const auto refuseWithSwitchTwo = [&] {
    showMessages = 2;
    refuse();
  };
  EXPECT_EQ(Shown(refuseWithSwitchTwo), refused + "利用者名\t処理メニュー\n　山田太郎\t仕訳処理\n");

  information.Execute("DELETE FROM wproinfo");
  EXPECT_THAT(Shown(refuse), AllOf(HasSubstr("ユーザー名の表示形式の取得に失敗しました。"),
                                   EndsWith("\n山田太郎\t仕訳処理\n")));

  // Without users the display form is not needed, so its absence is not reported.
  information.Execute("DELETE FROM wusers");
  EXPECT_EQ(Shown(refuse), refused + "接続No.\t処理メニュー\n0007\t仕訳処理\n");

  const auto refuseQuietly = [&] {
    showMessages = 0;
    refuse();
  };
  EXPECT_EQ(Shown(refuseQuietly), "");
}

TEST_F(DecisionTest, TheTablesAreLockedInOneOrderBeforeAnythingIsRead) {
  ASSERT_EQ(Check(kSharedAddOn).result, EXECCTL_OK);
  databases.StartTrace();
  ASSERT_EQ(Check(kJournal).result, EXECCTL_OK);
  Rows trace = databases.TakeTrace();
  trace.erase(trace.begin(), std::ranges::find(trace, "BEGIN"));
  ASSERT_GT(trace.size(), 4U);
  EXPECT_THAT(trace[1], HasSubstr("[wclientmenu](TABLOCKX) WHERE (siCltNo = 32767)"));
  EXPECT_THAT(trace[2], HasSubstr("[wprotectmenu](TABLOCKX) WHERE"));
  EXPECT_THAT(trace[3], HasSubstr("[waddmenu](TABLOCKX) WHERE (siCltNo = 0)"));
  EXPECT_EQ(std::ranges::find(trace, "COMMIT"), trace.end() - 1);
}

}  // namespace
}  // namespace kiv::test
