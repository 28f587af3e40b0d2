#pragma once

#include <dlfcn.h>
#include <sql.h>
#include <sqlext.h>

/// The SQLite ODBC driver's own version of an ODBC function. Calling the function by its name
/// would reach the driver manager instead.
#define WRAPPED(function)                                                   \
  ([] {                                                                     \
    static const auto address =                                             \
        reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function)); \
    return address;                                                         \
  }())

namespace devdb {

/// ODBC takes even read-only texts through a mutable pointer.
inline SQLCHAR* OdbcText(const char* text) {
  return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text));
}

}  // namespace devdb
