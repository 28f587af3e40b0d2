#include "CMN_FILE/db/db_access_sql.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#include "CMN_FILE/db/conversions.h"
#include "CMN_FILE/db/sql_text.h"

namespace kiv {
namespace {

constexpr std::array kHintTexts{"",          "(NOLOCK)",  "(HOLDLOCK)", "(UPDLOCK)",
                                "(TABLOCK)", "(PAGLOCK)", "(TABLOCKX)"};

}  // namespace

CDbAccessSQL::CDbAccessSQL(CCommonDatabase& connection, const Table& table)
    : connection_(connection), table_(table) {
  SetTableName(table.name);
  BindColumns();
}

void CDbAccessSQL::SetTableName(std::string_view name) {
  tableName_ = name;
  defaultSql_ = SqlTable(name);
}

void CDbAccessSQL::SetLockHint(LockHint hint) {
  tableList_.assign(defaultSql_).append(kHintTexts.at(static_cast<std::size_t>(hint)));
}

void CDbAccessSQL::Prepare(OpenOptions options, OpenType type, LockHint hint) {
  SetOpenOptions(options);
  SetOpenType(type);
  SetLockHint(hint);
  prepared_ = true;
}

DbStatus CDbAccessSQL::DefineColumns(std::span<const ExtraColumn> columns) {
  if (!std::ranges::all_of(columns, &ExtraColumn::HasValidType)) return DbStatus::kBadColumn;
  DropRows();
  try {
    extraColumns_.assign(columns.begin(), columns.end());
    BindColumns();
  } catch (const std::bad_alloc&) {
    prepared_ = false;
    return DbStatus::kNoMemoryForRecord;
  }
  return DbStatus::kOk;
}

void CDbAccessSQL::BindColumns() {
  names_.clear();
  types_.clear();
  selectList_.clear();
  const auto bind = [&](std::string_view name, odbc::SqlType type) {
    if (!names_.empty()) selectList_ += ',';
    selectList_ += names_.emplace_back(SqlName(name));
    types_.push_back(type);
  };
  for (const Column& column : table_.columns) bind(column.Name(), SqlTypeOf(column));
  for (const ExtraColumn& column : extraColumns_) bind(TrimRight(column.name), SqlTypeOf(column));
}

DbStatus CDbAccessSQL::OpenWhere(std::string_view filter, std::string_view sort,
                                 CDbErrorInfo* dbError, std::span<const odbc::Value> parameters) {
  if (!prepared_) return DbStatus::kFailed;
  sort_ = sort;
  return Query(filter, parameters, dbError);
}

DbStatus CDbAccessSQL::OpenInsertOnly(CDbErrorInfo* dbError) {
  if (!prepared_ || open_) return DbStatus::kFailed;
  const DbStatus status = Query(table_.noRowFilter, {}, dbError);
  return open_ ? DbStatus::kOk : status;
}

DbStatus CDbAccessSQL::OpenByKeyBytes(std::string_view record, int keyKind, CDbErrorInfo* dbError) {
  const std::string filter = BuildKeyFilter(record, keyKind);
  return filter.empty() ? DbStatus::kFailed : OpenWhere(filter, {}, dbError);
}

std::string CDbAccessSQL::BuildKeyFilter(std::string_view record, int keyKind) const {
  const std::span<const Key> keys = Keys();
  const auto key = std::ranges::find(keys, keyKind, &Key::kind);
  return key == keys.end() ? "" : KeyFilter(table_, *key, record);
}

DbStatus CDbAccessSQL::Query(std::string_view filter, std::span<const odbc::Value> parameters,
                             CDbErrorInfo* dbError) {
  DropRows();
  return GuardDbOperation(dbError, [&] {
    rows_ =
        connection_.Query(BuildSelect(selectList_, tableList_, filter, sort_), types_, parameters);
    open_ = true;
    onRow_ = !rows_.empty();
    return onRow_ ? DbStatus::kOk : DbStatus::kNoRow;
  });
}

void CDbAccessSQL::CloseTable() {
  prepared_ = false;
  DropRows();
}

void CDbAccessSQL::DropRows() {
  rows_.clear();
  rowStart_ = 0;
  open_ = onRow_ = false;
}

DbStatus CDbAccessSQL::MoveNextRow(CDbErrorInfo*) {
  if (!connection_.IsOpen()) return DbStatus::kNotConnected;
  if (!open_) return DbStatus::kFailed;
  if (rowStart_ + types_.size() >= rows_.size()) {
    if (type_ == OpenType::kForwardOnly) onRow_ = false;
    return DbStatus::kEndOfRows;
  }
  rowStart_ += types_.size();
  onRow_ = true;
  return DbStatus::kOk;
}

std::span<const odbc::Value> CDbAccessSQL::CurrentRow() const {
  return std::span(rows_).subspan(rowStart_, onRow_ ? types_.size() : 0);
}

void CDbAccessSQL::CopyFieldsToStruct(std::span<char> record) const {
  if (!onRow_) return;
  auto value = CurrentRow().begin();
  for (const Column& column : table_.columns) {
    if (!column.writeOnly) {
      FromColumnValue(column, *value, record.subspan(column.offset, column.width));
    }
    ++value;
  }
}

std::string CDbAccessSQL::FormatColumnValues() const {
  std::string block;
  if (!onRow_) return block;
  auto value = CurrentRow().last(extraColumns_.size()).begin();
  for (const ExtraColumn& column : extraColumns_) block += FormatExtraValue(column, *value++);
  return block;
}

}  // namespace kiv
