#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMN_FILE/text/periods.h"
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

/// Imports `voucher` as the second voucher of a file and expects it rejected with `message` and
/// nothing changed. The first voucher, also rejected, settles the layout, so that the one under
/// test can be malformed.
void ExpectRejected(Importer& importer, const std::string& voucher, const std::string& message);

/// A voucher of a file, and the columns of the journal row that it must give.
struct VoucherRow {
  std::string voucher;
  std::string row;
};

/// Imports the vouchers as one file, expects every one accepted, and compares `columns` of the
/// journal's rows with theirs, in file order.
void ExpectJournal(Importer& importer, const std::string& columns,
                   const std::vector<VoucherRow>& vouchers);

/// The message of a fault in the first line of a voucher.
inline std::string InLine1(const std::string& reason) { return "の   1 明細目で" + reason; }

/// A period kind as the journal's `tiMonthKbn` shows it.
inline std::string KindText(PeriodKind kind) { return std::to_string(static_cast<int>(kind)); }

}  // namespace kiv::test
