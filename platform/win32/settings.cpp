/*
 * Reads settings from the process environment and the current user's registry. Both registry
 * readers get raw bytes of the wanted type from ReadBytes and interpret them themselves.
 */
#include "platform/settings.h"

#include <windows.h>

#include <cstring>
#include <memory>
#include <type_traits>

namespace kiv::platform {
namespace {

std::optional<std::string> ReadBytes(const std::string& path, const std::string& name,
                                     DWORD wantedType) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)> key(opened,
                                                                                 RegCloseKey);
  // Starts with room for a DWORD. A longer value answers ERROR_MORE_DATA with the size it needs,
  // and the loop asks again with that size, also when the value grows in between.
  std::string bytes(sizeof(DWORD), '\0');
  DWORD type = REG_NONE;
  LSTATUS status = ERROR_MORE_DATA;
  while (status == ERROR_MORE_DATA) {
    auto size = static_cast<DWORD>(bytes.size());
    status = RegQueryValueExA(key.get(), name.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(bytes.data()), &size);
    bytes.resize(size);
  }
  if (status != ERROR_SUCCESS || type != wantedType) return std::nullopt;
  return bytes;
}

}  // namespace

// Asked of Windows, because the C library keeps a copy that misses what the host sets later.
std::string ReadEnvironment(const char* name) {
  std::string value(GetEnvironmentVariableA(name, nullptr, 0), '\0');
  const DWORD length =
      GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
  // The first call counts the terminator and the second does not: "abc" gives 4, then 3. An unset
  // variable gives 0 both times and ends up empty.
  value.resize(length < value.size() ? length : 0);
  return value;
}

std::optional<std::string> ReadRegistryString(const std::string& key, const std::string& name) {
  const auto bytes = ReadBytes(key, name, REG_SZ);
  if (!bytes) return std::nullopt;
  // A registry string may be stored without a terminator; find then gives npos and all bytes are
  // kept.
  return bytes->substr(0, bytes->find('\0'));
}

std::optional<std::uint32_t> ReadRegistryDword(const std::string& key, const std::string& name) {
  const auto bytes = ReadBytes(key, name, REG_DWORD);
  std::uint32_t value = 0;
  if (!bytes || bytes->size() != sizeof value) return std::nullopt;
  std::memcpy(&value, bytes->data(), sizeof value);
  return value;
}

}  // namespace kiv::platform
