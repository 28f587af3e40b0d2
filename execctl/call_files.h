#pragma once

#include <string>
#include <string_view>

#include "CMN_FILE/app/result_code.h"

// The two files that a call can leave for the host. An empty directory means no file.
namespace kiv {

/// Sets both switches and reserves the error log. A failure is shown.
ResultCode BeginExportCall(bool showMessages, std::string_view errorLogDirectory);

/// Reserves the limit file. A failure is shown.
ResultCode SetLimitFileDir(std::string_view directory);

/// Does nothing without a limit file. A failure is shown and changes nothing else.
void WriteLimitFileLine(const std::string& record);

/// Each writes the name into its slot of the host's buffer, or deletes the file when it is empty.
void ReportErrorLogFile(char* fileNames);
void ReportLimitFile(char* fileNames);

}  // namespace kiv
