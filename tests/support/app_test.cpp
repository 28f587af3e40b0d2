/*
 * Ties GetCommonApp to the running test's application, which starts with a fresh desktop and its
 * own log folder.
 */
#include "tests/support/app_test.h"

#include <stdexcept>

namespace kiv {
namespace {

CCommonApp* currentApp = nullptr;

}  // namespace

// Usable only while an AppTest exists; otherwise the pointer is null.
CCommonApp& GetCommonApp() { return *currentApp; }

namespace test {

AppTest::AppTest() {
  currentApp = &app;
  Desktop() = {};
  app.SetDisplayFlags(true, true);
  app.errorLog.Reserve({"LOG", ResultCode::kLogFile, "", "", "", ""}, logDir.Path());
}

AppTest::~AppTest() { currentApp = nullptr; }

void AppTest::Connect(std::string database) {
  CloseAppDatabase();
  if (app.OpenCompanyDatabase(database) != ResultCode::kOk) throw std::runtime_error(Log());
}

}  // namespace test
}  // namespace kiv
