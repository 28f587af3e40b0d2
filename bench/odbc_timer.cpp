// This program exports the ODBC functions that the library imports, so the library's calls pass
// through here on their way to the driver manager, and the library itself is the one that ships.

#include "bench/odbc_timer.h"

#include <dlfcn.h>
#include <sql.h>
#include <sqlext.h>
#include <sys/mman.h>

#include <atomic>
#include <chrono>

namespace kiv::bench {
namespace {

// Each process adds to its own copy, so a child's figures have to be read in that child.
OdbcUse use;

/// Shared memory, so that a parent can watch how far the import of its child has come.
std::atomic_ref<long> SharedCommits() {
  // Mapped on the first call and inherited by processes forked afterwards. A parent therefore has
  // to call ResetCommits or CommitsSoFar before it starts the child, or each would map a counter
  // of its own.
  static auto* commits = static_cast<long*>(
      mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  return std::atomic_ref<long>(*commits);
}

void* FindInDriverManager(const char* name) {
  // The search goes through the library's own handle, because a search of the whole program could
  // find the functions exported here, which would then call themselves.
  return dlsym(dlopen("libodbc.so.2", RTLD_NOW), name);
}

// Having kFunction as a template argument gives each ODBC function its own `real`, even where
// signatures match, as with SQLFetch and SQLMoreResults.
template <auto kFunction, typename... Arguments>
SQLRETURN Timed(const char* name, Arguments... arguments) {
  // Looked up once, on the first call and before the clock starts, so the lookup does not count as
  // ODBC time.
  static const auto real = reinterpret_cast<decltype(kFunction)>(FindInDriverManager(name));
  const auto start = std::chrono::steady_clock::now();
  const SQLRETURN result = real(arguments...);
  use.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

}  // namespace

OdbcUse OdbcUseSoFar() { return use; }

// The counter stands alone and publishes no other data, so relaxed order is enough.
long CommitsSoFar() { return SharedCommits().load(std::memory_order_relaxed); }

void ResetCommits() { SharedCommits().store(0, std::memory_order_relaxed); }

}  // namespace kiv::bench

#define FORWARD(function, ...) return kiv::bench::Timed<function>(#function, __VA_ARGS__)

SQLRETURN SQLExecDirect(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length) {
  // Counted before the call, so statements that fail count too.
  ++kiv::bench::use.statements;
  FORWARD(SQLExecDirect, statement, text, length);
}

SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE parent, SQLHANDLE* handle) {
  FORWARD(SQLAllocHandle, type, parent, handle);
}

SQLRETURN SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle) {
  FORWARD(SQLFreeHandle, type, handle);
}

SQLRETURN SQLBindParameter(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT direction,
                           SQLSMALLINT cType, SQLSMALLINT sqlType, SQLULEN size, SQLSMALLINT scale,
                           SQLPOINTER value, SQLLEN length, SQLLEN* indicator) {
  FORWARD(SQLBindParameter, statement, number, direction, cType, sqlType, size, scale, value,
          length, indicator);
}

SQLRETURN SQLGetData(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT cType, SQLPOINTER value,
                     SQLLEN length, SQLLEN* indicator) {
  FORWARD(SQLGetData, statement, number, cType, value, length, indicator);
}

SQLRETURN SQLFetch(SQLHSTMT statement) { FORWARD(SQLFetch, statement); }

SQLRETURN SQLMoreResults(SQLHSTMT statement) { FORWARD(SQLMoreResults, statement); }

SQLRETURN SQLRowCount(SQLHSTMT statement, SQLLEN* count) { FORWARD(SQLRowCount, statement, count); }

SQLRETURN SQLEndTran(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT completion) {
  // FORWARD would return at once, but the result is needed here: only a commit that succeeded
  // counts, and a rollback does not.
  const SQLRETURN result = kiv::bench::Timed<SQLEndTran>("SQLEndTran", type, handle, completion);
  if (completion == SQL_COMMIT && SQL_SUCCEEDED(result)) {
    kiv::bench::SharedCommits().fetch_add(1, std::memory_order_relaxed);
  }
  return result;
}

SQLRETURN SQLSetConnectAttr(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value,
                            SQLINTEGER length) {
  FORWARD(SQLSetConnectAttr, connection, attribute, value, length);
}
