/*
 * Keeps the voucher number counters of rinfsf5 in a map, under one packed 32-bit key per series.
 * Load fills the map, the getters and setters work on it by NumberSeries, and WriteEntry carries
 * an entry on to its row. Lookups go through MakeKey, so callers may pass a period even for a
 * series that does not run per month.
 */
#include "CMN_FILE/posting/den_no_cache.h"

#include <array>
#include <bit>

#include "CMN_FILE/posting/den_write_request.h"
#include "CMN_FILE/posting/table_use.h"
#include "CMN_FILE/text/format.h"
#include "CMN_FILE/text/numbers.h"

namespace kiv {
namespace {

constexpr ErrorSite kLoadSite{kNumberSource, 366, "rinfsf5", Operation::kOpen};
constexpr ErrorSite kLoadNextSite{kNumberSource, 366, "rinfsf5", Operation::kNextRow};
constexpr ErrorSite kOpenSite{kNumberSource, 483, "rinfsf5", Operation::kOpen};
constexpr ErrorSite kUpdateSite{kNumberSource, 494, "rinfsf5", Operation::kUpdate};

constexpr std::array<std::uint8_t, 2> kUsageKindsWithOwnNumbers{1, 4};

// Clears the period unless the series runs per month, so {1, 0, 5} and {1, 0, 7} share one key.
// The bit_cast compiles only while NumberSeries is exactly four bytes.
std::uint32_t MakeKey(NumberSeries series) {
  if (series.tiIsDnBn != kSeriesPerMonth) series = {series.tiIsDnBn, series.tiDnYt, 0, {}};
  return std::bit_cast<std::uint32_t>(series);
}

NumberSeries SeriesOf(const DenNoEntry& entry) {
  return {entry.tiIsDnBn, entry.tiDnYt, entry.tiMonth, entry.tiMonthKbn};
}

}  // namespace

std::uint8_t SeriesVoucherType(std::uint8_t tiIsNo, std::uint8_t tiIsYt) {
  return tiIsNo != 0 && std::ranges::count(kUsageKindsWithOwnNumbers, tiIsYt) != 0 ? tiIsYt : 0;
}

// Wraps around: 999999 is followed by 1, and so is 0.
int NextVoucherNumber(int last) { return last >= kLastVoucherNumber ? 1 : last + 1; }

FixedText<6> FormatVoucherNumber(int number) {
  return FixedText<6>(FormatIntN(number, FixedText<6>::kWidth));
}

int ParseVoucherNumber(const FixedText<6>& text) { return static_cast<int>(ParseInt(text.view())); }

bool CDenNoCache::Load(CCommonDatabase& connection, OpenOptions options, OpenType type,
                       LockHint hint) {
  entries_.clear();
  error_.Clear();
  CBInfsf5 counters(connection);
  counters.Prepare(options, type, hint);
  DbStatus status = counters.OpenWhere({}, "tiIsDnBn , tiDnYt , tiMonth , tiMonthKbn", &dbError_);
  for (; status == DbStatus::kOk; status = counters.MoveNextRow(&dbError_)) {
    const DenNoEntry entry = counters.GetRecordStruct();
    entries_.insert_or_assign(MakeKey(SeriesOf(entry)), entry);
  }
  if (status == DbStatus::kEndOfRows) return true;
  // No entries yet means that the open failed or found nothing; otherwise a later row failed, and
  // the rows read before it stay cached.
  error_.SetError(status, entries_.empty() ? kLoadSite : kLoadNextSite);
  return false;
}

std::optional<DenNoEntry> CDenNoCache::Find(const NumberSeries& series) const {
  const auto found = entries_.find(MakeKey(series));
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

int CDenNoCache::GetNumber(const NumberSeries& series) const {
  const std::optional<DenNoEntry> entry = Find(series);
  return entry ? ParseVoucherNumber(entry->sDno) : kNotCached;
}

bool CDenNoCache::UpdateEntry(const DenNoEntry& entry) {
  const auto found = entries_.find(MakeKey(SeriesOf(entry)));
  if (found == entries_.end()) return false;
  found->second = entry;
  return true;
}

bool CDenNoCache::SetNumber(int number, const NumberSeries& series) {
  std::optional<DenNoEntry> entry = Find(series);
  if (!entry) return false;
  entry->sDno = FormatVoucherNumber(number);
  return UpdateEntry(*entry);
}

// Going back from 1 gives 999999. An uncached series also arrives at 999999, from -1, but
// SetNumber then finds no entry and answers false.
bool CDenNoCache::DecrementNumber(const NumberSeries& series) {
  const int previous = GetNumber(series) - 1;
  return SetNumber(previous > 0 ? previous : kLastVoucherNumber, series);
}

void CDenNoCache::WriteEntry(const DenNoEntry& entry, CBInfsf5& counters, CDbErrorInfo& dbError) {
  // Replaces only an entry that is already cached; the row is written either way.
  UpdateEntry(entry);
  const TableUse table(counters);
  // The period is matched as the entry carries it, not cleared as in MakeKey, so the entry must
  // hold the values of its stored row.
  const DbStatus status = table->OpenWhere(
      Format(" ( tiIsDnBn = %d ) AND  ( tiDnYt = %d ) AND  ( tiMonth = %d ) AND  "
             " ( tiMonthKbn = %d ) ",
             entry.tiIsDnBn, entry.tiDnYt, entry.tiMonth, static_cast<int>(entry.tiMonthKbn)),
      {}, &dbError);
  // A missing row is reported by the update that it makes fail.
  if (status != DbStatus::kNoRow) Check(status, kOpenSite);
  table->SetRecordStruct(entry);
  Check(table->UpdateRow(&dbError), kUpdateSite);
}

}  // namespace kiv
