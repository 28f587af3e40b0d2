/*
 * Checks how the driver admits, blocks, fails and traces connections, and how their transactions
 * end. The tests compare the texts a Client returns, often with a second connection as a witness
 * of what was really stored. Failures and the trace are switched on through DEVDB_ environment
 * variables, which a test sets before it connects the client they are meant for.
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "client.h"

namespace devdb {
namespace {

using ConnectionTest = DevdbTest;

// The table holds one row with a blank sCreate, so kRead gives " " until a kWrite takes effect and
// "x" from then on.
constexpr const char* kRead = "SELECT [sCreate] FROM [dbo].[rtran01](NOLOCK)";
constexpr const char* kWrite = "UPDATE [dbo].[rtran01] SET [sCreate]='x'";

TEST_F(ConnectionTest, AdmitsOnlyTheAdministratorToAnExistingDatabase) {
  // 83 7D is one character whose trail byte is a closing brace.
  setenv("DEVDB_PASSWORD", "a;}\x83}", 1);
  // Inside braces a semicolon is plain text and a closing brace is doubled. The brace after 83
  // belongs to its character and is not doubled, so the last brace ends the value.
  const std::string right = "{a;}}\x83}}";
  // A wrong user or password gives 28000, an unknown database 42000. The blank behind the first
  // database name is dropped, while a path to an existing database is refused. The completed
  // string leaves out the password and Trusted_connection.
  const struct {
    std::string user, password, database, outcome;
  } cases[] = {
      {"KIV_ADMINISTRATOR", right, "zqsdt0001 ",
       "DSN=KIV SOLQ DATASOURCE;UID=KIV_ADMINISTRATOR;DATABASE=zqsdt0001"},
      {"sa", right, "zqsdt0001", "!28000"},
      {"KIV_ADMINISTRATOR", "a", "zqsdt0001", "!28000"},
      {"KIV_ADMINISTRATOR", "", "zqsdt0001", "!28000"},
      {"KIV_ADMINISTRATOR", right, "zqsdt0002", "!42000"},
      {"KIV_ADMINISTRATOR", right, "./zqsdt0001", "!42000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Client().Connect("DSN=KIV SOLQ DATASOURCE; UID=" + c.user + "; PWD=" + c.password +
                               ";DATABASE=" + c.database + ";Trusted_connection=No"),
              c.outcome);
  }
  // A refused connection must not create the missing database on the way.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "zqsdt0002.db"));
}

TEST_F(ConnectionTest, IsBusyWhileAResultSetIsOpen) {
  Client client("zqldt0001");
  // The one row has already been read when these run, so the fetch in the first reaches the end of
  // the rows. That is enough to free the connection, without closing anything.
  void (*const ways_to_finish[])(SQLHSTMT) = {
      [](SQLHSTMT s) { SQLFetch(s); },
      [](SQLHSTMT s) { SQLCloseCursor(s); },
      [](SQLHSTMT s) { SQLMoreResults(s); },
      [](SQLHSTMT s) { SQLFreeHandle(SQL_HANDLE_STMT, s); },
  };
  for (const auto finish : ways_to_finish) {
    const SQLHSTMT open = client.NewStatement();
    ASSERT_EQ(ExecDirect(open, kRead), SQL_SUCCESS);
    ASSERT_EQ(SQLFetch(open), SQL_SUCCESS);
    // The second statement is refused at once and does not wait for the first.
    EXPECT_EQ(client.Run(kWrite), "!HY000");
    EXPECT_NE(client.message().find("busy"), std::string::npos) << client.message();
    finish(open);
    // The blank shows two things: the connection is free again, and the refused write changed
    // nothing.
    EXPECT_EQ(client.Run(kRead), " ");
  }
}

TEST_F(ConnectionTest, RefusesToDisconnectInATransactionAndCommitsWithAutocommit) {
  Client client("zqldt0001");
  client.SetAutocommit(false);
  client.Run(kWrite);
  EXPECT_EQ(client.Disconnect(), "!25000");
  // Switching autocommit on commits the pending write, which the new connection below then sees.
  EXPECT_EQ(client.SetAutocommit(true), "");
  EXPECT_EQ(client.Disconnect(), "");
  EXPECT_EQ(Client("zqldt0001").Run(kRead), "x");
}

TEST_F(ConnectionTest, FailsTheChosenStatementOnly) {
  // The SET statement is the first to count, so the write is the second and fails. The read after
  // it works and still finds the blank.
  setenv("DEVDB_FAIL_AT", "2", 1);
  Client client("zqldt0001");
  EXPECT_EQ(client.Run(" SET CONCAT_NULL_YIELDS_NULL OFF "), "");
  EXPECT_EQ(client.Run(kWrite), "!HY000");
  EXPECT_EQ(client.Run(kRead), " ");
}

constexpr const char* kConnect =
    "DSN=KIV NETQ DATASOURCE;UID=KIV_ADMINISTRATOR;PWD=secret;DATABASE=zqldt0001";
// The same string without the password, which the driver does not hand back.
constexpr const char* kConnected =
    "DSN=KIV NETQ DATASOURCE;UID=KIV_ADMINISTRATOR;DATABASE=zqldt0001";

// Neither a connection opened before the variable is set nor a statement counts, and the failure
// removes the variable, so the connection after it opens.
TEST_F(ConnectionTest, FailsTheNthConnectionFromWhenTheVariableIsSet) {
  Client earlier("zqldt0001");
  setenv("DEVDB_FAIL_CONNECT", "3", 1);
  std::vector<std::string> outcomes;
  // The count runs across separate Client objects, so it belongs to the process and not to a
  // connection: attempts 1 and 2 open, 3 fails and 4 opens.
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(earlier.Run(kRead), " ");
    Client client;
    outcomes.push_back(client.Connect(kConnect));
    if (n == 3) {
      EXPECT_EQ(client.message(), "[devdb]Failure injected by DEVDB_FAIL_CONNECT.");
    }
  }
  EXPECT_EQ(outcomes, (std::vector<std::string>{kConnected, kConnected, "!08001", kConnected}));
  EXPECT_EQ(std::getenv("DEVDB_FAIL_CONNECT"), nullptr);
}

// Such a value fails every connection, and stays, so that a test that sets it wrongly cannot pass
// without the failure that it meant to cause.
TEST_F(ConnectionTest, RefusesAFailConnectValueThatIsNotACountFromOne) {
  // A lenient parser such as strtol would read "+2", " 2" and "2x" as 2; here the whole value has
  // to be digits.
  for (const char* value : {"0", "-1", "+2", " 2", "2x", "x", ""}) {
    setenv("DEVDB_FAIL_CONNECT", value, 1);
    for (int attempt = 1; attempt <= 2; ++attempt) {
      Client client;
      EXPECT_EQ(client.Connect(kConnect), "!08001") << "'" << value << "'";
      EXPECT_EQ(client.message(), "[devdb]DEVDB_FAIL_CONNECT is '" + std::string(value) +
                                      "', not a whole number from 1.");
    }
  }
}

TEST_F(ConnectionTest, AFailedCommitLeavesTheTransactionOpen) {
  Client observer("zqldt0001");
  // The update counts as the first statement and the commit as the second, so the commit is what
  // fails. Switching autocommit off does not count.
  setenv("DEVDB_FAIL_AT", "2", 1);
  Client client("zqldt0001");
  client.SetAutocommit(false);
  client.Run(kWrite);
  EXPECT_EQ(client.End(SQL_COMMIT), "!HY000");
  // The client still sees its own write and the observer does not, so the transaction is open and
  // nothing was stored.
  EXPECT_EQ(client.Run(kRead), "x");
  EXPECT_EQ(observer.Run(kRead), " ");
  EXPECT_EQ(client.End(SQL_ROLLBACK), "");
  EXPECT_EQ(client.SetAutocommit(true), "");
  EXPECT_EQ(client.Run(kRead), " ");
}

// Only the rollback of an open transaction counts, and the one that fails undoes nothing: what
// ends the transaction next decides, as after a failed commit.
TEST_F(ConnectionTest, AFailedRollbackLeavesTheTransactionOpenWithItsWork) {
  Client observer("zqldt0001");
  setenv("DEVDB_FAIL_ROLLBACK", "2", 1);
  const struct {
    bool commits;
    const char* stored;
  } cases[] = {{false, " "}, {true, "x"}};
  // The case that rolls back comes first and leaves the blank in place; the case that commits
  // would change what the observer expects.
  for (const auto& [commits, stored] : cases) {
    Client client("zqldt0001");
    EXPECT_EQ(client.End(SQL_ROLLBACK), "");
    client.SetAutocommit(false);
    EXPECT_EQ(client.End(SQL_ROLLBACK), "");
    client.Run(kWrite);
    EXPECT_EQ(client.End(SQL_ROLLBACK), "!HY000");
    EXPECT_EQ(client.message(), "[devdb]Failure injected by DEVDB_FAIL_ROLLBACK.");
    EXPECT_EQ(client.Run(kRead), "x");
    EXPECT_EQ(observer.Run(kRead), " ");
    // The refusal proves that the transaction outlived its failed rollback.
    EXPECT_EQ(client.Disconnect(), "!25000");
    // Switching autocommit on commits the surviving write, so x is stored; a second rollback drops
    // it.
    EXPECT_EQ(commits ? client.SetAutocommit(true) : client.End(SQL_ROLLBACK), "");
    EXPECT_EQ(client.Disconnect(), "");
    EXPECT_EQ(observer.Run(kRead), stored);
  }
}

TEST_F(ConnectionTest, RefusesAFailRollbackValueThatIsNotACountFromOne) {
  // A bad value is already refused when connecting, before there is a transaction to roll back.
  for (const char* value : {"0", "-1", " 2", "2x", ""}) {
    setenv("DEVDB_FAIL_ROLLBACK", value, 1);
    Client client;
    EXPECT_EQ(client.Connect(kConnect), "!08001") << "'" << value << "'";
    EXPECT_EQ(client.message(), "[devdb]DEVDB_FAIL_ROLLBACK is '" + std::string(value) +
                                    "', not a whole number from 1.");
  }
}

TEST_F(ConnectionTest, TracesStatementsAsSentAndTransactions) {
  setenv("DEVDB_TRACE", (dir_ / "trace").c_str(), 1);
  Client first("zqldt0001");
  Client second("zqldt0001");
  // This alone writes nothing to the trace: BEGIN appears with the first statement that follows,
  // once before the write and again before the read.
  first.SetAutocommit(false);
  first.Run(kWrite);
  first.End(SQL_ROLLBACK);
  // The line break is traced as a blank, which keeps one statement to a line. This client is in
  // autocommit mode, so its statement has no BEGIN.
  second.Run("SELECT\n1");
  first.Run(kRead);
  first.End(SQL_COMMIT);
  first.SetAutocommit(true);

  std::ifstream trace(dir_ / "trace");
  std::string text;
  // The trace holds no NUL, so using it as the delimiter reads the whole file at once.
  std::getline(trace, text, '\0');
  EXPECT_EQ(text, std::string("BEGIN\n") + kWrite + "\nROLLBACK\nSELECT 1\nBEGIN\n" + kRead +
                      "\nCOMMIT\n");
}

}  // namespace
}  // namespace devdb
