#include "timestamp.h"

#include <cstdio>

#include "error.h"
#include "wrapped_driver.h"

namespace devdb {

SQLRETURN GetTimestamp(SQLHSTMT statement, SQLUSMALLINT column, SQL_TIMESTAMP_STRUCT& value,
                       SQLLEN* length) {
  constexpr int kDateFields = 3;
  constexpr SQLUINTEGER kNanosecondsPerMillisecond = 1'000'000;

  char text[32] = "";
  SQLLEN text_length = 0;
  const SQLRETURN result =
      WRAPPED(SQLGetData)(statement, column, SQL_C_CHAR, text, sizeof text, &text_length);
  if (!SQL_SUCCEEDED(result)) return result;
  if (text_length == SQL_NULL_DATA) {
    if (length == nullptr) throw Error{"22002", 0, "A NULL needs an indicator."};
    *length = SQL_NULL_DATA;
    return SQL_SUCCESS;
  }

  value = {};
  // SQLUINTEGER is unsigned long on 32-bit Linux, so the milliseconds are read as what %u reads.
  unsigned milliseconds = 0;
  if (std::sscanf(text, "%4hd-%2hu-%2hu %2hu:%2hu:%2hu.%3u", &value.year, &value.month, &value.day,
                  &value.hour, &value.minute, &value.second, &milliseconds) < kDateFields) {
    throw Error{"22018", 0, "The value is not a timestamp."};
  }
  value.fraction = milliseconds * kNanosecondsPerMillisecond;
  if (length != nullptr) *length = sizeof value;
  return SQL_SUCCESS;
}

}  // namespace devdb
