#pragma once

#include "CMN_FILE/posting/total_entries.h"
#include "CMN_FILE/posting/work_line.h"
#include "CMN_FILE/posting/write_settings.h"

namespace kiv {

struct Sgm02Key {
  bool operator==(const Sgm02Key&) const = default;

  FixedText<10> sBnNcd;
  std::uint8_t tiSKbn;
};

/// The fund movements, under the department and fund kind of what the funds were exchanged for.
TotalEntries<Sgm02Key> CollectSgm02(const WorkLines& lines, const WriteSettings& settings);

}  // namespace kiv
