// Reads what the host's menu program keeps in the registry.

#include "CMN_FILE/text/format.h"
#include "execctl/exec_ctrl_dlg.h"
#include "execctl/messages.h"
#include "execctl/registry_key.h"
#include "execctl/text_utilities.h"

namespace kiv {
namespace {

CRegistryKey MenuProgramKey(bool network) {
  const char* product = network ? messages::kNetworkProductKey : messages::kSingleMachineProductKey;
  return {"KIV", Format("%s\\%s", product, network ? "NETMENU9" : "SOLMENU9")};
}

}  // namespace

Outcome CExecCtrlDlg::GetSelectedDb(std::string_view user, std::span<char> database, bool network) {
  // The key bears the name as it was given, so an empty one is refused on either edition.
  if (!SetUserName(user)) return Fail(ResultCode::kBadUserName);
  const std::string section = "USER\\" + std::string(user) + "\\NO";
  const auto number =
      static_cast<std::uint16_t>(MenuProgramKey(network).GetDword(section, "RecNo", 0));
  if (number == 0) return Outcome::kNotRecorded;
  const Edition& edition = network ? kNetworkEdition : kSingleMachineEdition;
  CopyToBuffer(Format("%s%04d", edition.companyPrefix, number), database);
  return Outcome::kDone;
}

Outcome CExecCtrlDlg::GetLogonUser(std::span<char> user, bool network) {
  const std::string stored = MenuProgramKey(network).GetString("LOGON", "ValidUid", {});
  const std::string_view name = TrimWhiteSpace(stored);
  CopyToBuffer(name, user);
  return name.empty() ? Outcome::kNotRecorded : Outcome::kDone;
}

}  // namespace kiv
