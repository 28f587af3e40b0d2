#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "jvimport.h"
#include "tests/jvimport/voucher_file.h"
#include "tests/support/encoding.h"
#include "tests/support/sample_databases.h"

namespace kiv::test {

/// The arguments of a call to the built library, on a company of its own, and what it left behind.
struct Importer {
  Importer();

  /// Imports the bytes, or the text turned into code page 932.
  int ImportBytes(const std::string& bytes);
  int Import(const std::string& utf8) { return ImportBytes(Cp932(utf8)); }
  /// Imports whatever `importFile` names.
  int Call();

  /// ".001", ".002" or ".003", in UTF-8.
  std::string LogFile(const std::string& extension) const {
    return Utf8(dir.Read("log" + extension));
  }
  /// The call's own error log in UTF-8; empty when none was handed back.
  std::string ErrorLog() const;
  /// "accepted/rejected"
  std::string Counts() const;
  Rows Journal(const std::string& columns) const {
    return company.Query("SELECT " + columns + " FROM rdskf01 ORDER BY sAtno");
  }

  SampleDatabases databases;
  DatabaseFile company = databases.Company();
  TempDir dir;

  decltype(&R2_DEN_ZEV_HyWrt1) function;
  std::string database = "zqldt0001";
  std::string user = "tester";
  std::string importFile = dir.Path("in.csv");
  std::string logBase = dir.Path("log");
  std::string errorLogDirectory = dir.Path();
  JvImportOptions options{JVIMPORT_LOG_ALL, 0};
  JvImportNumbering numbering{};
  std::int16_t listMode = JVIMPORT_BOTH_LISTS;
  KivSafeArray* listA = nullptr;
  KivSafeArray* listB = nullptr;
  JvImportResult result{};
};

class ImportTest : public testing::Test, public Importer {};

/// Whatever contradicts the journal in the other tables, or within it; empty for sound books.
Rows FindInconsistencies(const DatabaseFile& company);

}  // namespace kiv::test
