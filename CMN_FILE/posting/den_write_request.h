#pragma once

#include <cstdint>

#include "CMN_FILE/text/fixed_text.h"

namespace kiv {

enum class WriteMode { kOpen = 1, kWrite = 2, kClose = 3 };

enum class Destination {
  kJournal = 0,                ///< rdskf01
  kAwaitingAuthorisation = 1,  ///< rdskf0k
  kSecondaryJournal = 2,       ///< rdskf0j
};

constexpr bool IsKnown(Destination destination) {
  return destination >= Destination::kJournal && destination <= Destination::kSecondaryJournal;
}

enum class VoucherKind {
  kNew = 0,
  kDelete = 1,
  kChange = 2,
  kAuthorise = 3,
  kWithdrawAuthorisation = 4,
  kReversal = 5,
  kAuthoriseAndPost = 6,
};

enum class CopyOption {
  kNone = 0,
  kAlsoSecondary = 1,  ///< A new voucher is written a second time, into rdskf0j.
  kOnlySecondary = 2,  ///< Any voucher is written only into rdskf0j, as a new one.
};

/// The values of `tiIsDnBn`.
inline constexpr std::uint8_t kSeriesPerMonth = 0;
inline constexpr std::uint8_t kNoSeries = 2;

/// The caller that supplies its own stamps and may change authorised vouchers.
inline constexpr int kPrivilegedCaller = 5001;

/// What a caller asks of the voucher writer.
struct DenWriteRequest {
  bool IsPrivileged() const { return callerId == kPrivilegedCaller; }
  /// The voucher leaves rdskf0k for the journal, whatever the destination says.
  bool MovesIntoJournal() const {
    return kind == VoucherKind::kAuthoriseAndPost ||
           (kind == VoucherKind::kChange && IsPrivileged());
  }

  int callerId = 0;
  std::uint8_t tiIsKoBcd = 0;  ///< Goes into `tiKoBcd` of every row.
  Destination destination = Destination::kJournal;
  VoucherKind kind = VoucherKind::kNew;
  CopyOption copyOption = CopyOption::kNone;
  std::uint8_t tiIsNo = 0;    ///< Not 0: voucher numbers run per voucher type.
  std::uint8_t tiIsDnBn = 0;  ///< Number series: 0 per month, 1 one for the year, 2 none.
  std::uint8_t tiIsSsBn = 0;  ///< Not 0: the writer assigns the voucher numbers.
  FixedText<36> userName;
  bool intoLogTable = false;  ///< The journal is rlog01d instead of rdskf01.
};

}  // namespace kiv
