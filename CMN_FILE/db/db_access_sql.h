#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "CMN_FILE/app/common_database.h"
#include "CMN_FILE/app/db_error_info.h"
#include "CMN_FILE/db/extra_columns.h"
#include "CMN_FILE/db/statements.h"
#include "CMN_FILE/db/table.h"

namespace kiv {

enum class OpenOptions { kUpdatable, kReadOnly, kAppendOnly, kReadOnlyBulk };

/// Every type is read into memory at the open. They differ in where the end of the rows leaves the
/// record set: on the last row, or, forward-only, on none.
enum class OpenType { kDynaset, kSnapshot, kForwardOnly, kDynamic };

enum class LockHint { kNone, kNoLock, kHoldLock, kUpdLock, kTabLock, kPagLock, kTabLockX };

/// The base of every record class: prepare, open, walk, write, close. An open is one statement and
/// leaves no cursor behind, so record sets nest on one connection.
///
/// The operations answer with a status and put the driver's words into `dbError`, which may be
/// null. Filters and sorts are SQL without WHERE and ORDER BY; outside texts enter them by
/// SqlLiteral.
class CDbAccessSQL {
 public:
  CDbAccessSQL(const CDbAccessSQL&) = delete;
  CDbAccessSQL& operator=(const CDbAccessSQL&) = delete;
  virtual ~CDbAccessSQL() = default;

  /// For the classes that serve several tables; before Prepare.
  void SetTableName(std::string_view name);
  const std::string& TableName() const { return tableName_; }
  const std::string& GetDefaultSQL() const { return defaultSql_; }

  void SetOpenOptions(OpenOptions options) { options_ = options; }
  void SetOpenType(OpenType type) { type_ = type; }
  void SetLockHint(LockHint hint);
  /// Needed before the first open and again after CloseTable.
  void Prepare(OpenOptions options, OpenType type, LockHint hint);
  /// Replaces what follows FROM until the next Prepare, for aliases and joins.
  void SetTableList(std::string tableList) { tableList_ = std::move(tableList); }

  /// Replaces the additional columns and closes the rows read with the earlier ones.
  DbStatus DefineColumns(std::span<const ExtraColumn> columns);

  /// kOk with at least one row, else kNoRow. The parameters fill the filter's "?" markers.
  DbStatus OpenWhere(std::string_view filter, std::string_view sort, CDbErrorInfo* dbError,
                     std::span<const odbc::Value> parameters = {});
  DbStatus OpenAll(CDbErrorInfo* dbError) { return OpenWhere({}, {}, dbError); }
  /// Opens under the no-row filter, to insert or only to take the hint's lock; never kNoRow.
  DbStatus OpenInsertOnly(CDbErrorInfo* dbError);
  bool IsOpen() const { return open_; }
  void CloseTable();

  /// kOk while rows remain, then kEndOfRows.
  DbStatus MoveNextRow(CDbErrorInfo* dbError);

  /// The current row's additional columns as a value block.
  std::string FormatColumnValues() const;

  /// Each writes the record that SetRecordStruct gave. An update sends only the columns that
  /// differ from the row as read. A write that hits several rows fails and must be rolled back;
  /// outside a transaction it is undone here.
  DbStatus InsertRow(CDbErrorInfo* dbError);
  DbStatus UpdateRow(CDbErrorInfo* dbError);
  DbStatus DeleteRow(CDbErrorInfo* dbError);

 protected:
  CDbAccessSQL(CCommonDatabase& connection, const Table& table);

  /// The record struct that the next write takes its values from.
  virtual std::string_view RecordBytes() const = 0;
  virtual std::span<const Key> Keys() const { return table_.keys; }

  DbStatus OpenByKeyBytes(std::string_view record, int keyKind, CDbErrorInfo* dbError);
  /// Leaves the record alone when there is no current row.
  void CopyFieldsToStruct(std::span<char> record) const;
  /// Keeps a value block for the next write. Without one, an insert leaves the additional columns
  /// to their defaults and an update leaves them untouched.
  void SetColumnValues(std::optional<std::string_view> block) { extraValues_ = block; }

 private:
  void BindColumns();
  std::string BuildKeyFilter(std::string_view record, int keyKind) const;
  DbStatus Query(std::string_view filter, std::span<const odbc::Value> parameters,
                 CDbErrorInfo* dbError);
  void DropRows();
  std::span<const odbc::Value> CurrentRow() const;
  RowValues CopyStructToFields();
  /// A stored value as it would be written back after a read.
  odbc::Value AsRewritten(std::size_t column, const odbc::Value& stored) const;
  DbStatus CheckWritable(bool needsCurrentRow) const;
  void ExecuteOnOneRow(const BoundStatement& statement);

  CCommonDatabase& connection_;
  const Table& table_;
  std::string tableName_;
  std::string defaultSql_;
  std::string tableList_;
  std::string sort_;
  OpenOptions options_ = OpenOptions::kUpdatable;
  OpenType type_ = OpenType::kSnapshot;
  bool prepared_ = false;

  std::vector<ExtraColumn> extraColumns_;
  std::optional<std::string> extraValues_;
  std::vector<std::string> names_;  ///< Bracketed; the fixed columns, then the additional ones.
  std::vector<odbc::SqlType> types_;
  std::string selectList_;

  bool open_ = false;
  std::vector<odbc::Value> rows_;  ///< Row after row.
  std::size_t rowStart_ = 0;       ///< Where the current row begins in rows_.
  bool onRow_ = false;
};

}  // namespace kiv
