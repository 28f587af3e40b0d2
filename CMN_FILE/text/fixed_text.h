#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "CMN_FILE/text/blanks.h"
#include "CMN_FILE/text/cp932.h"

namespace kiv {

/// Fills a field with a text, cut at a character boundary or padded with zero bytes.
inline void StoreText(std::string_view text, std::span<char> field) {
  const std::string_view kept = CutAtCharBoundary(text, field.size());
  std::fill(std::copy(kept.begin(), kept.end(), field.begin()), field.end(), '\0');
}

/// A text of at most N bytes, held in place and padded with zero bytes.
template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kWidth = N;

  constexpr FixedText() = default;
  explicit FixedText(std::string_view text) { StoreText(text, bytes_); }
  FixedText& operator=(std::string_view text) {
    *this = FixedText(text);
    return *this;
  }

  /// The text up to its first zero byte.
  std::string_view view() const { return UpToNul(raw()); }
  std::string str() const { return std::string(view()); }
  /// All N bytes.
  std::string_view raw() const { return {bytes_.data(), N}; }
  bool empty() const { return bytes_[0] == '\0'; }

  /// Ignores trailing blanks, as the database does.
  bool operator==(const FixedText& other) const {
    return TrimRight(view()) == TrimRight(other.view());
  }

 private:
  std::array<char, N> bytes_{};
};

}  // namespace kiv
