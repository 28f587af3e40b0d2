#include <algorithm>
#include <utility>

#include "CMN_FILE/db/conversions.h"
#include "CMN_FILE/db/db_access_sql.h"

namespace kiv {

DbStatus CDbAccessSQL::InsertRow(CDbErrorInfo* dbError) {
  if (const DbStatus status = CheckWritable(false); status != DbStatus::kOk) return status;
  return GuardDbOperation(dbError, [&] {
    const BoundStatement statement = BuildInsert(defaultSql_, names_, CopyStructToFields());
    connection_.Execute(statement.sql, statement.parameters);
    return DbStatus::kOk;
  });
}

DbStatus CDbAccessSQL::UpdateRow(CDbErrorInfo* dbError) {
  if (const DbStatus status = CheckWritable(true); status != DbStatus::kOk) return status;
  return GuardDbOperation(dbError, [&] {
    const std::span<const odbc::Value> row = CurrentRow();
    RowValues changes = CopyStructToFields();
    for (std::size_t i = 0; i < changes.size(); ++i) {
      if (changes[i] && changes[i] == AsRewritten(i, row[i])) changes[i].reset();
    }
    if (std::ranges::none_of(changes, &RowValues::value_type::has_value)) return DbStatus::kOk;

    ExecuteOnOneRow(BuildUpdate(defaultSql_, names_, changes, row));
    for (std::size_t i = 0; i < changes.size(); ++i) {
      if (auto& change = changes[i]) rows_[rowStart_ + i] = std::move(*change);
    }
    return DbStatus::kOk;
  });
}

DbStatus CDbAccessSQL::DeleteRow(CDbErrorInfo* dbError) {
  if (const DbStatus status = CheckWritable(true); status != DbStatus::kOk) return status;
  return GuardDbOperation(dbError, [&] {
    ExecuteOnOneRow(BuildDelete(defaultSql_, names_, CurrentRow()));
    onRow_ = false;
    return DbStatus::kOk;
  });
}

DbStatus CDbAccessSQL::CheckWritable(bool needsCurrentRow) const {
  if (!connection_.IsOpen()) return DbStatus::kNotConnected;
  const bool allowed = needsCurrentRow ? onRow_ && options_ == OpenOptions::kUpdatable
                                       : open_ && (options_ == OpenOptions::kUpdatable ||
                                                   options_ == OpenOptions::kAppendOnly);
  return allowed ? DbStatus::kOk : DbStatus::kFailed;
}

RowValues CDbAccessSQL::CopyStructToFields() {
  RowValues values;
  values.reserve(names_.size());
  const std::string_view record = RecordBytes();
  for (const Column& column : table_.columns) {
    values.emplace_back(ToColumnValue(column, record.substr(column.offset, column.width)));
  }
  if (const std::optional<std::string> block = std::exchange(extraValues_, std::nullopt)) {
    std::string_view rest = *block;
    for (const ExtraColumn& column : extraColumns_) {
      values.emplace_back(ParseExtraValue(column, rest.substr(0, column.width)));
      rest.remove_prefix(std::min(column.width, rest.size()));
    }
  }
  return values;
}

odbc::Value CDbAccessSQL::AsRewritten(std::size_t column, const odbc::Value& stored) const {
  if (column >= table_.columns.size()) {
    const ExtraColumn& extra = extraColumns_[column - table_.columns.size()];
    return ParseExtraValue(extra, FormatExtraValue(extra, stored));
  }
  const Column& fixed = table_.columns[column];
  std::string member(fixed.width, '\0');
  FromColumnValue(fixed, stored, member);
  return ToColumnValue(fixed, member);
}

void CDbAccessSQL::ExecuteOnOneRow(const BoundStatement& statement) {
  std::optional<odbc::Transaction> own;
  if (!connection_.InTransaction()) own.emplace(connection_);
  const std::int64_t count = connection_.Execute(statement.sql, statement.parameters);
  if (count > 1) throw odbc::Error(odbc::Error::kFailed, "Several rows would have been changed.");
  if (own) own->Commit();
  // Not a failure, because a server can also report 0 under NOCOUNT or a trigger.
  if (count == 0) throw odbc::Error(odbc::Error::kNoRowAffected, "No row was changed.");
}

}  // namespace kiv
