/*
 * Gives a test its own copies of the sample databases, reads and changes them directly through
 * SQLite, and steers the driver through environment variables. Connections take these settings
 * when they open, so a setting must be made before connecting.
 */
#include "tests/support/sample_databases.h"

#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "tests/support/encoding.h"

namespace kiv::test {
namespace {

constexpr int kLockWaitMilliseconds = 30'000;

int CollectRow(void* rows, int count, char** values, char**) {
  std::string row;
  for (int i = 0; i < count; ++i) {
    if (i > 0) row += '|';
    row += values[i] != nullptr ? Utf8(values[i]) : "NULL";
  }
  static_cast<Rows*>(rows)->push_back(row);
  // Zero lets sqlite3_exec go on; any other value would abort the query.
  return 0;
}

}  // namespace

Rows DatabaseFile::Query(const std::string& sql) const {
  sqlite3* opened = nullptr;
  // Without the create flag, a wrong path is an error and not a new, empty database.
  sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  // Owns the handle before anything below can throw.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);
  sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
  Rows rows;
  // The files are throwaway copies, so waiting for the disk would gain nothing.
  const std::string script = "PRAGMA synchronous = OFF;" + Cp932(sql);
  if (sqlite3_exec(opened, script.c_str(), CollectRow, &rows, nullptr) != SQLITE_OK) {
    throw std::runtime_error(sqlite3_errmsg(opened) + (" in: " + sql));
  }
  return rows;
}

std::string DatabaseFile::One(const std::string& sql) const {
  const Rows rows = Query(sql);
  if (rows.size() != 1) throw std::runtime_error(std::to_string(rows.size()) + " rows for: " + sql);
  return rows[0];
}

Rows DatabaseFile::Dump() const {
  std::string script;
  for (const std::string& table : Query("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
    // Puts the table's name first in each row, so equal rows of two tables stay distinct.
    script += "SELECT '" + table + "', * FROM " + table + ";";
  }
  return Query(script);
}

SampleDatabases::SampleDatabases() {
  for (const char* name : {"zqldt0001.db", "zqsdt0001.db", "zqldtinfo.db", "zqsdtinfo.db"}) {
    std::filesystem::copy_file(KIV_BUILD_DIR "/devdb/sample/" + std::string(name), dir_.Path(name));
  }
  // The final 1 overwrites the value that an earlier object has set.
  setenv("ODBCSYSINI", KIV_BUILD_DIR "/devdb", 1);
  setenv("ODBCINI", KIV_BUILD_DIR "/devdb/odbc.ini", 1);
  setenv("DEVDB_DIR", dir_.Path().c_str(), 1);
  setenv("DEVDB_PASSWORD", kSamplePassword, 1);
  setenv("KIV_DB_PASSWORD", kSamplePassword, 1);
  // The environment outlives a test, so its switches are put back here.
  unsetenv("DEVDB_TRACE");
  FailAt(0);
  ReportNoCounts(false);
}

void SampleDatabases::StartTrace() const {
  setenv("DEVDB_TRACE", dir_.Write("trace", "").c_str(), 1);
}

Rows SampleDatabases::TakeTrace() const {
  std::istringstream trace(Utf8(dir_.Read("trace")));
  // Emptied so that the next call returns only later statements.
  dir_.Write("trace", "");
  Rows lines;
  for (std::string line; std::getline(trace, line);) lines.push_back(line);
  return lines;
}

void SampleDatabases::ReportNoCounts(bool on) {
  if (on) {
    setenv("DEVDB_NOCOUNT", "1", 1);
  } else {
    unsetenv("DEVDB_NOCOUNT");
  }
}

void SampleDatabases::FailAt(int n) {
  if (n == 0) {
    unsetenv("DEVDB_FAIL_AT");
  } else {
    setenv("DEVDB_FAIL_AT", std::to_string(n).c_str(), 1);
  }
}

}  // namespace kiv::test
