#include "execctl/blocking_list.h"

#include <algorithm>
#include <array>

#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/cp932.h"
#include "CMN_FILE/text/format.h"
#include "execctl/menus.h"
#include "execctl/messages.h"
#include "execctl/text_utilities.h"

namespace kiv {
namespace {

constexpr ListColumn kUserColumn{messages::kUserHeading, 37};
constexpr ListColumn kClientNumberColumn{messages::kClientNumberHeading, 11};
constexpr ListColumn kMenuColumn{messages::kMenuHeading, 27};

constexpr std::array kStartedFromCompanySelection{menu::kCompanyInitialisation,
                                                  menu::kCompanyDeletion, menu::kCompanyCreation,
                                                  menu::kCompanyLoading, menu::kDataAreaChange};

constexpr char kEndOfFile = '\x1A';

constexpr bool IsRecordBreak(char byte) {
  return byte == '\t' || byte == '\r' || byte == '\n' || byte == kEndOfFile;
}

/// The host splits the file at line ends and a record at tabs, and a reader in text mode stops at
/// 0x1A, so a name that held any of them would add records or fields of its own or end the file.
/// None of them is ever the second byte of a character. A name that ends in the first byte of one
/// would take the tab or line end after it as the second, so that byte is left out.
std::string LimitField(std::string_view text) {
  std::string field(text);
  std::ranges::replace_if(field, IsRecordBreak, ' ');
  std::string_view trimmed = Trim(field);
  while (IsLeadByteAtEnd(trimmed, trimmed.size())) {
    trimmed = TrimRight(trimmed.substr(0, trimmed.size() - 1));
  }
  return std::string(trimmed);
}

std::string ClientName(const BlockingRow& row, const UserNameFormat& format) {
  if (!format.usersRegistered) return Format("%04d", row.clientNumber);
  return std::string(format.displayForm ? TrimWhiteSpace(row.userName) : Trim(row.userName));
}

}  // namespace

bool IsReplacedBy(const CltMenuRecord& row, const CltMenuRecord& next) {
  if (row.siCltNo != next.siCltNo) return false;
  return row.iMenuID == menu::kBaseRow ||
         (row.iMenuID == menu::kCompanySelection &&
          std::ranges::count(kStartedFromCompanySelection, next.iMenuID) > 0);
}

std::string FormatLimitRecord(const BlockingRow& row, const UserNameFormat& format) {
  std::string record;
  if (format.usersRegistered) record.append(LimitField(row.userName)).append("\t");
  record.append(std::to_string(row.clientNumber)).append("\t");
  record.append(LimitField(row.menuName)).append("\t");
  // The writer adds a line end of its own; the host reads records that have both.
  return record.append(LimitField(row.databaseName)).append("\r\n");
}

ListContent FormatList(const std::string& refusedFunction, const std::vector<BlockingRow>& rows,
                       const UserNameFormat& format) {
  ListContent content{Format(messages::kStartBlocked, refusedFunction.c_str()),
                      {format.usersRegistered ? kUserColumn : kClientNumberColumn, kMenuColumn}};
  for (const BlockingRow& row : rows) {
    content.rows.push_back({ClientName(row, format), row.menuName});
  }
  return content;
}

}  // namespace kiv
