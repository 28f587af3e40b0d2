#pragma once

#include "CMN_FILE/posting/work_line.h"
#include "CMN_FILE/posting/write_settings.h"

namespace kiv {

enum class Posting { kAdd = 1, kTakeOff = -1 };

/// Posts a voucher to the five total tables, in the period that its rows name. Both directions
/// collect the same entries, so a removal takes off exactly what the writing added.
void PostVoucherImage(PostingTables& tables, const WriteSettings& settings, const WorkLines& lines,
                      Posting posting);

}  // namespace kiv
