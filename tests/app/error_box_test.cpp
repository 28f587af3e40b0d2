/*
 * Tests how errors are worded, shown and logged, which owner and modality a box gets, and how
 * several database failures become one report. Desktop() records boxes, beeps, pauses and
 * discarded input and holds the answers to give, so no test waits for a user.
 */
#include "CMN_FILE/app/error_box.h"

#include "CMN_FILE/app/db_error_info.h"
#include "CMN_FILE/app/message_box.h"
#include "tests/support/app_test.h"

namespace kiv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using ErrorBoxTest = AppTest;

TEST_F(ErrorBoxTest, RetryShowsTheFirstErrorAgainAndItIsLoggedOnce) {
  Desktop().answers = {platform::BoxAnswer::kRetry};
  // The second byte of 表 in CP932 is 0x5C, the code of a backslash. A search by bytes would cut
  // the data name down to "1", where the log must show 表1.
  app.error.SetError(
      4, {"C:\\src\\CMN_FILE\\_4LBLDAR", 514, Cp932("D:\\data\\表1"), Operation::kRead});
  // The first error is kept, so nothing of this one reaches the log.
  app.error.SetError(100, {"later", 1});
  app.error.ShowError();

  ASSERT_EQ(Desktop().boxes.size(), 2U);
  EXPECT_EQ(Desktop().boxes[1].caption, "ＫＩＶエラーメッセージ");
  EXPECT_EQ(Desktop().beeps, 2);
  EXPECT_THAT(Desktop().sleeps, ElementsAre(500));
  EXPECT_EQ(Desktop().discarded.size(), 2U);
  // The box text already ends its lines with CR LF, and the log writes each LF as CR LF again,
  // which gives CR CR LF.
  EXPECT_EQ(Log(),
            "対象データが削除されたため処理を中断します｡\r\r\n\r\r\n"
            "エラー番号\t： 4\r\r\n"
            "ファイル名\t\t： CMN_FILE\\_4LBLDAR\r\r\n"
            "行番号\t\t： 514\r\r\n"
            "データ名\t\t： 表1\r\r\n"
            "オペレーション\t： 5\r\r\n"
            "\r\r\n\r\r\n終了する場合は､キャンセルを選択して下さい｡\r\n");
}

TEST_F(ErrorBoxTest, TheDisplayedNumberChoosesTheAdvice) {
  const struct {
    int code, operation;
    const char *advice, *number;
  } cases[] = {
      {5, 99, "対象データが既に存在しています｡", "5"},
      {5, 150,
       "対象データが使用中のため処理を中断します｡\r\n\r\n"
       "他のアプリケーションを終了させるか､再起動後に\r\n再度実行して下さい｡\r\n",
       "10005"},
      {13, 102,
       "ディスク上に十分な容量がありません｡\r\n\r\n"
       "データドライブのディスク空き容量を確認して下さい｡",
       "10013"},
      {9, 100,
       "対象ディスクが破損している可能性があります｡\r\n\r\n対象ディスクの確認を行って下さい｡",
       "10009"},
      {1157, 200, "必要なDLLが見つかりません｡", "21157"},
      {100, -1, "アプリケーションを終了して下さい｡", "100"},
  };
  for (const auto& c : cases) {
    // A data name of one full-width blank counts as empty, so its line must be missing.
    ShowErrorBox(c.code, {"source", 1, Cp932("　"), static_cast<Operation>(c.operation)});
    const std::string& text = Desktop().boxes.back().text;
    EXPECT_THAT(text, testing::StartsWith(c.advice + std::string("\r\n\r\nエラー番号")));
    EXPECT_THAT(text, HasSubstr("エラー番号\t： " + std::string(c.number) + "\r\n"));
    EXPECT_THAT(text, Not(HasSubstr("データ名")));
    EXPECT_EQ(text.find("オペレーション") != std::string::npos, c.operation != -1);
  }
}

TEST_F(ErrorBoxTest, WithTheDisplayOffALongErrorIsStillLoggedInWholeCharacters) {
  Connect();
  app.displaySwitch = false;
  std::string name;
  for (int i = 0; i < 400; ++i) name += "表";
  app.error.SetError(1, {"source", 1, Cp932(name)});
  app.error.ShowError();
  EXPECT_TRUE(Desktop().boxes.empty());
  EXPECT_EQ(Desktop().beeps, 1);
  // Switching the display off stops the box only; the beep, the log entry and the closing of the
  // connection remain.
  EXPECT_FALSE(app.mainConnection.IsOpen());
  // sizeof "表" is 4 with its terminator, so the length is 129 * 4 - 129 = 387 bytes, or 129
  // characters of three UTF-8 bytes each. The CR right behind them shows that no half character
  // was logged.
  EXPECT_THAT(Log(), HasSubstr("： " + name.substr(0, 129 * sizeof "表" - 129) + "\r"));
}

TEST_F(ErrorBoxTest, TheActiveWindowDecidesOwnerAndModality) {
  using namespace platform;
  AppMessageBox("alone", "", kBoxIconHand);
  Desktop().hasActiveWindow = true;
  AppMessageBox("owned", "caption", kBoxIconHand);
  AppMessageBox("ownerless", "", kBoxIconHand, BoxMode::kOwnerless);
  // An empty text shows no box, so four calls leave three boxes. An empty caption becomes "tests".
  AppMessageBox("", "", kBoxIconHand);
  using testing::FieldsAre;
  EXPECT_THAT(Desktop().boxes,
              testing::ElementsAre(
                  FieldsAre("alone", "tests", kBoxIconHand | kBoxSystemModal, BoxOwner::kNone),
                  FieldsAre("owned", "caption", kBoxIconHand, BoxOwner::kActiveWindow),
                  FieldsAre("ownerless", "tests", kBoxIconHand | kBoxTaskModal, BoxOwner::kNone)));
  EXPECT_EQ(Log(), "");
}

TEST_F(ErrorBoxTest, TheFirstDatabaseFailureWinsAndIsShownOnce) {
  Connect();
  CDbErrorInfo record;
  // A statement that affected no row is no failure and leaves the record free for "first".
  EXPECT_EQ(DbErrorFromDBException({odbc::Error::kNoRowAffected, ""}, &record), DbStatus::kOk);
  EXPECT_EQ(DbErrorFromDBException({-2, "first", "state"}, &record), DbStatus::kNotConnected);
  EXPECT_EQ(DbErrorFromDBException({-1, "second"}, &record), DbStatus::kNotConnected);
  // The memory failure is added to the first database failure and does not replace it, while
  // "second" is dropped.
  EXPECT_EQ(DbErrorFromMemoryException(&record), DbStatus::kOutOfMemory);
  record.Show();
  record.Show();
  ASSERT_EQ(Desktop().boxes.size(), 1U);
  EXPECT_EQ(Desktop().boxes[0].text,
            "first\r\n\r\nstate\r\n\r\nメモリ不足のため処理を実行できません｡");
  // While the box waits for the user, the company's database holds no locks.
  EXPECT_FALSE(app.mainConnection.IsOpen());

  CDbErrorInfo onlyMemory;
  DbErrorFromMemoryException(&onlyMemory);
  onlyMemory.Show();
  ASSERT_EQ(Desktop().boxes.size(), 2U);
  EXPECT_EQ(Desktop().boxes[1].text, "メモリ不足のため処理を実行できません｡");
}

}  // namespace
}  // namespace kiv::test
