#pragma once

#include <sql.h>

namespace devdb {

/// SQLGetData for a timestamp. The wrapped driver's own drops the milliseconds of a TEXT column,
/// and a strict table has no better type. Throws Error.
SQLRETURN GetTimestamp(SQLHSTMT statement, SQLUSMALLINT column, SQL_TIMESTAMP_STRUCT& value,
                       SQLLEN* length);

}  // namespace devdb
