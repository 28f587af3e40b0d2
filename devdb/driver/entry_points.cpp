// The ODBC functions that differ from the wrapped driver's. The driver manager finds all the
// others in that driver, because this library depends on it.

#include <cstdlib>
#include <exception>
#include <string_view>
#include <utility>

#include "handles.h"
#include "timestamp.h"
#include "wrapped_driver.h"

#define ENTRY_POINT extern "C" __attribute__((visibility("default"))) SQLRETURN SQL_API

using devdb::Error;
using devdb::HandleState;
using devdb::StateOf;

namespace {

/// Runs `body` on the state of `handle` and turns an exception into its diagnostic record.
template <typename Body>
SQLRETURN Guarded(SQLHANDLE handle, Body body) {
  HandleState& state = StateOf(handle);
  state.error.reset();
  try {
    return static_cast<SQLRETURN>(body(state));
  } catch (const Error& error) {
    state.error = error;
  } catch (const std::exception& exception) {
    state.error = Error{"HY000", 0, exception.what()};
  }
  return SQL_ERROR;
}

std::string_view TextIn(const SQLCHAR* text, SQLINTEGER length) {
  const auto* chars = reinterpret_cast<const char*>(text);
  if (length == SQL_NTS) return chars;
  return {chars, static_cast<std::size_t>(length)};
}

SQLRETURN TextOut(std::string_view text, void* buffer, SQLSMALLINT size, SQLSMALLINT* length) {
  if (length != nullptr) *length = static_cast<SQLSMALLINT>(text.size());
  if (buffer == nullptr) return SQL_SUCCESS;
  if (size <= 0) return SQL_SUCCESS_WITH_INFO;
  auto* chars = static_cast<char*>(buffer);
  const std::size_t copied = text.copy(chars, static_cast<std::size_t>(size) - 1);
  chars[copied] = '\0';
  return copied == text.size() ? SQL_SUCCESS : SQL_SUCCESS_WITH_INFO;
}

SQLRETURN CloseResults(SQLHSTMT statement) {
  return Guarded(statement, [&](HandleState& state) {
    state.OpenConnection().EndResults(statement);
    return WRAPPED(SQLFreeStmt)(statement, SQL_CLOSE);
  });
}

SQLRETURN FreeHandle(SQLSMALLINT type, SQLHANDLE handle) {
  if (const auto& connection = StateOf(handle).connection) connection->EndResults(handle);
  devdb::Forget(handle);
  return WRAPPED(SQLFreeHandle)(type, handle);
}

}  // namespace

// The driver manager turns SQLAllocHandle for a statement into this call.
ENTRY_POINT SQLAllocStmt(SQLHDBC connection, SQLHSTMT* statement) {
  const SQLRETURN result = WRAPPED(SQLAllocStmt)(connection, statement);
  if (SQL_SUCCEEDED(result)) StateOf(*statement).connection = StateOf(connection).connection;
  return result;
}

ENTRY_POINT SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle) { return FreeHandle(type, handle); }

ENTRY_POINT SQLDriverConnect(SQLHDBC handle, SQLHWND, SQLCHAR* text, SQLSMALLINT length,
                             SQLCHAR* completed, SQLSMALLINT size, SQLSMALLINT* completed_length,
                             SQLUSMALLINT) {
  return Guarded(handle, [&](HandleState& state) {
    const devdb::Login login = devdb::ParseConnectString(TextIn(text, length));
    state.connection = std::make_shared<devdb::Connection>(handle, login);
    return TextOut(CompletedConnectString(login), completed, size, completed_length);
  });
}

ENTRY_POINT SQLConnect(SQLHDBC handle, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLCHAR*,
                       SQLSMALLINT) {
  return Guarded(handle, [](HandleState&) -> SQLRETURN {
    throw Error{"08001", 0, "There is no default database: use SQLDriverConnect."};
  });
}

ENTRY_POINT SQLDisconnect(SQLHDBC handle) {
  return Guarded(handle, [&](HandleState& state) {
    state.OpenConnection().CheckMayDisconnect();
    const SQLRETURN result = WRAPPED(SQLDisconnect)(handle);
    if (SQL_SUCCEEDED(result)) devdb::ForgetConnection(handle);
    return result;
  });
}

ENTRY_POINT SQLSetConnectAttr(SQLHDBC handle, SQLINTEGER attribute, SQLPOINTER value,
                              SQLINTEGER length) {
  return Guarded(handle, [&](HandleState& state) -> SQLRETURN {
    if (attribute != SQL_ATTR_AUTOCOMMIT) {
      return WRAPPED(SQLSetConnectAttr)(handle, attribute, value, length);
    }
    state.OpenConnection().SetAutocommit(reinterpret_cast<SQLULEN>(value) != SQL_AUTOCOMMIT_OFF);
    return SQL_SUCCESS;
  });
}

