#pragma once

#include <array>

namespace kiv {

enum class Side { kDebit, kCredit };

inline constexpr std::array kSides{Side::kDebit, Side::kCredit};

constexpr Side Opposite(Side side) { return side == Side::kDebit ? Side::kCredit : Side::kDebit; }

/// One value for each side, so that debit and credit share their code.
template <typename T>
struct BySide {
  constexpr T& operator[](Side side) { return side == Side::kDebit ? debit : credit; }
  constexpr const T& operator[](Side side) const { return side == Side::kDebit ? debit : credit; }

  T debit{};
  T credit{};
};

}  // namespace kiv
