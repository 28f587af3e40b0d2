/*
 * Prepares an import in four steps: the company's database is opened, the user's name and then the
 * arguments are checked, and last the import's files are opened. The first step to fail ends the
 * chain. Fail records the result code and message and returns false, so Finish can later show what
 * went wrong.
 */
#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/app/message_box.h"
#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/app/user_name.h"
#include "CMN_FILE/text/format.h"
#include "jvimport/den_import.h"
#include "jvimport/extra_column_list.h"
#include "jvimport/messages.h"

namespace kiv::jvimport {
namespace {

constexpr int kDataVersion = 31;
// Refuses a bare drive root: "C:\" has 3 characters.
constexpr std::size_t kShortestPath = 4;

}  // namespace

bool CDenImport::Initialize() {
  return OpenCompany() && CheckUserName() && CheckArguments() && OpenImport();
}

bool CDenImport::OpenCompany() {
  if (GetCommonApp().OpenCompanyDatabase(arguments_.database) != ResultCode::kOk) {
    return Fail(ResultCode::kNotConnected,
                Format(messages::kCallNotConnected, arguments_.database.c_str()));
  }
  if (!ReadCompanyHeader(company_, dbError_)) {
    return Fail(ResultCode::kCompanyUnreadable, messages::kCompanyUnreadable);
  }
  // Checked before the other records are read; versions 30 and 32 are both refused, as only 31
  // matches.
  if (const int version = company_.header.tiIsVexaVer; version != kDataVersion) {
    return Fail(ResultCode::kDataVersion,
                Format(messages::kDataVersionDiffers, version, kDataVersion));
  }
  return LoadCompanyInfo(company_, numbers_, dbError_) ||
         Fail(ResultCode::kCompanyUnreadable, messages::kCompanyUnreadable);
}

bool CDenImport::CheckUserName() {
  // Cut before trimming, since the cut can expose blanks at the new end.
  userName_ = TrimRight(CutAtCharBoundary(arguments_.userName, kUserNameWidth));
  // Null means accepted; otherwise this is the message to show.
  const char* refusal = CompleteUserName(userName_, GetCommonApp().dataSource);
  return refusal == nullptr || Fail(ResultCode::kBadUserName, refusal);
}

bool CDenImport::CheckArguments() {
  const auto checkPath = [&](const std::string& path, ResultCode code, const char* missing,
                             const char* tooShort) {
    return path.size() >= kShortestPath ||
           Fail(code, path.empty() ? missing : Format(tooShort, path.c_str()));
  };
  if (!checkPath(arguments_.importFile, ResultCode::kImportFile, messages::kImportFileMissing,
                 messages::kImportFileNameTooShort)) {
    return false;
  }
  // The base path matters only for a chosen log, so it may be empty when there is none.
  if (LogFiles::AnyChosen(arguments_.options.logFiles) &&
      !checkPath(arguments_.logBasePath, ResultCode::kLogFile, messages::kLogPathMissing,
                 messages::kLogPathTooShort)) {
    return false;
  }
  const int mode = arguments_.numbering.mode;
  return (mode >= JVIMPORT_NUMBER_NEXT && mode <= JVIMPORT_NUMBER_FROM_FILE) ||
         Fail(ResultCode::kBadNumberOption, Format(messages::kBadNumberMode, mode));
}

bool CDenImport::OpenImport() {
  using namespace platform;
  FileCause cause{};
  // A trial whose result is not kept: it reports a missing file before the progress window
  // appears. OpenReader opens the file again and then denies writing to others.
  if (!OpenFileNoThrow(arguments_.importFile, FileMode::kRead, FileShare::kAll, cause)) {
    return Fail(ResultCode::kImportFile, messages::kImportFileNotOpened);
  }
  progress_.emplace(messages::kImportTitle, messages::kPleaseWait, messages::kAbort)
      .SetStatus(messages::kImporting, true);
  work_ = std::make_unique<CDenWork>(GetCommonApp().mainConnection);

  if (!LoadExtraColumns(arguments_.lists.journal, extraColumns_.journal) ||
      !LoadExtraColumns(arguments_.lists.taxLines, extraColumns_.taxLines)) {
    // Shown at once, so Fail gets an empty message and Finish has no second one for the same
    // failure.
    ShowInformation(messages::kBadColumnType, messages::kImportTitle);
    return Fail(ResultCode::kBadColumnList, {});
  }
  // Needs the loaded lists, whose columns count towards the layout. It precedes the logs, so a
  // refused file creates none.
  if (!OpenReader()) return false;
  const std::optional<std::string> notCreated = logFiles_.CreateLogFiles(
      arguments_.options.logFiles, arguments_.logBasePath, arguments_.importFile);
  return !notCreated || Fail(ResultCode::kLogFile, *notCreated);
}

bool CDenImport::OpenReader() {
  switch (reader_.Open(arguments_.importFile, extraColumns_)) {
    case OpenStatus::kOk: return true;
    case OpenStatus::kTooShort: return Fail(ResultCode::kFileFormat, messages::kFileTooShort);
    case OpenStatus::kNoSeparator:
      return Fail(ResultCode::kFileFormat, messages::kFirstLineStartsNoVoucher);
    case OpenStatus::kFileError: break;
  }
  reader_.Error().ShowError();
  return Fail(ResultCode::kImportFile, {});
}

}  // namespace kiv::jvimport
