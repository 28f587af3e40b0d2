#pragma once

#include <string>
#include <string_view>

namespace devdb {

struct Login {
  std::string data_source;
  std::string user;
  std::string password;
  std::string database;
};

/// Reads the attributes that matter here. As in ODBC, the first of a repeated attribute counts.
/// Throws Error.
Login ParseConnectString(std::string_view text);

/// What SQLDriverConnect hands back. It leaves the password out.
std::string CompletedConnectString(const Login& login);

}  // namespace devdb
