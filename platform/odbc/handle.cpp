/*
 * Allocates and frees ODBC handles, and gathers the diagnostic records of a failed call into one
 * Error. A child handle is allocated from its parent, which must outlive it.
 */
#include "platform/odbc/handle.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/odbc/error.h"

namespace kiv::odbc {
namespace {

constexpr std::size_t kMessageSize = 2048;

/// The length of the leading "[vendor][driver][server]" of a diagnostic text.
std::size_t OriginLength(std::string_view text) {
  // For "[A][B]text" the length goes 0, 3, 6. An unclosed bracket ends the search, so "[A][B"
  // gives 3.
  std::size_t length = 0;
  while (text.substr(length).starts_with('[')) {
    const std::size_t close = text.find(']', length);
    if (close == std::string_view::npos) break;
    length = close + 1;
  }
  return length;
}

}  // namespace

Handle::Handle(SQLSMALLINT type, const Handle* parent) : type_(type) {
  const SQLRETURN result =
      SQLAllocHandle(type, parent != nullptr ? parent->get() : SQL_NULL_HANDLE, &handle_);
  if (SQL_SUCCEEDED(result)) return;
  // The child does not exist yet, so the diagnostics are on the parent.
  if (parent != nullptr) parent->Throw(result);
  throw Error(result, "The ODBC driver manager is not available.");
}

Handle::~Handle() { SQLFreeHandle(type_, handle_); }

void Handle::Throw(SQLRETURN result) const {
  std::string messages;
  std::string states;
  // Records count from 1, and the first that cannot be read ends the loop. With no record at all,
  // both texts stay empty and only the return code tells of the failure.
  for (SQLSMALLINT record = 1;; ++record) {
    std::array<char, SQL_SQLSTATE_SIZE + 1> state{};
    std::array<char, kMessageSize + 1> buffer{};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(
            SQLGetDiagRec(type_, handle_, record, reinterpret_cast<SQLCHAR*>(state.data()), &native,
                          reinterpret_cast<SQLCHAR*>(buffer.data()), kMessageSize, &length))) {
      break;
    }
    const std::string text = buffer.data();
    const std::size_t origin = OriginLength(text);
    messages += text.substr(origin) + "\n";
    states += "State:" + std::string(state.data()) + ",Native:" + std::to_string(native) +
              ",Origin:" + text.substr(0, origin) + "\n";
  }
  throw Error(result, messages, states);
}

}  // namespace kiv::odbc
