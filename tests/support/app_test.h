#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CMN_FILE/app/common_app.h"
#include "tests/support/encoding.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/temp_dir.h"

namespace kiv::test {

/// Gives each test a new application object, with both switches on and an error log reserved.
class AppTest : public testing::Test {
 protected:
  AppTest();
  ~AppTest() override;

  /// The error log so far, in UTF-8.
  std::string Log() const { return Utf8(logDir.Read("LOG.0")); }

  /// Opens the main connection anew, which is when the driver reads its settings.
  void Connect(std::string database = "zqldt0001");

  CCommonApp app{"tests"};
  TempDir logDir;
};

}  // namespace kiv::test
