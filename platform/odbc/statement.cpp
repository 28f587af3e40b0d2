/*
 * Executes one SQL text with bound parameters and turns its results into Values. The constructor
 * binds each parameter in place and executes at once, so the driver reads directly from the
 * caller's values and from indicators_. FetchAll then walks the rows and picks a reader by column
 * type: fixed-size values come in one call, texts and bytes in pieces. RowCount has to be called
 * before Finish, which leaves the current result behind.
 */
#include "platform/odbc/statement.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace kiv::odbc {
namespace {

// A Timestamp is handed to the driver as raw memory in place of its own structure, so the layouts
// must agree.
static_assert(sizeof(Timestamp) == sizeof(SQL_TIMESTAMP_STRUCT) &&
              offsetof(Timestamp, nanoseconds) == offsetof(SQL_TIMESTAMP_STRUCT, fraction));

/// Texts are declared in a few fixed sizes, so that the server can reuse its plans.
constexpr SQLULEN kShortLength = 255;
constexpr SQLULEN kLongestVarying = 8000;
// The buffer for one SQLGetData call, not a limit on the value.
constexpr std::size_t kPieceSize = 512;

struct Binding {
  SQLSMALLINT cType;
  SQLSMALLINT sqlType;
  SQLULEN size;
  SQLSMALLINT scale;
};

// The C type serves both directions; the SQL type, size and scale matter for parameters only. Text
// leaves the switch and takes the last return.
Binding BindingOf(SqlType type) {
  switch (type) {
    case SqlType::kText: break;
    case SqlType::kBinary: return {SQL_C_BINARY, SQL_VARBINARY, kShortLength, 0};
    case SqlType::kInteger: return {SQL_C_SLONG, SQL_INTEGER, 10, 0};
    case SqlType::kBit: return {SQL_C_BIT, SQL_BIT, 1, 0};
    case SqlType::kSingle: return {SQL_C_FLOAT, SQL_REAL, 7, 0};
    case SqlType::kDouble: return {SQL_C_DOUBLE, SQL_DOUBLE, 15, 0};
    case SqlType::kTimestamp: return {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3};
  }
  return {SQL_C_CHAR, SQL_VARCHAR, kShortLength, 0};
}

// The span points into the value itself, so it is valid only as long as the value is neither
// changed nor destroyed.
std::span<const std::byte> BytesOf(const Value& value) {
  return std::visit(
      []<typename Held>(const Held& held) -> std::span<const std::byte> {
        if constexpr (std::is_same_v<Held, std::string>) {
          return std::as_bytes(std::span(held));
        } else {
          return std::as_bytes(std::span(&held, 1));
        }
      },
      value.data);
}

}  // namespace

Statement::Statement(const Handle& connection, const std::string& sql,
                     std::span<const Value> parameters)
    : indicators_(parameters.size()), handle_(SQL_HANDLE_STMT, &connection) {
  // ODBC numbers parameters from 1. The indicators got their full size beforehand, because the
  // driver keeps their addresses until execution and a growing vector would move them.
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    Bind(static_cast<SQLUSMALLINT>(i + 1), parameters[i], indicators_[i]);
  }
  // SQL_NO_DATA here means that an update or delete found no rows, which is no failure.
  matchedNothing_ = !handle_.Check(
      SQLExecDirect(handle_.get(), AsInput(sql.c_str()), static_cast<SQLINTEGER>(sql.size())));
}

