/*
 * Cuts a voucher into groups of lines whose debit and credit gross amounts balance, then marks
 * each line with what follows from its group. The same splitting serves image lines and work
 * lines, through the overloads of HasSide and Gross. The later steps take a group and the lines it
 * was built from, and rely on its line range and side counts. ProcessGroupSides only clears fund
 * kinds, so these must be set before it runs.
 */
#include "CMN_FILE/posting/line_groups.h"

#include <algorithm>
#include <optional>

#include "CMN_FILE/posting/failure.h"

namespace kiv {
namespace {

constexpr ErrorSite kTooManyLinesSite{kPrepareSource, 3950};

/// The values of `tiIsSyoku`.
enum class GroupForm : std::uint8_t { kCompound = 0, kCompoundWithFunds = 1, kSimple = 2 };

bool IsInUse(const DenImageLine& line) {
  return line.sides.debit.IsPresent() || line.sides.credit.IsPresent() || !line.sGnUcd1.empty() ||
         !line.sKnUcd.empty() || !line.sLnUcd.empty() || !line.sTk.empty() || line.tiIsFsn != 0;
}

bool HasSide(const DenImageLine& line, Side side) { return line.sides[side].IsPresent(); }
bool HasSide(const WorkLine& line, Side side) { return !SideOf(line, side).IsSundry(); }
double Gross(const DenImageLine& line, Side side) { return line.sides[side].Gross(); }
double Gross(const WorkLine& line, Side side) { return SideOf(line, side).dcKinKm; }

// Adds up whole lines until both totals agree. A debit of 100 followed by credits of 60 and 40
// balances after the third line, with side counts 1 and 2. A line without amounts balances at
// once, as 0 equals 0, and yields a run with no amounts, which SplitIntoGroups may have to merge.
template <typename Line>
std::optional<DenLineGroup> FindBalancePoint(std::span<const Line> lines, std::size_t firstLine) {
  DenLineGroup group{firstLine, firstLine, {}};
  BySide<double> totals;
  for (const Line& line : lines.subspan(firstLine)) {
    ++group.endLine;
    for (const Side side : kSides) {
      totals[side] += Gross(line, side);
      if (HasSide(line, side)) ++group.sideCount[side];
    }
    if (totals.debit == totals.credit) return group;
  }
  return std::nullopt;
}

bool HasBothSides(const DenLineGroup& group) {
  return group.sideCount.debit != 0 && group.sideCount.credit != 0;
}

template <typename Line>
std::vector<DenLineGroup> SplitIntoGroups(std::span<const Line> lines) {
  std::vector<DenLineGroup> groups;
  for (std::size_t next = 0; next < lines.size(); next = groups.back().endLine) {
    const std::optional<DenLineGroup> group = FindBalancePoint(lines, next);
    // Groups already found are dropped as well. The zero counts keep the lines from being marked
    // simple, and make CollectSgm02 book nothing for the voucher.
    if (!group) return {DenLineGroup{0, lines.size(), {}}};
    if (groups.empty() || (HasBothSides(groups.back()) && HasBothSides(*group))) {
      groups.push_back(*group);
    } else {
      groups.back().endLine = group->endLine;
      for (const Side side : kSides) groups.back().sideCount[side] += group->sideCount[side];
    }
  }
  return groups;
}

void CopyCounterAccount(Side side, WorkLine& target, const WorkLine& source) {
  // These are views onto the row, so assigning to their members changes `target`. The amounts and
  // `tiSKbn` of the sundry side are left as they are.
  const auto to = SideOf(target, side);
  const auto from = SideOf(source, side);
  to.sSncd = from.sSncd;
  to.sHncd = from.sHncd;
  to.sBncd = from.sBncd;
  to.tiZei = from.tiZei;
  to.tiZKbn = from.tiZKbn;
  to.tiJKbn = from.tiJKbn;
}

void ProcessGroupAmounts(const DenLineGroup& group, WorkLines& lines, GroupForm compoundForm) {
  const auto hasTax = [](const WorkLine& line) {
    return SideOf(line, Side::kDebit).Tax() != 0 || SideOf(line, Side::kCredit).Tax() != 0;
  };
  // One debit against one credit is simple only while neither carries tax; a tax amount on either
  // side makes the group compound.
  const bool simple = group.sideCount.debit == 1 && group.sideCount.credit == 1 &&
                      std::ranges::none_of(LinesOf(group, lines), hasTax);
  for (WorkLine& line : LinesOf(group, lines)) {
    line.row.tiIsSyoku = static_cast<std::uint8_t>(simple ? GroupForm::kSimple : compoundForm);
  }
}

}  // namespace

std::size_t CountUsedLines(const DenImage& image) {
  std::size_t count = image.lines.size();
  if (count > DenImage::kMostLines) Fail(PostingError::kUnexpected, kTooManyLinesSite);
  while (count > 0 && !IsInUse(image.lines[count - 1])) --count;
  return count;
}

std::vector<DenLineGroup> BuildBalancedGroups(std::span<const DenImageLine> lines) {
  return SplitIntoGroups(lines);
}

std::vector<DenLineGroup> BuildBalancedGroups(std::span<const WorkLine> lines) {
  return SplitIntoGroups(lines);
}

void NumberGroupLines(const DenLineGroup& group, WorkLines& lines) {
  for (WorkLine& line : LinesOf(group, lines)) {
    // Every line carries the 1-based number of its group's first line: a group starting at index 3
    // gives 4 throughout.
    line.row.tiBlno = static_cast<std::uint8_t>(group.firstLine + 1);
    line.row.tiKrBl = static_cast<std::uint8_t>(group.sideCount.debit);
    line.row.tiKsBl = static_cast<std::uint8_t>(group.sideCount.credit);
  }
}

void FillCounterAccounts(const DenLineGroup& group, WorkLines& lines) {
  const std::span<WorkLine> members = LinesOf(group, lines);
  for (const Side side : kSides) {
    auto source =
        std::ranges::find_if(members, [&](const WorkLine& line) { return HasSide(line, side); });
    // The whole group lacks this side, so there is nothing to copy.
    if (source == members.end()) continue;
    for (auto line = members.begin(); line != members.end(); ++line) {
      if (HasSide(*line, side)) {
        source = line;
      } else {
        CopyCounterAccount(side, *line, *source);
      }
    }
  }
}

void ProcessGroupSides(const DenLineGroup& group, WorkLines& lines) {
  bool hasFunds = false;
  bool hasOthers = false;
  for (const WorkLine& line : LinesOf(group, lines)) {
    for (const Side side : kSides) {
      if (HasSide(line, side)) (line.accounts[side].isFunds ? hasFunds : hasOthers) = true;
    }
  }
  // This needs the whole group surveyed before any kind is cleared. A transfer between two funds
  // accounts, or a group without funds, moves none and loses all its kinds.
  const bool movesFunds = hasFunds && hasOthers;
  for (WorkLine& line : LinesOf(group, lines)) {
    for (const Side side : kSides) {
      // In a mixed group the funds side loses its kind and the other side keeps it; CollectSgm02
      // later tells the two apart by exactly that.
      if (!movesFunds || line.accounts[side].isFunds) SideOf(line, side).tiSKbn = 0;
    }
  }
  ProcessGroupAmounts(group, lines,
                      movesFunds ? GroupForm::kCompoundWithFunds : GroupForm::kCompound);
}

}  // namespace kiv
