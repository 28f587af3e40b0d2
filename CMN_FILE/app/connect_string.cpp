/*
 * Builds the connect string for a login and checks the string that the driver hands back.
 * BuildConnectString writes DSN and DATABASE, and ConnectStringNames looks up the same two
 * keywords through FindAttribute, which steps over each value with TakeValue. Braces are searched
 * with FindChar, because in code page 932 their bytes can also be the second half of a character.
 */
#include "CMN_FILE/app/connect_string.h"

#include <algorithm>
#include <optional>

#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/cp932.h"
#include "CMN_FILE/text/format.h"

namespace kiv {
namespace {

constexpr char kAdministrator[] = "KIV_ADMINISTRATOR";

/// Removes one value and the semicolon behind it from the front, and returns the value unescaped.
std::string TakeValue(std::string_view& rest) {
  std::string value;
  const bool braced = rest.starts_with('{');
  // A doubled closing brace stands for one: from {a}}b} the first pass takes a, the second finds
  // the leftover brace in front, adds it and takes b, which gives a}b.
  while (rest.starts_with('{') || (braced && rest.starts_with('}'))) {
    if (rest.starts_with('}')) value += '}';
    const std::size_t close = std::min(FindChar(rest, '}', 1), rest.size());
    value += rest.substr(1, close - 1);
    rest.remove_prefix(std::min(close + 1, rest.size()));
  }
  const std::size_t end = std::min(rest.find(';'), rest.size());
  if (!braced) value = rest.substr(0, end);
  rest.remove_prefix(std::min(end + 1, rest.size()));
  return value;
}

std::optional<std::string> FindAttribute(std::string_view rest, std::string_view name) {
  for (std::size_t equals = rest.find('='); equals != std::string_view::npos;
       equals = rest.find('=')) {
    const std::string_view keyword = Trim(rest.substr(0, equals));
    rest.remove_prefix(equals + 1);
    // The value is consumed even under another keyword, so an equals sign inside braces is not
    // taken for the next attribute.
    std::string value = TakeValue(rest);
    if (keyword == name) return value;
  }
  return std::nullopt;
}

}  // namespace

bool IsPlainConnectValue(std::string_view value) {
  // A lead byte at the end would swallow the semicolon that follows.
  if (IsLeadByteAtEnd(value, value.size())) return false;
  return std::ranges::none_of(std::string_view(";{}="), [&](char special) {
    return FindChar(value, special) != std::string_view::npos;
  });
}

std::string BuildConnectString(const std::string& dataSource, const std::string& database,
                               const std::string& password) {
  const bool plain = IsPlainConnectValue(password) && Trim(password) == password;
  return Format("DSN=%s; UID=%s; PWD=%s;DATABASE=%s;Trusted_connection=No", dataSource.c_str(),
                kAdministrator, (plain ? password : Enclose(password, '{', '}')).c_str(),
                database.c_str());
}

bool ConnectStringNames(std::string_view completed, std::string_view dataSource,
                        std::string_view database) {
  // An absent attribute compares unequal, even to an empty name.
  return FindAttribute(completed, "DSN") == dataSource &&
         FindAttribute(completed, "DATABASE") == database;
}

}  // namespace kiv