ENTRY_POINT SQLGetConnectAttr(SQLHDBC handle, SQLINTEGER attribute, SQLPOINTER value,
                              SQLINTEGER size, SQLINTEGER* length) {
  return Guarded(handle, [&](HandleState& state) -> SQLRETURN {
    if (attribute != SQL_ATTR_AUTOCOMMIT) {
      return WRAPPED(SQLGetConnectAttr)(handle, attribute, value, size, length);
    }
    *static_cast<SQLUINTEGER*>(value) =
        state.OpenConnection().autocommit() ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF;
    return SQL_SUCCESS;
  });
}

ENTRY_POINT SQLEndTran(SQLSMALLINT, SQLHANDLE handle, SQLSMALLINT completion) {
  return Guarded(handle, [&](HandleState& state) {
    if (completion == SQL_COMMIT) {
      state.OpenConnection().Commit();
    } else {
      state.OpenConnection().Rollback();
    }
    return SQL_SUCCESS;
  });
}

ENTRY_POINT SQLExecDirect(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length) {
  return Guarded(statement, [&](HandleState& state) {
    return state.OpenConnection().Execute(statement, TextIn(text, length));
  });
}

// As with SQL Server's driver, a prepared statement is not looked at before it is executed.
ENTRY_POINT SQLPrepare(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length) {
  return Guarded(statement, [&](HandleState& state) {
    state.prepared = TextIn(text, length);
    return SQL_SUCCESS;
  });
}

ENTRY_POINT SQLExecute(SQLHSTMT statement) {
  return Guarded(statement, [&](HandleState& state) {
    return state.OpenConnection().Execute(statement, state.prepared);
  });
}

ENTRY_POINT SQLFetch(SQLHSTMT statement) {
  return Guarded(statement, [&](HandleState& state) {
    const SQLRETURN result = WRAPPED(SQLFetch)(statement);
    if (result == SQL_NO_DATA) state.OpenConnection().EndResults(statement);
    return result;
  });
}

// A server under SET NOCOUNT ON reports no count for any statement.
ENTRY_POINT SQLRowCount(SQLHSTMT statement, SQLLEN* count) {
  const SQLRETURN result = WRAPPED(SQLRowCount)(statement, count);
  if (SQL_SUCCEEDED(result) && count != nullptr && std::getenv("DEVDB_NOCOUNT") != nullptr) {
    *count = -1;
  }
  return result;
}

ENTRY_POINT SQLGetData(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type, SQLPOINTER value,
                       SQLLEN size, SQLLEN* length) {
  if (type != SQL_C_TYPE_TIMESTAMP && type != SQL_C_TIMESTAMP) {
    return WRAPPED(SQLGetData)(statement, column, type, value, size, length);
  }
  return Guarded(statement, [&](HandleState&) {
    return devdb::GetTimestamp(statement, column, *static_cast<SQL_TIMESTAMP_STRUCT*>(value),
                               length);
  });
}

ENTRY_POINT SQLMoreResults(SQLHSTMT statement) {
  const SQLRETURN result = CloseResults(statement);
  return SQL_SUCCEEDED(result) ? SQLRETURN{SQL_NO_DATA} : result;
}

ENTRY_POINT SQLCloseCursor(SQLHSTMT statement) { return CloseResults(statement); }

ENTRY_POINT SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option) {
  if (option == SQL_CLOSE) return CloseResults(statement);
  if (option == SQL_DROP) return FreeHandle(SQL_HANDLE_STMT, statement);
  return WRAPPED(SQLFreeStmt)(statement, option);
}

// The driver manager gets this driver's diagnostic records through here, not SQLGetDiagRec.
ENTRY_POINT SQLError(SQLHENV environment, SQLHDBC connection, SQLHSTMT statement, SQLCHAR* state,
                     SQLINTEGER* native, SQLCHAR* message, SQLSMALLINT size, SQLSMALLINT* length) {
  const std::optional<Error> error =
      std::exchange(StateOf(statement != nullptr ? statement : connection).error, std::nullopt);
  if (!error) {
    return WRAPPED(SQLError)(environment, connection, statement, state, native, message, size,
                             length);
  }
  TextOut(error->state, state, SQL_SQLSTATE_SIZE + 1, nullptr);
  if (native != nullptr) *native = error->native;
  return TextOut("[devdb]" + error->message, message, size, length);
}
