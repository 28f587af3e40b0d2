/*
 * Keeps the first error with its site and passes it to the error box.
 */
#include "CMN_FILE/app/error_info.h"

#include "CMN_FILE/app/error_box.h"
#include "CMN_FILE/text/cp932.h"

namespace kiv {
namespace {

constexpr std::size_t kLongestText = 259;

}  // namespace

void CErrorInfo::SetError(int errorCode, const ErrorSite& site) {
  // Code 0 counts as no error, so a record made with it can still be overwritten.
  if (HasError()) return;
  code = errorCode;
  line = site.line;
  operation = site.operation;
  source = CutAtCharBoundary(site.source, kLongestText);
  dataName = CutAtCharBoundary(site.dataName, kLongestText);
}

void CErrorInfo::ShowError() const { ShowErrorBox(code, Site()); }

}  // namespace kiv
