#pragma once

#include <mutex>
#include <string>

#include "CMN_FILE/app/common_database.h"
#include "CMN_FILE/app/error_info.h"
#include "CMN_FILE/app/per_call_file.h"
#include "CMN_FILE/app/result_code.h"

namespace kiv {

/// The state that a library keeps from loading to unloading. Each call sets what it uses.
class CCommonApp {
 public:
  explicit CCommonApp(const char* moduleTitle) : title(moduleTitle) {}

  void SetDisplayFlags(bool display, bool log) {
    displaySwitch = display;
    logSwitch = log;
  }

  /// Removes the blanks from the name and connects the main connection through the data source that
  /// its prefix chooses; an unknown prefix keeps the data source of the call before.
  ResultCode OpenCompanyDatabase(std::string& name);

  void ClearError() { error.Clear(); }

  /// Appends an entry to the call's error log while the log switch is on. False when that failed.
  bool WriteLogLine(const std::string& text) const;

  /// The code of the step that failed, for a call that is known to have failed.
  ResultCode FailureCode() const {
    return lastError == ResultCode::kOk ? ResultCode::kFailed : lastError;
  }

  const char* const title;
  CCommonDatabase mainConnection;    ///< The company database. Every box closes it.
  CCommonDatabase secondConnection;  ///< The system-information database.
  CErrorInfo error;
  ResultCode lastError = ResultCode::kOk;
  /// Recursive, because a box's message loop can bring the host back in on the same thread.
  std::recursive_mutex moduleLock;
  bool displaySwitch = false;
  bool logSwitch = false;
  PerCallFile errorLog;
  PerCallFile limitFile;  ///< Has no name while the call writes none.
  std::string dataSource;
};

/// The library's one application object; each library defines this function.
CCommonApp& GetCommonApp();

inline void CloseAppDatabase() { CloseDatabaseIfOpen(GetCommonApp().mainConnection); }

}  // namespace kiv
