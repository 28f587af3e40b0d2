#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace kiv::test {

using Rows = std::vector<std::string>;

/// The password of the administrator's login to the sample databases.
inline constexpr char kSamplePassword[] = "for-tests-only";

/// A database file as SQLite itself sees it, past the driver and the code under test. Statements
/// and results are UTF-8, and a failure throws.
class DatabaseFile {
 public:
  explicit DatabaseFile(std::string path) : path_(std::move(path)) {}

  /// Runs one or more statements. A row is its values joined by "|", with NULL written "NULL".
  Rows Query(const std::string& sql) const;
  void Execute(const std::string& sql) const { Query(sql); }
  /// The one row of the result.
  std::string One(const std::string& sql) const;
  /// Every row of every table, to tell whether anything has changed.
  Rows Dump() const;

 private:
  std::string path_;
};

/// A private copy of the sample databases; the process's data sources lead to the newest one.
/// Tracing and failures apply to the connections that are opened afterwards.
class SampleDatabases {
 public:
  SampleDatabases();

  std::string Path(const std::string& name) const { return dir_.Path(name + ".db"); }
  DatabaseFile Open(const std::string& name) const { return DatabaseFile(Path(name)); }
  DatabaseFile Company() const { return Open("zqldt0001"); }
  DatabaseFile Information() const { return Open("zqldtinfo"); }

  void StartTrace() const;
  /// The statements traced since the last call, in UTF-8.
  Rows TakeTrace() const;

  /// Fails the nth statement or commit of each connection; 0 fails none.
  static void FailAt(int n);
  /// Makes every statement report a row count of -1, as a server under NOCOUNT does.
  static void ReportNoCounts(bool on);

 private:
  TempDir dir_;
};

/// Fails the first rollback of each connection opened while it lives.
class FailingRollback {
 public:
  FailingRollback() { setenv("DEVDB_FAIL_ROLLBACK", "1", 1); }
  FailingRollback(const FailingRollback&) = delete;
  FailingRollback& operator=(const FailingRollback&) = delete;
  ~FailingRollback() { unsetenv("DEVDB_FAIL_ROLLBACK"); }
};

}  // namespace kiv::test
