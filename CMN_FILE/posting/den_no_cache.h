#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "CMN_FILE/app/error_info.h"
#include "CMN_FILE/records/infsf5.h"

namespace kiv {

inline constexpr int kLastVoucherNumber = 999999;

/// A series of voucher numbers. The period counts only for a series per month.
struct NumberSeries {
  std::uint8_t tiIsDnBn;
  std::uint8_t tiDnYt;
  std::uint8_t tiMonth;
  PeriodKind tiMonthKbn;
};

using DenNoEntry = Infsf5Record;

/// The `tiDnYt` of a voucher: its usage kind where that has numbers of its own, otherwise 0.
std::uint8_t SeriesVoucherType(std::uint8_t tiIsNo, std::uint8_t tiIsYt);

int NextVoucherNumber(int last);
FixedText<6> FormatVoucherNumber(int number);
int ParseVoucherNumber(const FixedText<6>& text);

/// The counters of rinfsf5 in memory. Only WriteEntry changes the table.
class CDenNoCache {
 public:
  static constexpr int kNotCached = -1;

  /// Replaces the content. False, with the reason in Error(), also for an empty table.
  bool Load(CCommonDatabase& connection, OpenOptions options, OpenType type, LockHint hint);
  const CErrorInfo& Error() const { return error_; }
  CDbErrorInfo& DbError() { return dbError_; }

  std::optional<DenNoEntry> Find(const NumberSeries& series) const;
  /// The last number used, or kNotCached.
  int GetNumber(const NumberSeries& series) const;

  // False when the series is not cached.
  bool UpdateEntry(const DenNoEntry& entry);
  bool SetNumber(int number, const NumberSeries& series);
  bool DecrementNumber(const NumberSeries& series);

  /// Stores the entry here and in its row, under the writer's lock. Throws PostingFailure.
  void WriteEntry(const DenNoEntry& entry, CBInfsf5& counters, CDbErrorInfo& dbError);

 private:
  CErrorInfo error_;
  CDbErrorInfo dbError_;
  std::unordered_map<std::uint32_t, DenNoEntry> entries_;
};

}  // namespace kiv
