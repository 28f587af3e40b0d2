#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CMN_FILE/posting/line_groups.h"
#include "CMN_FILE/text/format.h"

namespace kiv::test {
namespace {

/// A line by the amounts of its sides; a side without an amount is not there.
struct AmountLine {
  std::optional<double> debit;
  std::optional<double> credit;
  double debitTaxOnTop = 0;
};

/// "first-end debits/credits" of each group.
std::string GroupsOf(const std::vector<AmountLine>& amounts) {
  std::vector<DenImageLine> lines(amounts.size());
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    const auto fill = [](const std::optional<double>& amount, DenImageSide& side) {
      if (!amount) return;
      side.sKmUcd = "  1110";
      side.dcKin = *amount;
    };
    fill(amounts[i].debit, lines[i].sides.debit);
    fill(amounts[i].credit, lines[i].sides.credit);
    lines[i].sides.debit.dcZei = amounts[i].debitTaxOnTop;
    lines[i].sides.debit.tiZei = TaxCalculation::kOnTop;
  }
  std::string groups;
  for (const DenLineGroup& group : BuildBalancedGroups(lines)) {
    groups += Format(" %zu-%zu %d/%d", group.firstLine, group.endLine, group.sideCount.debit,
                     group.sideCount.credit);
  }
  return groups.empty() ? groups : groups.substr(1);
}

TEST(LineGroups, CloseOnlyWhereTheRunningTotalsBalance) {
  constexpr std::nullopt_t kNo = std::nullopt;
  const struct {
    std::vector<AmountLine> lines;
    const char* groups;
  } cases[] = {
      {{}, ""},
      {{{100, 100}}, "0-1 1/1"},
      {{{0, 0}}, "0-1 1/1"},
      {{{1000, kNo}, {kNo, 600}, {kNo, 400}}, "0-3 1/2"},
      {{{100, 100}, {50, 50}}, "0-1 1/1 1-2 1/1"},
      {{{100, kNo}, {kNo, 100}, {70, 70}}, "0-2 1/1 2-3 1/1"},
      // Totals that pass each other do not meet.
      {{{100, kNo}, {kNo, 150}, {50, kNo}}, "0-3 2/1"},
      {{{100, 70}, {50, 60}, {kNo, 20}}, "0-3 2/3"},
      // A voucher that never balances, or not at its end, is one group without sides.
      {{{100, 70}, {50, 60}}, "0-2 0/0"},
      {{{10, 10}, {7, kNo}}, "0-2 0/0"},
      // A run without a debit or a credit joins the group before it, or the first one after it.
      {{{kNo, kNo}, {100, 100}}, "0-2 1/1"},
      {{{0, kNo}, {100, 100}}, "0-2 2/1"},
      {{{100, 100}, {0, kNo}}, "0-2 2/1"},
      {{{100, 100}, {kNo, 0}}, "0-2 1/2"},
      {{{100, 100}, {kNo, kNo}, {kNo, kNo}, {50, 50}}, "0-3 1/1 3-4 1/1"},
      // Tax on top counts in the gross amount, which is what balances.
      {{{1000, 1080, 80}}, "0-1 1/1"},
      {{{1000, 1000, 80}}, "0-1 0/0"},
  };
  for (const auto& [lines, groups] : cases) {
    EXPECT_EQ(GroupsOf(lines), groups);
  }
}

// The file gives a line text of a single byte as readily as a longer one.
TEST(LineGroups, ALineIsInUseWhileAnyOfItsFieldsHoldsEvenOneByte) {
  using Fill = void (*)(DenImageLine&);
  const struct {
    const char* field;
    Fill fill;
  } cases[] = {
      {"debit account", [](DenImageLine& line) { line.sides.debit.sKmUcd = "1"; }},
      {"credit account", [](DenImageLine& line) { line.sides.credit.sKmUcd = "1"; }},
      {"job site", [](DenImageLine& line) { line.sGnUcd1 = "1"; }},
      {"work type", [](DenImageLine& line) { line.sKnUcd = "1"; }},
      {"vendor", [](DenImageLine& line) { line.sLnUcd = "1"; }},
      {"text", [](DenImageLine& line) { line.sTk = "A"; }},
      {"tag", [](DenImageLine& line) { line.tiIsFsn = 1; }},
      {"tag 2", [](DenImageLine& line) { line.tiIsFsn = 2; }},
  };
  DenImage image;
  EXPECT_EQ(CountUsedLines(image), 0U);
  image.lines.resize(3);
  EXPECT_EQ(CountUsedLines(image), 0U);
  image.lines[0].sides.debit.sKmUcd = "  1110";
  EXPECT_EQ(CountUsedLines(image), 1U);
  for (const auto& [field, fill] : cases) {
    DenImage filled = image;
    fill(filled.lines[2]);
    EXPECT_EQ(CountUsedLines(filled), 3U) << field;
  }
}

}  // namespace
}  // namespace kiv::test
