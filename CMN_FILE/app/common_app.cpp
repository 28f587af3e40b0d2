/*
 * Connects the application object to a company database and appends its log lines. The data source
 * chosen from the name's prefix stays in the object for later calls.
 */
#include "CMN_FILE/app/common_app.h"

#include "CMN_FILE/app/db_context.h"
#include "CMN_FILE/app/edition.h"
#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/text/blanks.h"

namespace kiv {
namespace {

constexpr AppendMessages kLogAppendMessages{messages::kLogNotOpenedForWriting,
                                            messages::kLogNoMemoryForWriting,
                                            messages::kLogNotWritten, messages::kLogNotFlushed};

}  // namespace

ResultCode CCommonApp::OpenCompanyDatabase(std::string& name) {
  name = RemoveSpaces(name);
  // The prefixes differ in their third letter, so at most one matches: zqldt0001 selects the
  // network edition's data source.
  for (const Edition& edition : {kNetworkEdition, kSingleMachineEdition}) {
    if (name.starts_with(edition.companyPrefix)) dataSource = edition.dataSource;
  }
  return CDbContext(BoxMode::kOwnerless).Connect(mainConnection, dataSource, name)
             ? ResultCode::kOk
             : ResultCode::kNotConnected;
}

bool CCommonApp::WriteLogLine(const std::string& text) const {
  return !logSwitch || errorLog.AppendLine(text, kLogAppendMessages);
}

}  // namespace kiv
