#pragma once

#include <exception>
#include <utility>

#include "CMN_FILE/app/db_error_info.h"
#include "CMN_FILE/app/error_info.h"

// A step of the engine that fails throws, so that no failure can be overlooked and no voucher can
// commit after one. CDenWork catches the failure and puts it into its error record.
namespace kiv {

inline constexpr char kPrepareSource[] = "CMN_FILE\\_4RDNPRE";
inline constexpr char kWriterSource[] = "CMN_FILE\\_4RDNWRT";
inline constexpr char kNumberSource[] = "CMN_FILE\\_4RDNDNO";

/// The engine's own error codes. Any other code is a DbStatus or a ResultCode.
enum class PostingError {
  kOutOfMemory = -1,
  kUnexpected = -2,
  kMasterChanged = -3,
  kAlreadyAuthorised = -22,
  kLockedByAuthorisation = -23,
  kGoneBeforeAuthorising = -24,
  kGoneBeforeWithdrawing = -25,
  kGone = -44,
  kGoneBeforeRemoving = -444,
  kLockedByAuthorisationShown = 10018,  ///< What ShowError turns kLockedByAuthorisation into.
};

struct PostingFailure : std::exception {
  explicit PostingFailure(CErrorInfo info) : error(std::move(info)) {}

  CErrorInfo error;
};

template <typename Code>
[[noreturn]] void Fail(Code code, const ErrorSite& site) {
  CErrorInfo error;
  error.SetError(code, site);
  throw PostingFailure(std::move(error));
}

inline void Check(DbStatus status, const ErrorSite& site) {
  if (status != DbStatus::kOk) Fail(status, site);
}

/// For the steps that report through an error record.
inline void Check(const CErrorInfo& error) {
  if (error.HasError()) throw PostingFailure(error);
}

constexpr ErrorSite WriterSite(int line, std::string_view dataName = {},
                               Operation operation = Operation::kOpen) {
  return {kWriterSource, line, dataName, operation};
}

}  // namespace kiv
