#include "platform/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>

#include "platform/encoding.h"

namespace kiv::platform {
namespace {

/// Registry names ignore case. Safe byte by byte, because the texts are UTF-8 here.
bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

/// The text after the equals sign, as the file has it.
std::optional<std::string> FindValue(const std::string& key, const std::string& name) {
  const std::string heading = "[" + Cp932ToUtf8(key) + "]";
  const std::string prefix = Cp932ToUtf8(name) + "=";
  std::ifstream file(ReadEnvironment("KIV_REGISTRY_FILE"));
  bool inKey = false;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with('[')) {
      inKey = SameName(line, heading);
    } else if (inKey && SameName(line.substr(0, prefix.size()), prefix)) {
      return line.substr(prefix.size());
    }
  }
  return std::nullopt;
}

}  // namespace

std::string ReadEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::optional<std::string> ReadRegistryString(const std::string& key, const std::string& name) {
  const std::string value = FindValue(key, name).value_or("");
  if (value.size() < 2 || !value.starts_with('"') || !value.ends_with('"')) return std::nullopt;
  return Utf8ToCp932(value.substr(1, value.size() - 2));
}

std::optional<std::uint32_t> ReadRegistryDword(const std::string& key, const std::string& name) {
  const std::string value = FindValue(key, name).value_or("");
  std::uint32_t number = 0;
  if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc()) {
    return std::nullopt;
  }
  return number;
}

}  // namespace kiv::platform
