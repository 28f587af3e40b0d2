#include "CMN_FILE/records/dskf.h"

namespace kiv {
namespace {

/// The given columns, then those that order the lines of a ledger.
template <typename... Names>
constexpr Key LedgerKey(int kind, Names... leading) {
  return {kind, KeyStyle::kRenumbered, {leading..., "tiKsn", "sDate", "sDno", "sSatno", "sDgyo"}};
}

constexpr Key LatestChangeKey(int kind) {
  return {kind, KeyStyle::kRenumbered, {"sEdate", "sDno", "sSatno", "sDgyo"}};
}

constexpr Key kRowKey{kKeyRowSerial, KeyStyle::kRenumbered, {"sAtno"}};
constexpr Key kLineKey{1, KeyStyle::kRenumbered, {"sSatno", "sDgyo"}};

constexpr std::array kJournalKeys{
    kRowKey,
    kLineKey,
    LedgerKey(2),
    LedgerKey(3, "sKrSncd"),
    LedgerKey(4, "sKsSncd"),
    LedgerKey(5, "sKrSncd", "sKrHncd"),
    LedgerKey(6, "sKsSncd", "sKsHncd"),
    LedgerKey(7, "sKrBncd", "sKrSncd"),
    LedgerKey(8, "sKsBncd", "sKsSncd"),
    LedgerKey(9, "sKrBncd", "sKrSncd", "sKrHncd"),
    LedgerKey(10, "sKsBncd", "sKsSncd", "sKsHncd"),
    LedgerKey(11, "sGnNcd", "sKnNcd", "sLnNcd"),
    LedgerKey(12, "sLnNcd", "sGnNcd", "sKnNcd"),
    LedgerKey(13, "sGnNcd", "sKnNcd", "sLnNcd", "sKrSncd"),
    LedgerKey(14, "sGnNcd", "sKnNcd", "sLnNcd", "sKsSncd"),
    LedgerKey(15, "sGnNcd", "sKnNcd", "sLnNcd", "sKrSncd", "sKrHncd"),
    LedgerKey(16, "sGnNcd", "sKnNcd", "sLnNcd", "sKsSncd", "sKsHncd"),
    LedgerKey(18, "sGnNcd"),
    LedgerKey(19, "sLnNcd"),
    LedgerKey(20, "sLnNcd", "sGnNcd"),
    LedgerKey(21, "sLnNcd", "sKnNcd"),
    LatestChangeKey(22),
};
constexpr std::array kAwaitingKeys{kRowKey, kLineKey, LedgerKey(2), LatestChangeKey(3)};
constexpr std::array kSecondaryKeys{kRowKey, kLineKey,
                                    Key{2, KeyStyle::kRenumbered, {FreeText("sRcd"), "sDgyo"}}};

static_assert(kDskfTable.HasColumnsOf(kJournalKeys) && kDskfTable.HasColumnsOf(kAwaitingKeys) &&
              kDskfTable.HasColumnsOf(kSecondaryKeys));

}  // namespace

std::span<const Key> CBDskf::Keys() const {
  if (TableName() == "rdskf01" || TableName() == "rlog01d") return kJournalKeys;
  if (TableName() == "rdskf0k") return kAwaitingKeys;
  if (TableName() == "rdskf0j") return kSecondaryKeys;
  return {};
}

}  // namespace kiv
