#pragma once

#include "CMN_FILE/posting/den_image.h"
#include "CMN_FILE/posting/work_line.h"
#include "CMN_FILE/posting/write_settings.h"

namespace kiv {

/// Builds the tax line of every taxed line.
void ClassifyLines(const DenImage& image, const WriteSettings& settings, WorkLines& lines);

/// The account to which a side's tax is booked apart from the side itself; null when there is none.
const TaxAccount* SeparateTaxAccount(const LineSide<const WorkLine>& side,
                                     const WriteSettings& settings);

}  // namespace kiv
