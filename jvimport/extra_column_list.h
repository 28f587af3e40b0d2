#pragma once

#include <vector>

#include "CMN_FILE/db/extra_columns.h"
#include "kiv_host.h"

namespace kiv::jvimport {

/// Reads a caller's list of additional columns, which may be null. False when it is unusable.
bool LoadExtraColumns(KivSafeArray* list, std::vector<ExtraColumn>& columns);

}  // namespace kiv::jvimport
