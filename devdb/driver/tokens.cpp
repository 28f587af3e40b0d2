#include "tokens.h"

#include "cp932.h"
#include "error.h"

namespace devdb {
namespace {

bool IsWordStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

std::size_t EndOfWord(std::string_view sql, std::size_t at) {
  while (at < sql.size() && IsWordStart(sql[at])) at += CharLength(sql, at);
  return at;
}

std::size_t EndOfName(std::string_view sql, std::size_t start) {
  const std::size_t closer = FindCloser(sql, start + 1, ']');
  if (closer == std::string_view::npos) throw SyntaxError("Unclosed bracket.");
  return closer + 1;
}

std::size_t EndOfLiteral(std::string_view sql, std::size_t start) {
  const char quote = sql[start];
  const std::size_t closer = FindCloser(sql, start + 1, quote);
  if (closer == std::string_view::npos) throw SyntaxError("Unclosed quotation mark.");
  // SQLite reads by byte and would not lose the quote, which would hide the sender's fault.
  for (std::size_t at = start + 1; at < closer; at += CharLength(sql, at)) {
    if (IsLeadByte(sql[at]) && sql[at + 1] == quote) {
      throw SyntaxError("A lead byte swallows a quotation mark.");
    }
  }
  return closer + 1;
}

}  // namespace

bool Token::Is(std::string_view keyword) const {
  return (kind == Kind::kWord && EqualsIgnoringCase(text, keyword)) ||
         (kind == Kind::kSymbol && text == keyword);
}

bool Token::Names(std::string_view name) const {
  if (kind != Kind::kBracketed) return Is(name);
  return EqualsIgnoringCase(text.substr(1, text.size() - 2), name);
}

std::string Token::Name() const {
  if (kind != Kind::kBracketed) return std::string(text);
  return Undouble(text.substr(1, text.size() - 2), ']');
}

std::vector<Token> Tokenize(std::string_view sql) {
  std::vector<Token> tokens;
  tokens.reserve(sql.size() / 4);
  for (std::size_t end = 0;;) {
    const std::size_t start = sql.find_first_not_of(" \t\r\n", end);
    if (start == std::string_view::npos) return tokens;
    const std::string_view gap = sql.substr(end, start - end);
    auto kind = Token::Kind::kSymbol;
    end = start + 1;
    if (sql[start] == '[') {
      kind = Token::Kind::kBracketed;
      end = EndOfName(sql, start);
    } else if (sql[start] == '\'' || sql[start] == '"') {
      kind = Token::Kind::kQuoted;
      end = EndOfLiteral(sql, start);
    } else if (IsWordStart(sql[start])) {
      kind = Token::Kind::kWord;
      end = EndOfWord(sql, start);
    }
    tokens.push_back({kind, gap, sql.substr(start, end - start)});
  }
}

}  // namespace devdb
