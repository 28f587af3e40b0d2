#pragma once

#include <span>
#include <vector>

#include "CMN_FILE/posting/den_image.h"
#include "CMN_FILE/posting/work_line.h"

namespace kiv {

/// The lines up to the last one that has any content. Fails for an image with too many lines.
std::size_t CountUsedLines(const DenImage& image);

/// The shortest runs of lines whose gross amounts balance and that have both sides. A voucher that
/// does not balance is one group with no side counted.
std::vector<DenLineGroup> BuildBalancedGroups(std::span<const DenImageLine> lines);
std::vector<DenLineGroup> BuildBalancedGroups(std::span<const WorkLine> lines);

template <typename Lines>
auto LinesOf(const DenLineGroup& group, Lines& lines) {
  return std::span(lines).subspan(group.firstLine, group.endLine - group.firstLine);
}

void NumberGroupLines(const DenLineGroup& group, WorkLines& lines);
/// Gives each sundry side the codes of the nearest side before it in the group, or else after it.
void FillCounterAccounts(const DenLineGroup& group, WorkLines& lines);
/// Leaves fund kinds only where funds are exchanged for something else, and sets `tiIsSyoku`.
void ProcessGroupSides(const DenLineGroup& group, WorkLines& lines);

}  // namespace kiv
