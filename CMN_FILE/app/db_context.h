#pragma once

#include <string>

#include "CMN_FILE/app/common_database.h"
#include "CMN_FILE/app/message_box.h"

namespace kiv {

/// Masks a password in a message of the driver, which can quote whatever it was given.
void HidePassword(std::string& text, const std::string& password);

/// Opens connections and reports why one could not be opened.
class CDbContext {
 public:
  explicit CDbContext(BoxMode boxMode) : boxMode_(boxMode) {}

  /// Leaves the connection open on that database and returns true, or leaves it closed, logs and
  /// shows the reason, and returns false. A connection that is open there already is reused.
  bool Connect(CCommonDatabase& connection, const std::string& dataSource,
               const std::string& database) const;

  /// Logs and shows a message with the driver's texts.
  void ShowDbError(const odbc::Error* error, const std::string& message) const;

 private:
  bool Open(CCommonDatabase& connection, const std::string& dataSource,
            const std::string& database) const;
  bool Configure(CCommonDatabase& connection, const std::string& database) const;

  BoxMode boxMode_;
};

}  // namespace kiv
