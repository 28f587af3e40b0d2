/*
 * Completes a user name in place and returns a message, or null when it is accepted.
 */
#include "CMN_FILE/app/user_name.h"

#include "CMN_FILE/app/edition.h"
#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/cp932.h"

namespace kiv {

const char* CompleteUserName(std::string& name, std::string_view dataSource) {
  if (name.empty() && dataSource == kSingleMachineEdition.dataSource) {
    name = messages::kAdministratorName;
  }
  if (name.empty()) return messages::kUserNameEmpty;
  // In code page 932 a backslash byte can be the second half of a character, which a plain find
  // would report.
  if (FindChar(name, '\\') != std::string::npos) return messages::kUserNameHasBackslash;
  name = TrimRightPad(name, kUserNameWidth);
  return nullptr;
}

}  // namespace kiv
