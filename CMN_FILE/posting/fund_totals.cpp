#include "CMN_FILE/posting/fund_totals.h"

#include "CMN_FILE/posting/line_groups.h"
#include "CMN_FILE/posting/tax_lines.h"

namespace kiv {
namespace {

/// For funds that cannot be told apart: other receipts (debit funds) and other payments.
constexpr BySide<std::uint8_t> kOtherFundKind{8, 20};

/// One side of a group. A side with a fund kind is classified; one without is funds.
struct GroupSide {
  int count = 0;
  bool holdsFunds = false;
  Amounts funds;
  const WorkLine* lastClassified = nullptr;
};

GroupSide Survey(const DenLineGroup& group, const WorkLines& lines, Side side) {
  GroupSide found;
  for (const WorkLine& line : LinesOf(group, lines)) {
    if (found.count == group.sideCount[side]) break;
    const auto columns = SideOf(line, side);
    if (columns.IsSundry()) continue;
    ++found.count;
    if (columns.tiSKbn != 0) {
      found.lastClassified = &line;
    } else {
      found.holdsFunds = true;
      found.funds += {columns.dcKinNk, columns.dcKinKm};
    }
  }
  return found;
}

/// Against a single funds side, every classified side moved its own amount.
void BookClassifiedSides(std::span<const WorkLine> lines, const WriteSettings& settings,
                         TotalEntries<Sgm02Key>& entries) {
  for (const WorkLine& line : lines) {
    for (const Side side : kSides) {
      const auto columns = SideOf(line, side);
      if (columns.tiSKbn == 0) continue;
      AddEntry(entries, {columns.sBncd, columns.tiSKbn}, side,
               Amounts{columns.dcKinNk, columns.dcKinKm}.Times(columns.account.fundSign));
      if (const TaxAccount* tax = SeparateTaxAccount(columns, settings)) {
        const AccountTraits traits = TraitsOf(tax->account, side);
        AddEntry(entries, {columns.sBncd, traits.fundKind}, side,
                 {traits.fundSign * columns.dcSzKin, 0});
      }
    }
  }
}

/// Among several sides, only the sum of the funds is known.
void BookFunds(const BySide<GroupSide>& sides, Side fundsSide, TotalEntries<Sgm02Key>& entries) {
  const Side side = Opposite(fundsSide);
  if (!sides[fundsSide].holdsFunds || sides[side].lastClassified == nullptr) return;
  const auto columns = SideOf(*sides[side].lastClassified, side);
  const Amounts& funds = sides[fundsSide].funds;
  if (sides[side].count == 1) {
    AddEntry(entries, {columns.sBncd, columns.tiSKbn}, side, funds.Times(columns.account.fundSign));
  } else {
    AddEntry(entries, {columns.sBncd, kOtherFundKind[fundsSide]}, side, funds);
  }
}

}  // namespace

TotalEntries<Sgm02Key> CollectSgm02(const WorkLines& lines, const WriteSettings& settings) {
  TotalEntries<Sgm02Key> entries;
  for (const DenLineGroup& group : BuildBalancedGroups(lines)) {
    const BySide<GroupSide> sides{Survey(group, lines, Side::kDebit),
                                  Survey(group, lines, Side::kCredit)};
    const auto isSingleFunds = [&](Side side) {
      return sides[side].count == 1 && sides[side].holdsFunds;
    };
    if (std::ranges::any_of(kSides, isSingleFunds)) {
      BookClassifiedSides(LinesOf(group, lines), settings, entries);
    } else {
      for (const Side side : kSides) BookFunds(sides, side, entries);
    }
  }
  return entries;
}

}  // namespace kiv
