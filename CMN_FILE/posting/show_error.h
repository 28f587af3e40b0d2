#pragma once

#include "CMN_FILE/app/db_error_info.h"
#include "CMN_FILE/app/error_info.h"

namespace kiv {

/// Codes that the import records for outcomes which it reports in its own log files, so that they
/// are shown in no box: two of its line errors, and the end of the import file.
enum class CallerReported {
  kNotRegistered = -4,  ///< A code that no master holds.
  kInvalid = -5,        ///< A field that is not valid.
  kEndOfImportFile = -14,
};

/// Shows the engine's own codes in its own words, and any other in the general boxes.
void ShowPostingError(const CErrorInfo& error, CDbErrorInfo& dbError);

}  // namespace kiv
