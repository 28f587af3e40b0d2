/*
 * Runs SQL over one ODBC connection and keeps track of its transaction. The handles and the
 * transaction state live together in a Session, which is held only while the connection is open.
 * Execute and Query reach it through UsableSession, which refuses work after a failed commit or
 * rollback, and each drains its Statement before returning. Begin turns autocommit off and End
 * turns it on again; Transaction pairs the two, so that leaving its scope early rolls back.
 */
#include "platform/odbc/connection.h"

#include <array>

#include "platform/odbc/handle.h"
#include "platform/odbc/statement.h"

namespace kiv::odbc {
namespace {

constexpr std::size_t kConnectStringSize = 2048;

SQLPOINTER AsAttribute(std::uintptr_t value) {
  return reinterpret_cast<SQLPOINTER>(value);  // NOLINT(performance-no-int-to-ptr)
}

// ODBC wants the version set before a connection handle is allocated, so this wraps the parent
// argument in Session's initialiser.
const Handle& AsOdbc3(const Handle& environment) {
  environment.Check(
      SQLSetEnvAttr(environment.get(), SQL_ATTR_ODBC_VERSION, AsAttribute(SQL_OV_ODBC3), 0));
  return environment;
}

SQLRETURN SetAutocommit(const Handle& connection, bool on) {
  return SQLSetConnectAttr(connection.get(), SQL_ATTR_AUTOCOMMIT,
                           AsAttribute(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF),
                           SQL_IS_UINTEGER);
}

}  // namespace

struct Connection::Session {
  /// After a failed commit or rollback only a rollback is allowed: whatever else came next could
  /// commit the rest of that transaction along with its own work.
  enum class State { kAutocommit, kInTransaction, kEndFailed };

  // Declared before the connection, so that it is allocated first and freed last.
  Handle environment{SQL_HANDLE_ENV, nullptr};
  Handle connection{SQL_HANDLE_DBC, &AsOdbc3(environment)};
  State state = State::kAutocommit;
};

Connection::Connection() = default;

Connection::~Connection() { Close(); }

std::string Connection::Open(const std::string& connectString) {
  // A failed Open therefore leaves the connection closed, not on its former session.
  Close();
  auto session = std::make_unique<Session>();
  std::array<char, kConnectStringSize + 1> completed{};
  SQLSMALLINT length = 0;
  const SQLRETURN result =
      SQLDriverConnect(session->connection.get(), nullptr, AsInput(connectString.c_str()), SQL_NTS,
                       reinterpret_cast<SQLCHAR*>(completed.data()), kConnectStringSize, &length,
                       SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(result)) session->connection.Throw(result);
  // Stored only once connected. If the driver refuses, the local session frees both handles.
  session_ = std::move(session);
  return completed.data();
}

void Connection::Close() noexcept {
  if (!IsOpen()) return;
  // A driver refuses to disconnect while a transaction is open, so the rollback comes first.
  if (InTransaction()) SQLEndTran(SQL_HANDLE_DBC, session_->connection.get(), SQL_ROLLBACK);
  SQLDisconnect(session_->connection.get());
  session_.reset();
}

bool Connection::InTransaction() const {
  return IsOpen() && session_->state != Session::State::kAutocommit;
}

std::int64_t Connection::Execute(const std::string& sql, std::span<const Value> parameters) {
  Statement statement(UsableSession().connection, sql, parameters);
  // Read before Finish, which moves on to the results of later statements in a batch.
  const std::int64_t count = statement.RowCount();
  statement.Finish();
  return count;
}

std::vector<Value> Connection::Query(const std::string& sql, std::span<const SqlType> columns,
                                     std::span<const Value> parameters) {
  Statement statement(UsableSession().connection, sql, parameters);
  std::vector<Value> values = statement.FetchAll(columns);
  statement.Finish();
  return values;
}

void Connection::Begin() {
  Session& session = UsableSession();
  if (InTransaction()) throw Error(Error::kFailed, "A transaction is already open.");
  // If this throws, the state still says autocommit and no transaction counts as open.
  session.connection.Check(SetAutocommit(session.connection, false));
  session.state = Session::State::kInTransaction;
}

void Connection::End(bool commit) {
  // A rollback may be tried again after a failed end, but a commit may not.
  Session& session = commit ? UsableSession() : OpenSession();
  // A connection that was closed and opened again has lost the transaction's work.
  if (!InTransaction()) throw Error(Error::kFailed, "No transaction is open.");
  // Set in advance, so that it remains when Check throws.
  session.state = Session::State::kEndFailed;
  session.connection.Check(
      SQLEndTran(SQL_HANDLE_DBC, session.connection.get(), commit ? SQL_COMMIT : SQL_ROLLBACK));
  session.state = Session::State::kAutocommit;
  // The outcome stands either way, but later statements would silently stay uncommitted.
  if (!SQL_SUCCEEDED(SetAutocommit(session.connection, true))) Close();
}

Connection::Session& Connection::OpenSession() {
  if (!IsOpen()) throw Error(Error::kInvalidHandle, "The database connection is closed.");
  return *session_;
}

Connection::Session& Connection::UsableSession() {
  Session& session = OpenSession();
  if (session.state == Session::State::kEndFailed) {
    throw Error(Error::kFailed, "An earlier transaction could not be ended.");
  }
  return session;
}

Transaction::Transaction(Connection& connection) : connection_(connection) { connection_.Begin(); }

Transaction::~Transaction() {
  if (finished_ || !connection_.InTransaction()) return;
  try {
    connection_.End(false);
  } catch (const std::exception&) {
    // A destructor must not throw. Closing keeps later work from joining a transaction that could
    // not be rolled back.
    connection_.Close();
  }
}

void Transaction::Commit() {
  connection_.End(true);
  // Not reached when the commit throws, so the destructor then still tries a rollback.
  finished_ = true;
}

void Transaction::Rollback() {
  connection_.End(false);
  finished_ = true;
}

}  // namespace kiv::odbc
