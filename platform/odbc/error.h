#pragma once

#include <exception>
#include <string>
#include <utility>

namespace kiv::odbc {

/// A failure of the driver, or a refusal of this layer in the same form.
struct Error : std::exception {
  static constexpr int kFailed = -1;         ///< SQL_ERROR
  static constexpr int kInvalidHandle = -2;  ///< SQL_INVALID_HANDLE, also for a closed connection.
  static constexpr int kNoRowAffected = 1008;

  Error(int code, std::string text, std::string stateText = {})
      : returnCode(code), message(std::move(text)), state(std::move(stateText)) {}

  const char* what() const noexcept override { return message.c_str(); }

  int returnCode;
  std::string message;  ///< The text of every diagnostic record, a line each.
  std::string state;    ///< State, native error and origin of every record, a line each.
};

}  // namespace kiv::odbc
