#pragma once

#include <optional>
#include <string_view>

#include "CMN_FILE/db/db_access_sql.h"
#include "CMN_FILE/posting/failure.h"

namespace kiv {

/// One use of a record set under the writer's exclusive lock, closed however the use ends.
template <typename Set>
class TableUse {
 public:
  explicit TableUse(Set& set, OpenType type = OpenType::kSnapshot) : set_(set) {
    set_.Prepare(OpenOptions::kUpdatable, type, LockHint::kTabLockX);
  }
  TableUse(const TableUse&) = delete;
  TableUse& operator=(const TableUse&) = delete;
  ~TableUse() { set_.CloseTable(); }

  Set* operator->() const { return &set_; }

 private:
  Set& set_;
};

template <typename Set>
typename Set::Record ReadFirstRow(Set& set, CDbErrorInfo& dbError, const ErrorSite& site) {
  const TableUse table(set);
  Check(table->OpenAll(&dbError), site);
  return table->GetRecordStruct();
}

template <typename Set>
typename Set::Record ReadRowByKey(Set& set, const typename Set::Record& key, int keyKind,
                                  CDbErrorInfo& dbError, const ErrorSite& site) {
  const TableUse table(set);
  Check(table->OpenByKey(key, keyKind, &dbError), site);
  return table->GetRecordStruct();
}

/// The lines that a write reports when its open fails, and when the write itself does.
struct WriteLines {
  int open;
  int write;
};

template <typename Set>
void InsertOneRow(Set& set, const typename Set::Record& row,
                  std::optional<std::string_view> extraValues, CDbErrorInfo& dbError,
                  std::string_view dataName, WriteLines lines) {
  const TableUse table(set);
  Check(table->OpenInsertOnly(&dbError), WriterSite(lines.open, dataName, Operation::kInsert));
  table->SetRecordStruct(row, extraValues);
  Check(table->InsertRow(&dbError), WriterSite(lines.write, dataName, Operation::kInsert));
}

}  // namespace kiv
