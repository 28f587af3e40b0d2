#pragma once

#include <optional>

#include "CMN_FILE/app/common_database.h"
#include "CMN_FILE/app/db_error_info.h"
#include "CMN_FILE/app/error_info.h"

namespace kiv {

inline constexpr char kReaderSource[] = "CMN_FILE\\_4LBLDAR";

/// Where a master reader or counter works, and what it does with a failure.
struct ReadContext {
  CCommonDatabase& connection;
  CDbErrorInfo* dbError = nullptr;  ///< Null: the reader uses one of its own.
  CErrorInfo* error = nullptr;      ///< Likewise.
  bool show = false;                ///< Shows both records at once.
  bool reportNotFound = false;      ///< The keyed readers treat a missing row as a failure.
};

/// The error records of one read: the caller's where it gave them, otherwise its own.
class ReadReport {
 public:
  explicit ReadReport(const ReadContext& context) : context_(context) {}

  CDbErrorInfo* DbError() { return context_.dbError != nullptr ? context_.dbError : &ownDbError_; }

  /// Records the status when the read has an error site, and shows it when the caller wants that.
  void Fail(DbStatus status, const std::optional<ErrorSite>& site) {
    CErrorInfo ownError;
    CErrorInfo& error = context_.error != nullptr && site ? *context_.error : ownError;
    if (site) error.SetError(status, *site);
    if (!context_.show) return;
    DbError()->Show();
    error.ShowError();
  }

 private:
  const ReadContext& context_;
  CDbErrorInfo ownDbError_;
};

}  // namespace kiv
