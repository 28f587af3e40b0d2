#pragma once

#include <vector>

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// A record set whose every open locks its whole table until the transaction ends.
template <typename Set>
class Locking : public Set {
 public:
  explicit Locking(CCommonDatabase& connection) : Set(connection) {
    Set::Prepare(OpenOptions::kUpdatable, OpenType::kSnapshot, LockHint::kTabLockX);
  }
};

/// Whether an open succeeded, with or without rows.
inline bool IsOpened(DbStatus status) {
  return status == DbStatus::kOk || status == DbStatus::kNoRow;
}

/// Appends the current row and all after it; kOk when the end was reached.
template <typename Set>
DbStatus ReadRemainingRows(Set& set, std::vector<typename Set::Record>& rows,
                           CDbErrorInfo* dbError) {
  DbStatus status = DbStatus::kOk;
  for (; status == DbStatus::kOk; status = set.MoveNextRow(dbError)) {
    rows.push_back(set.GetRecordStruct());
  }
  return status == DbStatus::kEndOfRows ? DbStatus::kOk : status;
}

}  // namespace kiv
