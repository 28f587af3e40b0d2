/*
 * Reads the company's settings in two stages on the application's main connection.
 * ReadCompanyHeader fetches what the caller needs to check the data version; LoadCompanyInfo then
 * reads the records, loads the number cache and finds which masters are in use. Both return false
 * on failure.
 */
#include "jvimport/company_info.h"

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/records/master_counters.h"
#include "CMN_FILE/records/master_readers.h"

namespace kiv::jvimport {
namespace {

constexpr ErrorSite kVersionSite{kImportSource, 6510, "RMHEAD1", Operation::kReadFirst};
constexpr ErrorSite kHeaderSite{kImportSource, 385, "RMHEAD1", Operation::kReadFirst};
constexpr ErrorSite kInputSite{kImportSource, 393, "RINFSF1", Operation::kReadFirst};
constexpr ErrorSite kOpenRangeSite{kImportSource, 401, "RINFSF3", Operation::kReadFirst};

bool Succeeded(DbStatus status, const ErrorSite& site) {
  if (status != DbStatus::kOk) GetCommonApp().error.SetError(status, site);
  return status == DbStatus::kOk;
}

bool FindMastersInUse(CompanyInfo& company, const ReadContext& context) {
  const std::optional<bool> departments = IsBnm01Multiple(context);
  company.departmentsInUse = departments.value_or(false);
  // A setting of 1 holds only while departments are in use; InitRequest later copies the value
  // left here into the request.
  if (!company.departmentsInUse && company.input.tiIsKoBcd == 1) company.input.tiIsKoBcd = 0;

  const auto find = [&](auto countRows, bool& inUse) {
    int count = 0;
    const bool counted = countRows(count, std::string_view(), context);
    inUse = count > 1;
    return counted;
  };
  // The first count that fails ends the chain and leaves the later flags untouched. A failed
  // department check is weighed last, so the other masters are still counted.
  return find(CountGnb10Rows, company.sitesInUse) && find(CountKos10Rows, company.workTypesInUse) &&
         find(CountGys10Rows, company.vendorsInUse) && departments.has_value();
}

}  // namespace

bool ReadCompanyHeader(CompanyInfo& company, CDbErrorInfo& dbError) {
  return Succeeded(GetHead1VexaRecord(company.header, {GetCommonApp().mainConnection, &dbError}),
                   kVersionSite);
}

bool LoadCompanyInfo(CompanyInfo& company, CDenNoCache& numbers, CDbErrorInfo& dbError) {
  CCommonApp& app = GetCommonApp();
  const ReadContext context{app.mainConnection, &dbError, &app.error};
  if (!Succeeded(GetHead1Record(company.header, context), kHeaderSite) ||
      !Succeeded(GetInfsf1Record(company.input, context), kInputSite) ||
      !Succeeded(GetInfsf3Record(company.openRange, context), kOpenRangeSite)) {
    return false;
  }
  if (!numbers.Load(app.mainConnection, OpenOptions::kReadOnly, OpenType::kSnapshot,
                    LockHint::kNoLock)) {
    // The cache keeps its failure in its own record, so it is copied to the application's, which
    // ShowFinalMessage shows.
    app.error.SetError(numbers.Error().code, numbers.Error().Site());
    return false;
  }
  return FindMastersInUse(company, context);
}

}  // namespace kiv::jvimport
