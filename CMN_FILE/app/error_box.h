#pragma once

#include "CMN_FILE/app/error_info.h"

namespace kiv {

/// Beeps, closes the main connection, shows the error until the user cancels, and logs it once.
/// Retry only shows the box again. Does nothing for code 0.
void ShowErrorBox(int code, const ErrorSite& site);

}  // namespace kiv
