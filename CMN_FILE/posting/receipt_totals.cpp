/*
 * Reduces the work lines to receipt amounts per job site and class. CollectLine takes one line at
 * a time; the two sides count with opposite signs, and amounts merge or cancel within a block,
 * which is a run of lines with equal tiBlno. A block's entries join the result when its run ends,
 * so amounts of different blocks never meet. Entries cancelled to zero stay in the result, and the
 * caller has to skip them.
 */
#include "CMN_FILE/posting/receipt_totals.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "CMN_FILE/text/numbers.h"

namespace kiv {
namespace {

constexpr int kAdvancesTotalAccount = 25;
constexpr BySide<double> kReceiptSign{-1, 1};

std::optional<ReceiptClass> ClassifyZan040Account(const FixedText<10>& account,
                                                  const FixedText<6>& sKeicd,
                                                  const WriteSettings& settings) {
  const std::int64_t code = ParseInt(account.view());
  // The first match wins, so the receivable account stays kReceivable even if it is also listed.
  // Codes are compared as numbers here, whereas the list below is searched for the code as stored.
  if (code == ParseInt(settings.header.sMisyuSncd.view())) return ReceiptClass::kReceivable;
  if (ParseInt(sKeicd.view()) == kAdvancesTotalAccount) return ReceiptClass::kAdvance;
  if (code == ParseInt(settings.header.sUSncd.view())) return ReceiptClass::kTax;
  if (std::ranges::count(settings.receiptAccounts, account) != 0) {
    return ReceiptClass::kListedAccount;
  }
  return std::nullopt;
}

/// Cancels as much as it can against the job site's first amount of the other sign.
void NetOff(Zan040Entry& added, std::vector<Zan040Entry>& block) {
  const auto opposite = std::ranges::find_if(block, [&](const Zan040Entry& entry) {
    return entry.amount * added.amount < 0 && entry.sGnNcd == added.sGnNcd;
  });
  if (opposite == block.end()) return;
  // With 500 in the block, adding -700 leaves 0 there and -200 still to add; adding -300 leaves
  // 200 there and 0 to add.
  const bool exceeds = std::abs(added.amount) > std::abs(opposite->amount);
  const double rest = added.amount + opposite->amount;
  added.amount = exceeds ? rest : 0;
  opposite->amount = exceeds ? 0 : rest;
}

void AddZan040Entry(Zan040Entry added, std::vector<Zan040Entry>& block) {
  for (Zan040Entry& entry : block) {
    if (entry.sGnNcd != added.sGnNcd) continue;
    // An entry cancelled to zero is not refilled: the amount goes on, and may end as a new entry
    // with its own department and work type.
    if (entry.receiptClass == added.receiptClass && !entry.IsZero()) {
      entry.amount += added.amount;
      return;
    }
    NetOff(added, block);
  }
  block.push_back(added);
}

void CollectLine(const WorkLine& line, const WriteSettings& settings,
                 std::vector<Zan040Entry>& block) {
  if (line.row.sGnNcd == settings.commonSite) return;
  for (const Side side : kSides) {
    const auto columns = SideOf(line, side);
    const auto add = [&](ReceiptClass receiptClass, double amount) {
      AddZan040Entry({line.row.sGnNcd, columns.sBncd, line.row.sKnNcd, receiptClass,
                      kReceiptSign[side] * amount},
                     block);
    };
    const auto found = ClassifyZan040Account(columns.sSncd, columns.account.sKeicd, settings);
    if (!found) continue;
    add(*found, columns.dcKinNk);
    if (columns.Tax() != 0) add(ReceiptClass::kTax, columns.Tax());
  }
}

}  // namespace

std::vector<Zan040Entry> CollectZan040(const WorkLines& lines, const WriteSettings& settings) {
  std::vector<Zan040Entry> entries;
  std::vector<Zan040Entry> block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    CollectLine(lines[i], settings, block);
    // Testing for the last line first keeps lines[i + 1] in range.
    if (i + 1 == lines.size() || lines[i + 1].row.tiBlno != lines[i].row.tiBlno) {
      entries.insert(entries.end(), block.begin(), block.end());
      block.clear();
    }
  }
  return entries;
}

}  // namespace kiv
