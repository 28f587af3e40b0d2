#pragma once

#include <memory>
#include <optional>
#include <string>

#include "CMN_FILE/app/result_code.h"
#include "CMN_FILE/posting/den_work.h"
#include "jvimport/company_info.h"
#include "jvimport/den_reader.h"
#include "jvimport/import_arguments.h"
#include "jvimport/import_loop.h"
#include "jvimport/log_files.h"
#include "jvimport/progress_window.h"

namespace kiv::jvimport {

/// One import: Initialize, ImportAll if that succeeded, and Finish in every case.
class CDenImport {
 public:
  explicit CDenImport(ImportArguments& arguments) : arguments_(arguments) {}

  /// A failure stores its code in the application object and leaves its message for Finish.
  bool Initialize();

  /// Fills the counts however it ends.
  LoopEnd ImportAll(LineCounts& counts);

  /// Releases everything, closes the main connection, and only then shows what is pending.
  void Finish();

  /// Stores the code and the final message of a failure. Always false.
  bool Fail(ResultCode code, std::string message);

 private:
  bool OpenCompany();
  bool CheckUserName();
  bool CheckArguments();
  bool OpenImport();
  bool OpenReader();
  DenWriteRequest InitRequest() const;
  void ReleaseAll();
  void ShowFinalMessage();

  ImportArguments& arguments_;
  std::string userName_;
  CompanyInfo company_;
  CDenNoCache numbers_;
  ColumnLists extraColumns_;
  std::optional<CImportProgressDlg> progress_;
  CDenReader reader_;
  std::unique_ptr<CDenWork> work_;
  LogFiles logFiles_;
  CDbErrorInfo dbError_;
  std::string finalMessage_;
};

}  // namespace kiv::jvimport
