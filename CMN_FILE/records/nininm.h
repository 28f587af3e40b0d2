#pragma once

#include "CMN_FILE/db/record_set.h"

namespace kiv {

/// The company's own word for an item.
struct NininmRecord {
  std::uint16_t siNiniCd = 0;  ///< Which item: 3 job site, 4 work type, 5 vendor.
  FixedText<12> sNiniNm;       ///< The label.
  FixedText<12> sNiniNmDef;    ///< Its default.
};

inline constexpr auto kNininmColumns =
    Columns(COLUMN(NininmRecord, siNiniCd), COLUMN(NininmRecord, sNiniNm),
            COLUMN(NininmRecord, sNiniNmDef));

inline constexpr Table kNininmTable{"rnininm", kNininmColumns};
using CBNininm = RecordSet<NininmRecord, kNininmTable>;

enum class ItemLabel { kSite = 3, kWorkType = 4, kVendor = 5 };

}  // namespace kiv
