#pragma once

#include <string>

#include "CMN_FILE/posting/den_write_request.h"
#include "jvimport.h"
#include "jvimport/column_layout.h"

namespace kiv::jvimport {

/// What the host asked for, copied out of its buffers.
struct ImportArguments {
  std::string database;  ///< The set-up removes its blanks.
  std::string userName;
  std::string importFile;
  std::string logBasePath;
  JvImportOptions options;
  JvImportNumbering numbering;
  Destination destination;
  ByList<KivSafeArray*> lists;    ///< Null for none.
  std::string errorLogDirectory;  ///< The driver ends it in a backslash.
};

}  // namespace kiv::jvimport
