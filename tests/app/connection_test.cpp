/*
 * Tests opening a company database by name, the report of a failed login or statement, and the
 * building and checking of connect strings. The fixture's tests work on a real connection and read
 * the outcome from the recorded boxes and the log; the ConnectString tests call plain functions.
 */
#include <cstdlib>

#include "CMN_FILE/app/connect_string.h"
#include "CMN_FILE/records/master_counters.h"
#include "CMN_FILE/records/master_readers.h"
#include "platform/settings.h"
#include "tests/support/app_test.h"

// These tests run under devdb/run, whose password needs escaping.
namespace kiv::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using ConnectionTest = AppTest;

// On Windows _putenv_s changes the process environment along with the C library's copy, so
// ReadEnvironment sees the new value.
void SetPassword(const std::string& password) {
#ifdef _WIN32
  _putenv_s("KIV_DB_PASSWORD", password.c_str());
#else
  setenv("KIV_DB_PASSWORD", password.c_str(), 1);
#endif
}

TEST_F(ConnectionTest, ThePrefixChoosesTheDataSourceAndAnUnknownOneKeepsIt) {
  std::string name = "ZQLDT0001";
  EXPECT_EQ(app.OpenCompanyDatabase(name), ResultCode::kNotConnected);

  name = Cp932(" zqsdt　0001 ");
  ASSERT_EQ(app.OpenCompanyDatabase(name), ResultCode::kOk);
  // The caller's string comes back without its blanks, the full-width one in the middle included.
  EXPECT_EQ(name, "zqsdt0001");
  Mhead1Record header;
  ASSERT_EQ(GetHead1Record(header, {app.mainConnection}), DbStatus::kOk);
  EXPECT_EQ(Utf8(header.sCoNm.view()), "みどり坂建設株式会社");

  // With no known prefix, the data source of the previous open is used again, so the box names KIV
  // SOLQ. The connection that was open is lost all the same.
  name = "other";
  EXPECT_EQ(app.OpenCompanyDatabase(name), ResultCode::kNotConnected);
  EXPECT_THAT(Desktop().boxes.back().text, StartsWith("データソース[KIV SOLQ DATASOURCE]"));
  EXPECT_FALSE(app.mainConnection.IsOpen());
}

TEST_F(ConnectionTest, ARefusedLoginReachesTheBoxAndTheLogWithoutThePassword) {
  const std::string rightPassword = platform::ReadEnvironment("KIV_DB_PASSWORD");
  // A wrong password that the driver's message happens to contain.
  SetPassword("ADMINISTRATOR");
  std::string name = "zqldt0001";
  EXPECT_EQ(app.OpenCompanyDatabase(name), ResultCode::kNotConnected);
  // Put back before the ASSERT below, which may leave the test early, because later tests in this
  // process read the same variable.
  SetPassword(rightPassword);

  // The user name KIV_ADMINISTRATOR contains the wrong password, so masking it leaves KIV_**** in
  // the report.
  const auto report =
      AllOf(StartsWith("データソース[KIV NETQ DATASOURCE]の接続に失敗しました｡\r"),
            HasSubstr("State:28000"), HasSubstr("KIV_****"), Not(HasSubstr("ADMINISTRATOR")));
  ASSERT_EQ(Desktop().boxes.size(), 1U);
  EXPECT_EQ(Desktop().boxes[0].caption, "ＫＩＶ-ＤＢエラーメッセージ");
  EXPECT_THAT(Desktop().boxes[0].text, report);
  EXPECT_THAT(Log(), report);
}

// Sent, the second name would be refused by the driver, with a message of its own.
TEST_F(ConnectionTest, ANameThatCouldAlterTheConnectStringIsNotSent) {
  std::string expected;
  for (const std::string given : {"zqldt0001;APP=x", "zqldt0009;APP=x"}) {
    std::string name = given;
    EXPECT_EQ(app.OpenCompanyDatabase(name), ResultCode::kNotConnected);
    expected += "データベース[" + given + "]の接続に失敗しました｡\r\n";
  }
  // The whole log is compared, so a driver's message for either name would fail the test.
  EXPECT_EQ(Log(), expected);
}

TEST_F(ConnectionTest, AFailedStatementIsShownAndClosesTheConnection) {
  Connect();
  int count = 0;
  const ReadContext showing{.connection = app.mainConnection, .show = true};
  EXPECT_EQ(CountTableRows("missing", count, {}, showing), DbStatus::kFailed);
  ASSERT_EQ(Desktop().boxes.size(), 2U);
  EXPECT_EQ(Desktop().boxes[0].caption, "エラーメッセージ");
  EXPECT_THAT(Log(), AllOf(HasSubstr("no such table"), HasSubstr("行番号\t\t： 2958")));
  // The first failure closed the connection, hence kNotConnected and not kFailed.
  EXPECT_EQ(CountTableRows("rmskm01", count, {}, {app.mainConnection}), DbStatus::kNotConnected);
}

// A driver trims a bare value, and a semicolon, a brace or an equals sign in one may end or mislead
// it. Braced, a value is taken byte for byte.
TEST(ConnectString, APasswordIsBracedUnlessADriverWouldReadItAsItIs) {
  // A closing brace inside braces is doubled: a}b becomes {a}}b}. A lone 0x83 is the first byte of
  // a two-byte CP932 character and would take the closing brace as its second, so a blank goes
  // between them.
  const std::pair<std::string, std::string> cases[] = {
      {"pass word", "pass word"}, {" pass", "{ pass}"}, {"pass ", "{pass }"}, {"a;b", "{a;b}"},
      {"a}b", "{a}}b}"},          {"{a", "{{a}"},       {"a=b", "{a=b}"},     {"a\x83", "{a\x83 }"},
  };
  for (const auto& [password, sent] : cases) {
    EXPECT_EQ(BuildConnectString("KIV NETQ DATASOURCE", "zqldt0001", password),
              "DSN=KIV NETQ DATASOURCE; UID=KIV_ADMINISTRATOR; PWD=" + sent +
                  ";DATABASE=zqldt0001;Trusted_connection=No");
  }
}

TEST(ConnectString, OnlyTheExactDataSourceAndDatabaseVerify) {
  // A DATABASE= inside a braced password is part of that password, and }} does not end it, so the
  // fourth and fifth strings really name master. A closing brace in a bare value, as in UID=}u,
  // means nothing special.
  const std::pair<const char*, bool> cases[] = {
      {"DSN=A B;UID=u;PWD={x;}}y};DATABASE=zqldt0001;", true},
      {"DSN={A B}; DATABASE={zqldt0001}", true},
      {"DSN=A B;DATABASE=zqldt00012", false},
      {"DSN=A B;PWD={;DATABASE=zqldt0001;};DATABASE=master", false},
      {"DSN=A B;PWD={x}};DATABASE=zqldt0001;};DATABASE=master", false},
      {"DSN=A B;UID=}u;DATABASE=zqldt0001", true},
      {"DSN=A B;UID=u", false},
      {"DSN=A BC;DATABASE=zqldt0001", false},
  };
  for (const auto& [completed, verifies] : cases) {
    EXPECT_EQ(ConnectStringNames(completed, "A B", "zqldt0001"), verifies) << completed;
  }
}

}  // namespace
}  // namespace kiv::test
