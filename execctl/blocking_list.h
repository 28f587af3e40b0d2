#pragma once

#include <string>
#include <vector>

#include "CMN_FILE/records/clt_menu.h"
#include "execctl/list_window.h"

namespace kiv {

/// A running function that blocks a start.
struct BlockingRow {
  int clientNumber = 0;
  std::string userName;
  std::string menuName;
  std::string databaseName;
};

/// How clients are named to the user.
struct UserNameFormat {
  bool usersRegistered = false;  ///< Without any, a client is known by its number alone.
  bool displayForm = false;      ///< wproinfo.tiUserNameHyj
};

/// Whether `row` only led to the function of the row after it, which is listed in its place.
bool IsReplacedBy(const CltMenuRecord& row, const CltMenuRecord& next);

std::string FormatLimitRecord(const BlockingRow& row, const UserNameFormat& format);

ListContent FormatList(const std::string& refusedFunction, const std::vector<BlockingRow>& rows,
                       const UserNameFormat& format);

}  // namespace kiv
