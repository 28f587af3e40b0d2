#include "CMN_FILE/db/db_get_stat.h"

#include <array>

#include "CMN_FILE/db/sql_text.h"
#include "CMN_FILE/db/statements.h"

namespace kiv {

DbStatus CDbGetStat::CountRows(int& result, std::string_view table, std::string_view filter,
                               CDbErrorInfo* dbError) {
  return GuardDbOperation(dbError, [&] {
    const std::vector<odbc::Value> row =
        connection_.Query(BuildSelect("COUNT(*)", SqlTable(table) + " (NOLOCK)", filter, {}),
                          std::array{odbc::SqlType::kInteger});
    if (row.empty() || row[0].IsNull()) return DbStatus::kFailed;
    result = std::get<std::int32_t>(row[0].data);
    return DbStatus::kOk;
  });
}

}  // namespace kiv
