#pragma once

#include "tests/support/app_test.h"
#include "tests/support/sample_databases.h"

namespace kiv::test {

/// An AppTest whose main connection is open, and traced, on its own copy of the sample company.
class DatabaseTest : public AppTest {
 protected:
  DatabaseTest() {
    databases.StartTrace();
    Connect();
    databases.TakeTrace();
  }

  SampleDatabases databases;
  DatabaseFile company = databases.Company();
  CCommonDatabase& connection = app.mainConnection;
};

}  // namespace kiv::test
