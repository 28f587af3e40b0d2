#pragma once

#include <vector>

#include "CMN_FILE/posting/work_line.h"
#include "CMN_FILE/posting/write_settings.h"

namespace kiv {

/// The values of `tiIsProcess`.
enum class ReceiptClass : std::uint8_t {
  kListedAccount = 0,
  kReceivable = 1,
  kAdvance = 2,
  kTax = 3,
};

/// Found by job site and class; the department and work type are those of its first amount.
struct Zan040Entry {
  bool IsZero() const { return amount == 0; }

  FixedText<12> sGnNcd;
  FixedText<10> sBnNcd;
  FixedText<10> sKnNcd;
  ReceiptClass receiptClass;
  double amount;
};

/// The job sites' receipts, block after block. Within a block, opposite amounts of one job site
/// cancel each other across the classes.
std::vector<Zan040Entry> CollectZan040(const WorkLines& lines, const WriteSettings& settings);

}  // namespace kiv
