#include "database_file.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "cp932.h"
#include "error.h"
#include "wrapped_driver.h"

namespace devdb {
namespace {

// A busy importer frees the lock only for an instant between vouchers, so waiters look often.
constexpr std::chrono::microseconds kLockPoll{100};
constexpr std::chrono::minutes kLockTimeout{2};

thread_local sqlite3* last_opened = nullptr;

int NoteOpened(sqlite3* db, char**, const sqlite3_api_routines*) {
  last_opened = db;
  return SQLITE_OK;
}

int WaitForLock(void*, int attempts) {
  thread_local std::chrono::steady_clock::time_point deadline;
  const auto now = std::chrono::steady_clock::now();
  if (attempts == 0) deadline = now + kLockTimeout;
  std::this_thread::sleep_for(kLockPoll);
  return now < deadline;
}

void Upper(sqlite3_context* context, int, sqlite3_value** arguments) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
  if (text == nullptr) return;
  sqlite3_result_text(context, ToUpper(text).c_str(), -1, SQLITE_TRANSIENT);
}

sqlite3* Connect(SQLHDBC connection, const std::string& path) {
  // The wrapped driver does not give its SQLite handle away, but an extension gets to see it.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(&NoteOpened));
  const std::string settings = "Database=" + path + ";NoCreat=1;JournalMode=WAL;SyncPragma=OFF";
  SQLCHAR completed[1024];
  SQLSMALLINT length = 0;
  last_opened = nullptr;
  const SQLRETURN result =
      WRAPPED(SQLDriverConnect)(connection, nullptr, OdbcText(settings.c_str()), SQL_NTS, completed,
                                sizeof completed, &length, SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(result) || last_opened == nullptr) {
    throw Error{"08001", 0, "SQLite cannot open " + path + "."};
  }
  return last_opened;
}

Error LastError(sqlite3* db) { return {"HY000", sqlite3_errcode(db), sqlite3_errmsg(db)}; }

}  // namespace

DatabaseFile::DatabaseFile(SQLHDBC connection, const std::string& path)
    : db_(Connect(connection, path)) {
  sqlite3_busy_handler(db_, &WaitForLock, nullptr);
  // Otherwise an unknown column in double quotes would be read as a text.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_create_function(db_, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &Upper,
                          nullptr, nullptr);
}

void DatabaseFile::Lock() {
  if (!locked()) Execute("BEGIN IMMEDIATE");
}

void DatabaseFile::Commit() {
  if (locked()) Execute("COMMIT");
}

void DatabaseFile::Rollback() {
  if (locked()) Execute("ROLLBACK");
}

bool DatabaseFile::YieldsRow(const std::string& query) {
  bool found = false;
  // The wrapped driver has SQLite call back for an empty result too, without values.
  const auto note_row = [](void* flag, int, char** values, char**) {
    *static_cast<bool*>(flag) = values != nullptr;
    return SQLITE_OK;
  };
  if (sqlite3_exec(db_, query.c_str(), note_row, &found, nullptr) != SQLITE_OK) {
    throw LastError(db_);
  }
  return found;
}

bool DatabaseFile::locked() const { return sqlite3_get_autocommit(db_) == 0; }

void DatabaseFile::Execute(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw LastError(db_);
}

}  // namespace devdb
