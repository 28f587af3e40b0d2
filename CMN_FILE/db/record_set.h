#pragma once

#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include "CMN_FILE/db/db_access_sql.h"

namespace kiv {

/// The record class of a table: CDbAccessSQL with the table's record struct.
template <typename RecordStruct, const Table& kDefinition>
class RecordSet : public CDbAccessSQL {
  static_assert(std::is_trivially_copyable_v<RecordStruct>);
  static_assert(kDefinition.HasColumnsOf(kDefinition.keys));

 public:
  using Record = RecordStruct;
  static constexpr const Table& kTable = kDefinition;

  explicit RecordSet(CCommonDatabase& connection) : CDbAccessSQL(connection, kDefinition) {}

  /// Opens the rows that agree with `key` in the columns of that key kind.
  DbStatus OpenByKey(const Record& key, int keyKind, CDbErrorInfo* dbError) {
    return OpenByKeyBytes(BytesOf(key), keyKind, dbError);
  }

  /// The current row, or an empty record when there is none.
  Record GetRecordStruct() const {
    Record record{};
    CopyFieldsToStruct({reinterpret_cast<char*>(&record), sizeof record});
    return record;
  }

  /// Sets what the next InsertRow or UpdateRow writes, with or without a value block.
  void SetRecordStruct(const Record& record, std::optional<std::string_view> extraValues = {}) {
    record_ = record;
    SetColumnValues(extraValues);
  }

  /// A record as KeyFilter takes it.
  static std::string_view BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
  }

 private:
  std::string_view RecordBytes() const override { return BytesOf(record_); }

  Record record_{};
};

/// Copies into `to` the member of every column that its table has by name in the table of `from`.
template <typename FromSet, typename ToSet>
void CopySharedColumns(const typename FromSet::Record& from, typename ToSet::Record& to) {
  static_assert(SharedColumnsAgree<FromSet::kTable, ToSet::kTable>());
  static constexpr auto kShared = SharedColumns<FromSet::kTable, ToSet::kTable>();
  for (const SharedColumn& column : kShared) {
    std::memcpy(reinterpret_cast<char*>(&to) + column.toOffset,
                reinterpret_cast<const char*>(&from) + column.fromOffset, column.width);
  }
}

}  // namespace kiv
