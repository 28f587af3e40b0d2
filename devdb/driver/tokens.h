#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace devdb {

/// A piece of a T-SQL statement. Its views point into the statement's text.
struct Token {
  enum class Kind { kWord, kBracketed, kQuoted, kSymbol };

  Kind kind;
  std::string_view gap;   ///< The white space before it.
  std::string_view text;  ///< As written, with its brackets or quotes.

  /// Whether this is the given keyword or symbol. A bracketed name is never a keyword.
  bool Is(std::string_view keyword) const;
  /// Whether this is the given name, in brackets or not.
  bool Names(std::string_view name) const;
  /// The name without its brackets and escapes.
  std::string Name() const;
};

/// Throws Error for an unclosed name or literal.
std::vector<Token> Tokenize(std::string_view sql);

}  // namespace devdb
