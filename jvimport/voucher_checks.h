#pragma once

#include "CMN_FILE/posting/den_image.h"
#include "jvimport/company_info.h"
#include "jvimport/converted_line.h"

// The checks of a voucher that need no master. The first two read the voucher's first line and fill
// the image's header.
namespace kiv::jvimport {

Verdict CheckVoucherDate(const ConvertedLine& line, const CompanyInfo& company, DenImage& image);
Verdict CheckVoucherKinds(const ConvertedLine& line, DenImage& image);

/// The gross total of one side.
double SumVoucherSide(const DenImage& image, Side side);

/// Whether the finished voucher balances, has both sides and keeps to its entry form.
Verdict CheckVoucherBalance(const DenImage& image);

}  // namespace kiv::jvimport
