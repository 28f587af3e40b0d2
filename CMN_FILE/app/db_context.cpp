/*
 * Opens a connection in two steps, Open and then Configure, and reports the reason when either
 * fails. Open accepts only an answer of the driver that names the requested data source and
 * database. ShowDbError writes the log itself, because AppMessageBox logs nothing and shows
 * nothing while the display switch is off.
 */
#include "CMN_FILE/app/db_context.h"

#include <new>

#include "CMN_FILE/app/common_app.h"
#include "CMN_FILE/app/connect_string.h"
#include "CMN_FILE/app/messages.h"
#include "CMN_FILE/text/cp932.h"
#include "CMN_FILE/text/format.h"
#include "platform/settings.h"

namespace kiv {
namespace {

constexpr char kPasswordVariable[] = "KIV_DB_PASSWORD";

}  // namespace

// An empty password returns early, since find would match it at every position. The enclosed form
// goes first, because masking the bare password would leave its braces in the text. The search
// resumes behind the mask, so a password made of asterisks cannot match its own mask forever.
void HidePassword(std::string& text, const std::string& password) {
  constexpr std::string_view kMask = "********";
  if (password.empty()) return;
  for (const std::string& form : {Enclose(password, '{', '}'), password}) {
    for (std::size_t at = text.find(form); at != std::string::npos;
         at = text.find(form, at + kMask.size())) {
      text.replace(at, form.size(), kMask);
    }
  }
}

bool CDbContext::Connect(CCommonDatabase& connection, const std::string& dataSource,
                         const std::string& database) const {
  if (connection.IsOpen() && connection.databaseName == database) return true;
  connection.Close();
  return Open(connection, dataSource, database) && Configure(connection, database);
}

bool CDbContext::Open(CCommonDatabase& connection, const std::string& dataSource,
                      const std::string& database) const {
  const std::string password = platform::ReadEnvironment(kPasswordVariable);
  try {
    // The driver's answer is checked, because it may fall back on the login's default database.
    if (IsPlainConnectValue(database) &&
        ConnectStringNames(connection.Open(BuildConnectString(dataSource, database, password)),
                           dataSource, database)) {
      connection.databaseName = database;
      return true;
    }
    connection.Close();
  } catch (odbc::Error& error) {
    HidePassword(error.message, password);
    HidePassword(error.state, password);
    ShowDbError(&error, Format(messages::kDataSourceNotConnected, dataSource.c_str()));
    return false;
  } catch (const std::bad_alloc&) {
    // Control goes on below the handlers, so the general message follows this box, and only that
    // one is logged.
    connection.Close();
    AppMessageBox(messages::kOutOfMemory, {}, platform::kBoxIconHand, boxMode_);
  }
  const std::string text = Format(messages::kDatabaseNotConnected, database.c_str());
  GetCommonApp().WriteLogLine(text);
  AppMessageBox(text, {}, platform::kBoxIconHand, boxMode_);
  return false;
}

bool CDbContext::Configure(CCommonDatabase& connection, const std::string& database) const {
  try {
    // With the setting off, 'a' + NULL gives 'a' instead of NULL.
    connection.Execute(" SET CONCAT_NULL_YIELDS_NULL OFF ");
    return true;
  } catch (const odbc::Error& error) {
    // Open has already stored the name, so a connection left open here would pass Connect's reuse
    // test without the setting.
    connection.Close();
    ShowDbError(&error, Format(messages::kDatabaseNotConfigured, database.c_str()));
    return false;
  }
}

void CDbContext::ShowDbError(const odbc::Error* error, const std::string& message) const {
  std::string text = messages::kNoDetails;
  if (error != nullptr) {
    text = (message.empty() ? message : message + "\r\n\r\n\r\n") + error->message + error->state;
  }
  GetCommonApp().WriteLogLine(text);
  AppMessageBox(text, messages::kConnectionErrorCaption, platform::kBoxIconHand, boxMode_);
}

}  // namespace kiv
