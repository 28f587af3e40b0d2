#include "translate.h"

#include <algorithm>
#include <span>
#include <vector>

#include "error.h"
#include "tokens.h"

namespace devdb {
namespace {

using Tokens = std::span<const Token>;

struct Hint {
  std::string_view name;
  bool exclusive;
};

constexpr Hint kHints[] = {{"NOLOCK", false},  {"HOLDLOCK", false}, {"PAGLOCK", false},
                           {"TABLOCK", false}, {"UPDLOCK", true},   {"TABLOCKX", true}};

struct IntegerType {
  std::string_view name;
  std::string_view range;
};

constexpr IntegerType kIntegerTypes[] = {{"tinyint", "0 AND 255"},
                                         {"smallint", "-32768 AND 32767"},
                                         {"int", "-2147483648 AND 2147483647"}};

constexpr std::string_view kUserTables =
    "(SELECT name, 'U' AS type FROM sqlite_schema WHERE type = 'table')";

Token Take(Tokens& rest) {
  if (rest.empty()) throw SyntaxError("The statement ends too early.");
  const Token token = rest.front();
  rest = rest.subspan(1);
  return token;
}

bool StartsWith(Tokens tokens, std::string_view keyword) {
  return !tokens.empty() && tokens.front().Is(keyword);
}

bool Accept(Tokens& rest, std::string_view keyword) {
  if (!StartsWith(rest, keyword)) return false;
  Take(rest);
  return true;
}

void Expect(Tokens& rest, std::string_view keyword) {
  if (!Accept(rest, keyword)) throw SyntaxError("Expected " + std::string(keyword) + ".");
}

/// Takes a parenthesised group and returns what is inside it.
Tokens TakeGroup(Tokens& rest) {
  Expect(rest, "(");
  const Tokens inside = rest;
  for (int depth = 1; depth > 0;) {
    const Token token = Take(rest);
    if (token.Is("(")) ++depth;
    if (token.Is(")")) --depth;
  }
  return inside.first(inside.size() - rest.size() - 1);
}

const Hint* HintAt(Tokens tokens) {
  if (tokens.size() < 3 || !tokens[0].Is("(") || !tokens[2].Is(")")) return nullptr;
  const Hint* hint =
      std::ranges::find_if(kHints, [&](const Hint& known) { return tokens[1].Is(known.name); });
  return hint == std::end(kHints) ? nullptr : hint;
}

/// Double quotes are the only quoting of names that both SQLite and its ODBC driver understand.
std::string QuotedName(const Token& token) {
  std::string quoted = "\"";
  for (const char c : token.Name()) {
    quoted += c;
    if (c == '"') quoted += c;
  }
  quoted += '"';
  return quoted;
}

/// Rewrites names, hints and UPPER. Sets `needs_lock` on meeting an exclusive hint.
std::string Rewrite(Tokens rest, bool& needs_lock) {
  std::string sql;
  bool after_from = false;
  while (!rest.empty()) {
    sql += rest.front().gap;
    if (const Hint* hint = HintAt(rest)) {
      needs_lock |= hint->exclusive;
      TakeGroup(rest);
      sql += ' ';
      continue;
    }
    const Token token = Take(rest);
    if (StartsWith(rest, ".") && token.Names("dbo")) {
      Take(rest);
      sql += ' ';
      continue;
    }
    if (after_from && token.Names("sysobjects")) {
      sql += kUserTables;
    } else if (token.Is("UPPER") && StartsWith(rest, "(")) {
      // A function's result loses its column's collation.
      sql += "upper(" + Rewrite(TakeGroup(rest), needs_lock) + ") COLLATE RTRIM ";
    } else if (token.kind == Token::Kind::kBracketed) {
      sql += QuotedName(token);
    } else {
      sql += token.text;
    }
    after_from = token.Is("FROM");
  }
  return sql;
}

/// The same strictness that schema/strict.sed gives the other tables.
std::string TakeColumnDefinition(Tokens& rest) {
  const std::string name = QuotedName(Take(rest));
  const Token type = Take(rest);
  std::string sql;
  if (type.Names("char")) {
    Tokens width = TakeGroup(rest);
    sql = name + " TEXT COLLATE RTRIM CHECK (length(CAST(" + name +
          " AS BLOB)) <= " + Take(width).Name() + ")";
  }
  for (const IntegerType& integer : kIntegerTypes) {
    if (!type.Names(integer.name)) continue;
    sql = name + " INTEGER CHECK (" + name + " BETWEEN " + std::string(integer.range) + ")";
  }
  if (sql.empty()) throw SyntaxError("Unsupported column type " + type.Name() + ".");
  if (Accept(rest, "NOT")) {
    Expect(rest, "NULL");
    sql += " NOT NULL";
  }
  return sql;
}

std::string CreateTable(Tokens rest) {
  std::string sql = "CREATE TABLE " + QuotedName(Take(rest)) + " (";
  Tokens columns = TakeGroup(rest);
  sql += TakeColumnDefinition(columns);
  while (Accept(columns, ",")) sql += ", " + TakeColumnDefinition(columns);
  if (Accept(rest, "ON")) Take(rest);
  if (!columns.empty() || !rest.empty()) throw SyntaxError("Unsupported table definition.");
  return sql + ") STRICT";
}

}  // namespace

Translation Translate(std::string_view tsql) {
  const std::vector<Token> tokens = Tokenize(tsql);
  Tokens rest = tokens;
  Translation result;

  if (Accept(rest, "USE")) result.database = Take(rest).Name();
  if (Accept(rest, "IF")) {
    result.condition = Accept(rest, "NOT") ? "SELECT 1 WHERE NOT" : "SELECT 1 WHERE";
    Expect(rest, "EXISTS");
    result.condition += " EXISTS (" + Rewrite(TakeGroup(rest), result.needs_lock) + ")";
  }
  if (rest.empty()) return result;

  if (Accept(rest, "SET")) {
    Expect(rest, "CONCAT_NULL_YIELDS_NULL");
    Expect(rest, "OFF");
    return result;
  }
  result.returns_rows = StartsWith(rest, "SELECT");
  result.needs_lock |= !result.returns_rows;
  if (rest.size() > 1 && rest[0].Is("CREATE") && rest[1].Is("TABLE")) {
    result.sql = CreateTable(rest.subspan(2));
  } else if (Accept(rest, "DELETE")) {
    Accept(rest, "FROM");
    result.sql = "DELETE FROM " + Rewrite(rest, result.needs_lock);
  } else {
    result.sql = Rewrite(rest, result.needs_lock);
  }
  return result;
}

}  // namespace devdb
