#pragma once

#include <cstdint>
#include <string>

#include "platform/settings.h"

namespace kiv {

/// Reads an application's settings below HKEY_CURRENT_USER\Software. A value that is missing or of
/// another type gives the default.
class CRegistryKey {
 public:
  CRegistryKey(const std::string& company, const std::string& application)
      : path_("Software\\" + company + '\\' + application + '\\') {}

  std::string GetString(const std::string& section, const std::string& name,
                        const std::string& defaultValue) const {
    return platform::ReadRegistryString(path_ + section, name).value_or(defaultValue);
  }

  std::uint32_t GetDword(const std::string& section, const std::string& name,
                         std::uint32_t defaultValue) const {
    return platform::ReadRegistryDword(path_ + section, name).value_or(defaultValue);
  }

 private:
  std::string path_;
};

}  // namespace kiv
