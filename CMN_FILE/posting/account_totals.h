#pragma once

#include "CMN_FILE/posting/total_entries.h"
#include "CMN_FILE/posting/work_line.h"
#include "CMN_FILE/posting/write_settings.h"

namespace kiv {

struct Zan01tKey {
  bool operator==(const Zan01tKey&) const = default;

  FixedText<10> sSnNcd;
  FixedText<10> sHjNcd;
  FixedText<10> sBnNcd;
  FixedText<12> sGnNcd;
  FixedText<10> sKnNcd;
  FixedText<10> sLnNcd;
};

/// The account balances. Tax counts net for its tax account and gross for the side that bears it.
TotalEntries<Zan01tKey> CollectZan01t(const WorkLines& lines, const WriteSettings& settings);

}  // namespace kiv
