#include "platform/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "platform/encoding.h"

namespace kiv::platform {
namespace {

/// Registry names ignore case. Safe byte by byte, because the texts are UTF-8 here.
bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

/// Files written on Windows often end their lines in CR LF and line their names up with blanks.
/// Only ASCII blanks go: the text is UTF-8, so none of them is part of a character.
std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

/// The blanks inside the brackets go, but not those within the key's path: a user's name in it may
/// end in one.
bool IsHeadingOf(std::string_view line, std::string_view key) {
  return line.size() >= 2 && line.ends_with(']') &&
         SameName(TrimBlanks(line.substr(1, line.size() - 2)), key);
}

/// The text after the equals sign, without the blanks around it.
std::optional<std::string> FindValue(const std::string& key, const std::string& name) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::string wantedKey = Cp932ToUtf8(key);
  const std::string wantedName = Cp932ToUtf8(name);
  std::ifstream file(ReadEnvironment("KIV_REGISTRY_FILE"));
  bool inKey = false;
  bool first = true;
  for (std::string read; std::getline(file, read); first = false) {
    std::string_view line = read;
    if (first && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    line = TrimBlanks(line);
    if (line.starts_with('[')) {
      inKey = IsHeadingOf(line, wantedKey);
      continue;
    }
    if (!inKey || !SameName(line.substr(0, wantedName.size()), wantedName)) continue;
    const std::string_view rest = TrimBlanks(line.substr(wantedName.size()));
    if (rest.starts_with('=')) return std::string(TrimBlanks(rest.substr(1)));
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
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace kiv::platform
