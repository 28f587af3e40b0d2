#pragma once

#include "CMN_FILE/app/db_error_info.h"
#include "CMN_FILE/posting/den_no_cache.h"
#include "CMN_FILE/records/infsf1.h"
#include "CMN_FILE/records/infsf3.h"
#include "CMN_FILE/records/mhead1.h"

namespace kiv::jvimport {

inline constexpr char kImportSource[] = "jvimport\\DENWRTHY";

/// The company's settings as they stood when the import began.
struct CompanyInfo {
  Mhead1Record header;
  Infsf1Record input;
  Infsf3Record openRange;

  // A master is in use when it holds more than its common row.
  bool departmentsInUse = false;
  bool sitesInUse = false;
  bool workTypesInUse = false;
  bool vendorsInUse = false;
};

// Both read on the main connection and record a failure in the application's error record.

/// Reads only the data version, into the header.
bool ReadCompanyHeader(CompanyInfo& company, CDbErrorInfo& dbError);
bool LoadCompanyInfo(CompanyInfo& company, CDenNoCache& numbers, CDbErrorInfo& dbError);

}  // namespace kiv::jvimport
