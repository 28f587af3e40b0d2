#pragma once

#ifdef _WIN32
#include <windows.h>
#endif

#include <sql.h>
#include <sqlext.h>

namespace kiv::odbc {

/// Owns one ODBC handle, and turns its diagnostics into an Error.
class Handle {
 public:
  Handle(SQLSMALLINT type, const Handle* parent);
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle();

  SQLHANDLE get() const { return handle_; }

  /// Throws on failure, and returns false for SQL_NO_DATA.
  bool Check(SQLRETURN result) const {
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA) Throw(result);
    return result != SQL_NO_DATA;
  }

  [[noreturn]] void Throw(SQLRETURN result) const;

 private:
  SQLSMALLINT type_;
  SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

/// ODBC takes its input texts through pointers that are not const.
inline SQLCHAR* AsInput(const char* text) {
  return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text));
}

}  // namespace kiv::odbc
