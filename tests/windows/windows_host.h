#pragma once

#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "execctl.h"
#include "jvimport.h"
#include "platform/odbc/connection.h"
#include "platform/settings.h"
#include "tests/support/encoding.h"
#include "tests/support/temp_dir.h"

namespace kiv::test {

/// Loads a DLL from beside the test program, and leaves it loaded.
inline void* FindExport(const char* library, const char* name) {
  const FARPROC function = GetProcAddress(LoadLibraryA(library), name);
  if (function == nullptr) throw std::runtime_error(std::string("cannot load ") + name);
  return reinterpret_cast<void*>(function);
}

#define EXPORT_OF(library, function) \
  reinterpret_cast<decltype(&function)>(::kiv::test::FindExport(library, #function))

/// A sample database, the company's by default, on a connection of the test's own.
class Company {
 public:
  explicit Company(const std::string& database = "zqldt0001") {
    std::string password;
    for (const char c : platform::ReadEnvironment("KIV_DB_PASSWORD")) {
      password.append(c == '}' ? 2 : 1, c);
    }
    connection_.Open("DSN=KIV NETQ DATASOURCE;UID=KIV_ADMINISTRATOR;DATABASE=" + database +
                     ";PWD={" + password + "}");
  }

  void Execute(const std::string& sql) { connection_.Execute(sql); }

  /// Holds the company's write lock while the transaction lasts: an import waits for it at the
  /// first voucher that it writes.
  std::unique_ptr<odbc::Transaction> HoldWriteLock() {
    auto transaction = std::make_unique<odbc::Transaction>(connection_);
    connection_.Execute("DELETE FROM rdskf01 WHERE 1 = 0");
    return transaction;
  }

  /// The first value of the result, in UTF-8.
  std::string One(const std::string& sql) {
    const odbc::SqlType type = odbc::SqlType::kText;
    return Utf8(std::get<std::string>(connection_.Query(sql, {&type, 1}).at(0).data));
  }

 private:
  odbc::Connection connection_;
};

/// An import of one file with a Japanese name, whose characters end in the backslash's byte.
struct WindowsImport {
  explicit WindowsImport(const std::string& utf8) { dir.Write("仕訳表.csv", Cp932(utf8)); }

  int Call(decltype(&R2_DEN_ZEV_HyWrt1) function = EXPORT_OF("jvimport", R2_DEN_ZEV_HyWrt1)) {
    char database[] = "zqldt0001";
    const JvImportNumbering numbering{};
    std::string directory = dir.Path() + '\0';
    return function(database, Cp932("能登").c_str(), file.c_str(),
                    (dir.Path() + Cp932("\\結果表")).c_str(), &options, &numbering,
                    JVIMPORT_BOTH_LISTS, &listA, &listB, &result, directory.data());
  }

  TempDir dir;
  std::string file = dir.Path() + Cp932("\\仕訳表.csv");
  JvImportOptions options{JVIMPORT_LOG_ALL, 0};
  KivSafeArray* listA = nullptr;
  KivSafeArray* listB = nullptr;
  JvImportResult result{};
};

}  // namespace kiv::test
