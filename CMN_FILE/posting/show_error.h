#pragma once

#include "CMN_FILE/app/db_error_info.h"
#include "CMN_FILE/app/error_info.h"

namespace kiv {

/// Shows the engine's own codes in its own words, and any other in the general boxes.
void ShowPostingError(const CErrorInfo& error, CDbErrorInfo& dbError);

}  // namespace kiv
