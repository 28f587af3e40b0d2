/*
 * Reads a connection string of key=value attributes parted by semicolons into a Login, and writes
 * a Login back as such a string. The parser eats its view from the front: it cuts off a key, then
 * TakeValue cuts off the value and leaves the separator for the next round.
 */
#include "connect_string.h"

#include <map>

#include "cp932.h"
#include "error.h"

namespace devdb {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

Error Malformed() { return {"08001", 0, "The connection string is malformed."}; }

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == kNone) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string TakeValue(std::string_view& rest) {
  if (rest.starts_with('{')) {
    const std::size_t closer = FindCloser(rest, 1, '}');
    if (closer == kNone) throw Malformed();
    // `{a;b}}c}` gives `a;b}c`: within braces a semicolon is plain text and a doubled closing
    // brace stands for one.
    std::string value = Undouble(rest.substr(1, closer - 1), '}');
    rest.remove_prefix(closer + 1);
    if (!Trimmed(rest.substr(0, rest.find(';'))).empty()) throw Malformed();
    return value;
  }
  std::string value(rest.substr(0, rest.find(';')));
  rest.remove_prefix(value.size());
  return value;
}

}  // namespace

Login ParseConnectString(std::string_view text) {
  std::map<std::string, std::string> attributes;
  while (text.find_first_not_of("; ") != kNone) {
    text.remove_prefix(text.find_first_not_of("; "));
    const std::size_t equals = text.find_first_of("=;");
    if (equals == kNone || text[equals] != '=') throw Malformed();
    const std::string key = ToUpper(Trimmed(text.substr(0, equals)));
    text.remove_prefix(equals + 1);
    // TakeValue runs for repeated and unknown keys too, since it is what moves the text on;
    // emplace then keeps the first value.
    attributes.emplace(key, TakeValue(text));
  }
  // A missing attribute reads as empty. Spaces around the password are kept as part of it.
  return {.data_source = Trimmed(attributes["DSN"]),
          .user = Trimmed(attributes["UID"]),
          .password = attributes["PWD"],
          .database = Trimmed(attributes["DATABASE"])};
}

std::string CompletedConnectString(const Login& login) {
  return "DSN=" + login.data_source + ";UID=" + login.user + ";DATABASE=" + login.database;
}

}  // namespace devdb
