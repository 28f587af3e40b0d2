#pragma once

#include <string>
#include <string_view>

namespace kiv {

/// Whether the value can stand in a connect string as it is without altering the string.
bool IsPlainConnectValue(std::string_view value);

/// Logs in as the administrator, never through a trusted connection. The database name must be
/// plain; the password may hold anything.
std::string BuildConnectString(const std::string& dataSource, const std::string& database,
                               const std::string& password);

/// Whether a driver's completed connect string names exactly this data source and this database.
bool ConnectStringNames(std::string_view completed, std::string_view dataSource,
                        std::string_view database);

}  // namespace kiv
