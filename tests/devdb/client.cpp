/*
 * Wraps raw ODBC calls in a client that answers with short texts, and gives a test its own
 * directory of databases. SetUp fills that directory and points the driver manager and the driver
 * at it through environment variables, so it must run before a client connects. A client allocates
 * its handles, connects, and then uses a new statement for each Run. Results pass through Outcome,
 * which makes the text and keeps the message of the last failure.
 */
#include "client.h"

#include <cstdlib>

namespace devdb {
namespace {

std::string FetchAll(SQLHSTMT statement) {
  SQLSMALLINT columns = 0;
  SQLNumResultCols(statement, &columns);
  std::string rows;
  // A statement without result columns is no query, so nothing is fetched and the text stays
  // empty.
  while (columns > 0 && SQL_SUCCEEDED(SQLFetch(statement))) {
    if (!rows.empty()) rows += ';';
    for (SQLUSMALLINT column = 1; column <= columns; ++column) {
      char value[512] = "";
      SQLLEN length = 0;
      SQLGetData(statement, column, SQL_C_CHAR, value, sizeof value, &length);
      if (column > 1) rows += ',';
      // For NULL the driver sets just the length and leaves the buffer alone, so the length is
      // tested before the value is used.
      rows += length == SQL_NULL_DATA ? "NULL" : value;
    }
  }
  return rows;
}

}  // namespace

void DevdbTest::SetUp() {
  std::string pattern = std::filesystem::temp_directory_path() / "devdb-XXXXXX";
  // mkdtemp replaces the X characters in place, which is why the pattern is a writable string and
  // afterwards holds the real path.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  std::filesystem::copy(DEVDB_OUTPUT_DIR "/sample", dir_);
  setenv("ODBCSYSINI", DEVDB_OUTPUT_DIR, 1);
  setenv("ODBCINI", DEVDB_OUTPUT_DIR "/odbc.ini", 1);
  setenv("DEVDB_DIR", dir_.c_str(), 1);
  setenv("DEVDB_PASSWORD", "secret", 1);
  // Clears settings left by the shell or an earlier test, which would otherwise inject failures or
  // write a trace here.
  unsetenv("DEVDB_TRACE");
  unsetenv("DEVDB_FAIL_AT");
  unsetenv("DEVDB_FAIL_CONNECT");
  unsetenv("DEVDB_FAIL_ROLLBACK");
}

void DevdbTest::TearDown() { std::filesystem::remove_all(dir_); }

Client::Client() {
  SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment_);
  // ODBC requires the version to be set before a connection handle can be allocated from the
  // environment.
  SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLAllocHandle(SQL_HANDLE_DBC, environment_, &connection_);
}

Client::Client(const std::string& database) : Client() {
  Connect("DSN=KIV NETQ DATASOURCE; UID=KIV_ADMINISTRATOR; PWD=secret;DATABASE=" + database);
  // message_ stays empty unless Outcome has seen a failure, so this reports a refused connection
  // together with its reason.
  EXPECT_EQ(message_, "");
}

Client::~Client() {
  // The order matters: an open transaction blocks the disconnect with 25000, a connected handle
  // cannot be freed, and the environment must outlive its connection.
  End(SQL_ROLLBACK);
  Disconnect();
  SQLFreeHandle(SQL_HANDLE_DBC, connection_);
  SQLFreeHandle(SQL_HANDLE_ENV, environment_);
}

std::string Client::Connect(std::string text) {
  char completed[512] = "";
  SQLSMALLINT length = 0;
  const SQLRETURN result = SQLDriverConnect(connection_, nullptr, Chars(text), SQL_NTS,
                                            reinterpret_cast<SQLCHAR*>(completed), sizeof completed,
                                            &length, SQL_DRIVER_NOPROMPT);
  // On success the answer is the driver's completed string, not the empty text that the other
  // calls give.
  return SQL_SUCCEEDED(result) ? completed : Outcome(result, SQL_HANDLE_DBC, connection_);
}

std::string Client::Disconnect() {
  return Outcome(SQLDisconnect(connection_), SQL_HANDLE_DBC, connection_);
}

std::string Client::SetAutocommit(bool on) {
  const auto value = reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF);
  return Outcome(SQLSetConnectAttr(connection_, SQL_ATTR_AUTOCOMMIT, value, 0), SQL_HANDLE_DBC,
                 connection_);
}

std::string Client::End(SQLSMALLINT completion) {
  return Outcome(SQLEndTran(SQL_HANDLE_DBC, connection_, completion), SQL_HANDLE_DBC, connection_);
}

std::string Client::Run(std::string sql) {
  const SQLHSTMT statement = NewStatement();
  std::string outcome = Outcome(ExecDirect(statement, std::move(sql)), SQL_HANDLE_STMT, statement);
  if (outcome.empty()) {
    outcome = FetchAll(statement);
    // One call must yield one result; the rows of a second would be lost unnoticed.
    EXPECT_EQ(SQLMoreResults(statement), SQL_NO_DATA);
  }
  // Freed on success and failure alike, since a statement with an open cursor would keep the
  // connection busy. Outcome has read the diagnostics by then.
  SQLFreeHandle(SQL_HANDLE_STMT, statement);
  return outcome;
}

SQLHSTMT Client::NewStatement() {
  SQLHSTMT statement = nullptr;
  SQLAllocHandle(SQL_HANDLE_STMT, connection_, &statement);
  return statement;
}

std::string Client::Outcome(SQLRETURN result, SQLSMALLINT type, SQLHANDLE handle) {
  // SQL_NO_DATA counts as success because an update or delete that matches no row reports it.
  // message_ is not cleared here, so it keeps the text of an earlier failure.
  if (SQL_SUCCEEDED(result) || result == SQL_NO_DATA) return "";
  SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = "";
  SQLCHAR text[SQL_MAX_MESSAGE_LENGTH] = "";
  SQLINTEGER native = 0;
  SQLSMALLINT length = 0;
  SQLGetDiagRec(type, handle, 1, state, &native, text, sizeof text, &length);
  message_ = reinterpret_cast<char*>(text);
  return std::string("!") + reinterpret_cast<char*>(state);
}

}  // namespace devdb
