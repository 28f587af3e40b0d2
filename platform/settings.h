#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kiv::platform {

/// The variable's value as the process holds it now; empty when it is not set.
std::string ReadEnvironment(const char* name);

/// Reads a value of a key below HKEY_CURRENT_USER. A value of another type counts as missing.
///
/// Off Windows the registry is the UTF-8 file that KIV_REGISTRY_FILE names; devdb's README says
/// what it may hold, CR LF and blanks around the names included:
///
///     [Software\KIV\Example]
///     Name="a string"
///     Number=7
std::optional<std::string> ReadRegistryString(const std::string& key, const std::string& name);
std::optional<std::uint32_t> ReadRegistryDword(const std::string& key, const std::string& name);

}  // namespace kiv::platform