void Statement::Bind(SQLUSMALLINT number, const Value& value, SQLLEN& indicator) {
  const std::span<const std::byte> bytes = BytesOf(value);
  Binding binding = BindingOf(value.type);
  // 200 bytes are declared as 255, 300 as 8000, and 9000 as a long type of exactly 9000.
  // Fixed-size values stay far below these limits and keep their own binding.
  if (bytes.size() > kLongestVarying) {
    binding.sqlType = value.type == SqlType::kText ? SQL_LONGVARCHAR : SQL_LONGVARBINARY;
    binding.size = bytes.size();
  } else if (bytes.size() > kShortLength) {
    binding.size = kLongestVarying;
  }
  const SQLLEN length = value.IsNull() ? 0 : std::ssize(bytes);
  // The indicator, not the data pointer, marks NULL: BytesOf still returns a byte for an empty
  // variant.
  indicator = value.IsNull() ? SQL_NULL_DATA : length;
  handle_.Check(SQLBindParameter(handle_.get(), number, SQL_PARAM_INPUT, binding.cType,
                                 binding.sqlType, binding.size, binding.scale,
                                 const_cast<std::byte*>(bytes.data()), length, &indicator));
}

std::vector<Value> Statement::FetchAll(std::span<const SqlType> columns) {
  std::vector<Value> values;
  while (handle_.Check(SQLFetch(handle_.get()))) {
    if (values.empty()) values.reserve(columns.size());
    SQLUSMALLINT number = 0;
    // The values form one flat list, so with 3 columns the second row starts at index 3. Columns
    // are read in ascending order, which many drivers require of SQLGetData.
    for (const SqlType type : columns) values.push_back(Get(++number, type));
  }
  return values;
}

Value Statement::Get(SQLUSMALLINT number, SqlType type) {
  switch (type) {
    case SqlType::kText:
    case SqlType::kBinary: break;
    case SqlType::kInteger: return GetFixed<std::int32_t>(number, type);
    case SqlType::kBit: return GetFixed<std::uint8_t>(number, type);
    case SqlType::kSingle: return GetFixed<float>(number, type);
    case SqlType::kDouble: return GetFixed<double>(number, type);
    case SqlType::kTimestamp: return GetFixed<Timestamp>(number, type);
  }
  return GetBytes(number, type);
}

template <typename Fixed>
Value Statement::GetFixed(SQLUSMALLINT number, SqlType type) {
  Fixed value{};
  SQLLEN indicator = 0;
  handle_.Check(
      SQLGetData(handle_.get(), number, BindingOf(type).cType, &value, sizeof value, &indicator));
  // The driver leaves the buffer alone for NULL, so the zero in it must not pass for a value.
  if (indicator == SQL_NULL_DATA) return {type, {}};
  return {type, value};
}

// Read whole however long, because a row is later addressed by the values read.
Value Statement::GetBytes(SQLUSMALLINT number, SqlType type) {
  // The driver ends each piece of text with a zero byte, which takes one place of the buffer;
  // binary data has none.
  const std::size_t room = type == SqlType::kText ? kPieceSize - 1 : kPieceSize;
  std::array<char, kPieceSize> piece;
  std::string bytes;
  SQLLEN left = 0;
  while (handle_.Check(
      SQLGetData(handle_.get(), number, BindingOf(type).cType, piece.data(), kPieceSize, &left))) {
    if (left == SQL_NULL_DATA) return {type, {}};
    // `left` is what remained before this call. A text of 1000 bytes reports 1000 and yields 511,
    // then reports 489 and is complete. SQL_NO_TOTAL means that the rest is unknown, so reading
    // goes on.
    if (left != SQL_NO_TOTAL && static_cast<std::size_t>(left) <= room) {
      bytes.append(piece.data(), static_cast<std::size_t>(left));
      break;
    }
    // A driver may end a piece of text one byte early to keep a character whole.
    const bool endedEarly = type == SqlType::kText && piece[room - 1] == '\0';
    bytes.append(piece.data(), endedEarly ? room - 1 : room);
  }
  return {type, std::move(bytes)};
}

void Statement::Finish() {
  while (handle_.Check(SQLMoreResults(handle_.get()))) {
  }
}

std::int64_t Statement::RowCount() const {
  // Answered without the driver, as the execution has already told that no row was touched.
  if (matchedNothing_) return 0;
  SQLLEN count = -1;
  handle_.Check(SQLRowCount(handle_.get(), &count));
  return count;
}

}  // namespace kiv::odbc
