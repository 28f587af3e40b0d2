#pragma once

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <filesystem>
#include <string>

namespace devdb {

/// Gives each test its own copy of the sample databases.
class DevdbTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path dir_;
};

/// A bare connection through the driver manager. Outcomes are texts, so that tables can list them:
/// a failure is "!" and its SQLSTATE, and a success without rows is empty.
class Client {
 public:
  Client();
  explicit Client(const std::string& database);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  /// The completed connect string.
  std::string Connect(std::string text);
  std::string Disconnect();
  std::string SetAutocommit(bool on);
  std::string End(SQLSMALLINT completion);
  /// The rows, as "a,b;c,d".
  std::string Run(std::string sql);

  /// It lives as long as the connection.
  SQLHSTMT NewStatement();
  /// The text of the latest failure.
  const std::string& message() const { return message_; }

 private:
  std::string Outcome(SQLRETURN result, SQLSMALLINT type, SQLHANDLE handle);

  SQLHENV environment_ = nullptr;
  SQLHDBC connection_ = nullptr;
  std::string message_;
};

inline SQLCHAR* Chars(std::string& text) { return reinterpret_cast<SQLCHAR*>(text.data()); }

inline SQLRETURN ExecDirect(SQLHSTMT statement, std::string sql) {
  return SQLExecDirect(statement, Chars(sql), static_cast<SQLINTEGER>(sql.size()));
}

}  // namespace devdb
