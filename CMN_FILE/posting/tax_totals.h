#pragma once

#include "CMN_FILE/posting/total_entries.h"
#include "CMN_FILE/posting/work_line.h"
#include "CMN_FILE/posting/write_settings.h"

namespace kiv {

struct TaxKey {
  bool operator==(const TaxKey&) const = default;

  std::uint8_t tiZKbn;
  std::uint8_t tiJKbn;
};

/// By tax class; the business kind of every key is 0.
TotalEntries<TaxKey> CollectTax11(const WorkLines& lines, const WriteSettings& settings);
/// By tax class and business kind.
TotalEntries<TaxKey> CollectTax12(const WorkLines& lines, const WriteSettings& settings);

}  // namespace kiv
