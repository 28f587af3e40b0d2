/*
 * Drives transactions and connections through injected failures and checks that a broken one
 * cannot be used any further. Rows are written over the main connection and counted through the
 * company; errors, statement traces and the log show where the work stopped.
 */
#include "CMN_FILE/app/db_context.h"
#include "CMN_FILE/app/db_error_info.h"
#include "tests/support/database_test.h"

namespace kiv::test {
namespace {

using TransactionTest = DatabaseTest;

constexpr char kWrite[] = "INSERT INTO rtran01 (sCreate) VALUES ('x')";
constexpr char kWritten[] = "SELECT count(*) FROM rtran01 WHERE sCreate = 'x'";

TEST_F(TransactionTest, ClosingRollsBackAndLeavesNothingToCommit) {
  odbc::Transaction transaction(connection);
  connection.Execute(kWrite);
  AppMessageBox("any box closes the connection", {}, platform::kBoxIconHand);
  EXPECT_THROW(transaction.Commit(), odbc::Error);
  Connect();
  // Connecting again does not revive the transaction: its work went with the connection that was
  // closed.
  EXPECT_THROW(transaction.Commit(), odbc::Error);
  EXPECT_EQ(company.One(kWritten), "0");
}

TEST_F(TransactionTest, AFailedCommitIsNeverCompletedByLaterWork) {
  // Connecting sends one setting statement, the insert is the second and the commit the third, as
  // BEGIN does not count.
  databases.FailAt(3);
  Connect();
  {
    odbc::Transaction transaction(connection);
    connection.Execute(kWrite);
    EXPECT_THROW(transaction.Commit(), odbc::Error);
    EXPECT_THROW(transaction.Commit(), odbc::Error);
    EXPECT_THROW(connection.Execute(kWrite), odbc::Error);
    EXPECT_THROW(odbc::Transaction{connection}, odbc::Error);
  }
  connection.Execute(kWrite);
  // The count is 1, not 2: leaving the scope dropped the failed insert and freed the connection
  // for new work.
  EXPECT_EQ(company.One(kWritten), "1");
}

TEST_F(TransactionTest, AConnectionIsReusedOnlyOnItsOwnDatabaseAndOnlyOnceConfigured) {
  const CDbContext context(BoxMode::kOwned);
  EXPECT_TRUE(context.Connect(connection, app.dataSource, "zqldt0001"));
  EXPECT_THAT(databases.TakeTrace(), testing::IsEmpty());

  app.displaySwitch = false;
  // Statement 1 is the SET that configures the connection. When it fails the connection is closed,
  // so that no later call can reuse it unconfigured.
  databases.FailAt(1);
  EXPECT_FALSE(context.Connect(connection, app.dataSource, "zqldtinfo"));
  EXPECT_THAT(databases.TakeTrace(), testing::ElementsAre(" SET CONCAT_NULL_YIELDS_NULL OFF "));
  EXPECT_FALSE(connection.IsOpen());
  EXPECT_THAT(Log(), testing::StartsWith("データベース[zqldtinfo]の設定変更に失敗しました｡"));
}

TEST_F(TransactionTest, AConnectionOnAnotherDatabaseThanAskedForIsClosedUnused) {
  // The driver trims the name, and so opens a database whose name differs from the one asked for.
  // The box closes only the main connection.
  const CDbContext context(BoxMode::kOwned);
  EXPECT_FALSE(context.Connect(app.secondConnection, app.dataSource, "zqldt0001 "));
  EXPECT_FALSE(app.secondConnection.IsOpen());
  EXPECT_THAT(databases.TakeTrace(), testing::IsEmpty());
  EXPECT_EQ(Desktop().boxes.back().text, "データベース[zqldt0001 ]の接続に失敗しました｡");
  EXPECT_EQ(Log(), "データベース[zqldt0001 ]の接続に失敗しました｡\r\n");
}

}  // namespace
}  // namespace kiv::test
