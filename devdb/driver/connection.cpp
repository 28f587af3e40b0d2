#include "connection.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "cp932.h"
#include "error.h"
#include "wrapped_driver.h"

namespace devdb {
namespace {

constexpr std::string_view kAdministrator = "KIV_ADMINISTRATOR";

// SQLite ignores an unknown pragma; running one resets the handle as any statement would.
constexpr const char* kDoNothing = "PRAGMA nothing_to_do";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

std::string RequiredVariable(const char* name) {
  if (std::getenv(name) == nullptr) throw Error{"08001", 0, std::string(name) + " is not set."};
  return Variable(name);
}

/// The value of a count variable, or 0 when it is not set. A value that is not a whole number from
/// 1 fails the connection, so that a test that sets it wrongly fails instead of running without the
/// failure that it meant.
long CountFromOne(const char* name) {
  const char* const text = std::getenv(name);
  if (text == nullptr) return 0;
  const std::string_view value = text;
  long count = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
  if (error != std::errc() || end != value.data() + value.size() || count < 1) {
    throw Error{"08001", 0,
                std::string(name) + " is '" + std::string(value) + "', not a whole number from 1."};
  }
  return count;
}

/// DEVDB_FAIL_CONNECT counts down the connections that may still open; the one that finds 1 fails.
void CountDownConnections() {
  const long left = CountFromOne("DEVDB_FAIL_CONNECT");
  if (left == 0) return;
  if (left == 1) {
    unsetenv("DEVDB_FAIL_CONNECT");
    throw Error{"08001", 53, "Failure injected by DEVDB_FAIL_CONNECT."};
  }
  setenv("DEVDB_FAIL_CONNECT", std::to_string(left - 1).c_str(), 1);
}

/// The path of the database file, if the login may open it.
std::string Admit(const Login& login) {
  CountDownConnections();
  if (login.user != kAdministrator || login.password != RequiredVariable("DEVDB_PASSWORD")) {
    throw Error{"28000", 18456, "Login failed for user '" + login.user + "'."};
  }
  std::string path = RequiredVariable("DEVDB_DIR") + "/" + login.database + ".db";
  if (login.database.find_first_of("/;") != std::string::npos || access(path.c_str(), F_OK) != 0) {
    throw Error{"42000", 4060, "Cannot open database '" + login.database + "'."};
  }
  return path;
}

}  // namespace

Connection::Connection(SQLHDBC connection, const Login& login)
    : database_(login.database),
      path_(Admit(login)),
      fail_rollback_at_(CountFromOne("DEVDB_FAIL_ROLLBACK")),
      trace_(Variable("DEVDB_TRACE")),
      file_(connection, path_),
      fail_at_(std::strtol(Variable("DEVDB_FAIL_AT").c_str(), nullptr, 10)) {}

SQLRETURN Connection::Execute(SQLHSTMT statement, std::string_view tsql) {
  if (open_results_ != nullptr && open_results_ != statement) {
    throw Error{"HY000", 0, "Connection is busy with the results of another statement."};
  }
  open_results_ = nullptr;
  if (!autocommit_) {
    Begin();
    transaction_ = Transaction::kUsed;
  }
  trace_.Write(tsql);
  CountTowardsFailure();

  const Translation translation = Translate(tsql);
  if (!translation.database.empty() && !EqualsIgnoringCase(translation.database, database_)) {
    throw Error{"08004", 911, "USE cannot leave the database '" + database_ + "'."};
  }
  try {
    const SQLRETURN result = Run(statement, translation);
    if (autocommit_) file_.Commit();
    return result;
  } catch (...) {
    if (autocommit_) file_.Rollback();
    throw;
  }
}

SQLRETURN Connection::Run(SQLHSTMT statement, const Translation& translation) {
  // Reads before the lock stay outside SQLite's transaction: one that has read an old state of
  // the file could never get the lock.
  if (translation.needs_lock) file_.Lock();
  const bool wanted = !translation.sql.empty() &&
                      (translation.condition.empty() || file_.YieldsRow(translation.condition));
  const SQLRETURN result = WRAPPED(SQLExecDirect)(
      statement, OdbcText(wanted ? translation.sql.c_str() : kDoNothing), SQL_NTS);
  if (wanted && translation.returns_rows && SQL_SUCCEEDED(result)) open_results_ = statement;
  return result;
}

void Connection::EndResults(SQLHSTMT statement) {
  if (open_results_ == statement) open_results_ = nullptr;
}

void Connection::SetAutocommit(bool on) {
  if (on) {
    Commit();
  } else {
    Begin();
  }
  autocommit_ = on;
}

void Connection::Begin() {
  if (transaction_ != Transaction::kNone) return;
  trace_.Write("BEGIN");
  transaction_ = Transaction::kEmpty;
}

void Connection::Commit() {
  if (transaction_ == Transaction::kNone) return;
  CountTowardsFailure();
  file_.Commit();
  transaction_ = Transaction::kNone;
  trace_.Write("COMMIT");
}

void Connection::Rollback() {
  if (transaction_ == Transaction::kNone) return;
  // The caller of a rollback that failed cannot tell whether the server has undone the work, so
  // the work stays, locks and all: a later commit, or switching autocommit on, would keep it.
  if (++rollbacks_ == fail_rollback_at_) {
    throw Error{"HY000", 50001, "Failure injected by DEVDB_FAIL_ROLLBACK."};
  }
  file_.Rollback();
  transaction_ = Transaction::kNone;
  trace_.Write("ROLLBACK");
}

void Connection::CheckMayDisconnect() const {
  if (transaction_ == Transaction::kUsed) throw Error{"25000", 0, "A transaction is still open."};
}

void Connection::CountTowardsFailure() {
  if (++steps_ == fail_at_) throw Error{"HY000", 50000, "Failure injected by DEVDB_FAIL_AT."};
}

}  // namespace devdb
