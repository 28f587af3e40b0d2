#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace kiv::odbc {

/// How a value is exchanged with the driver. Decimals travel as text.
enum class SqlType { kText, kBinary, kInteger, kBit, kSingle, kDouble, kTimestamp };

struct Timestamp {
  std::int16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t day = 0;
  std::uint16_t hour = 0;
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint32_t nanoseconds = 0;

  bool operator==(const Timestamp&) const = default;
};

/// One value of a row or one parameter. The type stays known when the value is NULL.
struct Value {
  SqlType type = SqlType::kText;
  /// Nothing for NULL; otherwise the alternative that suits the type, a string for bytes too.
  std::variant<std::monostate, std::string, std::int32_t, std::uint8_t, float, double, Timestamp>
      data;

  bool IsNull() const { return std::holds_alternative<std::monostate>(data); }
  bool operator==(const Value&) const = default;
};

}  // namespace kiv::odbc
