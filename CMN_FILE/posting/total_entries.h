#pragma once

#include <algorithm>
#include <vector>

#include "CMN_FILE/posting/side.h"

namespace kiv {

struct Amounts {
  bool operator==(const Amounts&) const = default;
  Amounts& operator+=(const Amounts& other) {
    return *this = {net + other.net, gross + other.gross};
  }
  Amounts Times(double sign) const { return {sign * net, sign * gross}; }
  double Tax() const { return gross - net; }

  double net = 0;
  double gross = 0;
};

/// What one voucher brings to one row of a total table.
template <typename TotalKey>
struct TotalEntry {
  bool IsZero() const { return amounts.debit == Amounts() && amounts.credit == Amounts(); }

  TotalKey key;
  BySide<Amounts> amounts;
};

/// In the order of first use, which is the order in which the rows are written.
template <typename TotalKey>
using TotalEntries = std::vector<TotalEntry<TotalKey>>;

template <typename TotalKey>
void AddEntry(TotalEntries<TotalKey>& entries, const TotalKey& key, Side side,
              const Amounts& amounts) {
  auto entry = std::ranges::find(entries, key, &TotalEntry<TotalKey>::key);
  if (entry == entries.end()) entry = entries.insert(entry, {key, {}});
  entry->amounts[side] += amounts;
}

}  // namespace kiv
