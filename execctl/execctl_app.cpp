/*
 * Defines the module's single application object, which GetCommonApp hands to its callers.
 */
#include "CMN_FILE/app/common_app.h"

namespace kiv {
namespace {

class CExecctlApp : public CCommonApp {
 public:
  CExecctlApp() : CCommonApp("execctl") {}
};

CExecctlApp theApp;

}  // namespace

CCommonApp& GetCommonApp() { return theApp; }

}  // namespace kiv
