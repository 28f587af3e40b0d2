#pragma once

#include <string_view>

#include "CMN_FILE/app/common_database.h"
#include "CMN_FILE/app/db_error_info.h"

namespace kiv {

/// Counts rows without taking locks.
class CDbGetStat {
 public:
  explicit CDbGetStat(CCommonDatabase& connection) : connection_(connection) {}

  /// An empty filter counts every row. `result` is written only on success.
  DbStatus CountRows(int& result, std::string_view table, std::string_view filter,
                     CDbErrorInfo* dbError);

 private:
  CCommonDatabase& connection_;
};

}  // namespace kiv
