#pragma once

#include <optional>

#include "CMN_FILE/posting/work_line.h"
#include "CMN_FILE/posting/write_settings.h"

namespace kiv {

/// Moves the serials on past the lines just written, and notes a receipt's or a payment's account.
void ComputeInfoUpdates(Destination destination, const WorkLines& lines, WriteSettings& settings);

/// The counter after a voucher has used this number.
DenNoEntry AdvanceCounter(DenNoEntry counter, const FixedText<6>& voucherNumber);

void UpdateInfoRecords(PostingTables& tables, WriteSettings& settings,
                       const std::optional<DenNoEntry>& counter);

}  // namespace kiv
