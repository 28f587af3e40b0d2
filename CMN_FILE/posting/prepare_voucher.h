#pragma once

#include "CMN_FILE/posting/den_image.h"
#include "CMN_FILE/posting/stamps.h"
#include "CMN_FILE/posting/work_line.h"
#include "CMN_FILE/posting/write_settings.h"

namespace kiv {

NumberSeries SeriesOfVoucher(const DenImage& image, const DenWriteRequest& request);

/// The next number of the voucher's series, or the voucher's own where the writer assigns none.
/// The counter stays as it is.
FixedText<6> AssignVoucherNumber(const DenImage& image, const DenWriteRequest& request,
                                 const CDenNoCache& numbers);

/// One work line for each line in use, with its serials, date, number and period.
WorkLines PrepareVoucher(const DenImage& image, const DenWriteRequest& request,
                         const WriteSettings& settings, const FixedText<6>& voucherNumber);

void CopyHeaderToLines(const DenImage& image, const DenWriteRequest& request, const Stamps& stamps,
                       WorkLines& lines);

}  // namespace kiv
