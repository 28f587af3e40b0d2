#pragma once

#include <cstdint>

#include "jvimport/import_arguments.h"

namespace kiv::jvimport {

/// The result record of a call that has not reached its first voucher.
void ResetResult(JvImportResult& result);

/// One whole call: the switches, the error log, the job and the result.
std::uint16_t ImportVouchers(ImportArguments& arguments, JvImportResult& result);

}  // namespace kiv::jvimport
