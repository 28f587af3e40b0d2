#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "CMN_FILE/text/date.h"
#include "CMN_FILE/text/fixed_text.h"
#include "CMN_FILE/text/periods.h"

namespace kiv {

template <std::size_t N>
using Bytes = std::array<std::uint8_t, N>;

/// The conversion between a record's member and its column. The member's type picks it.
enum class Conversion {
  kText,           ///< FixedText: trimmed when read; blanks in the table when empty.
  kUntrimmedText,  ///< FixedText that keeps the table's padding.
  kDate,           ///< Date
  kDecimal,        ///< double
  kByte,           ///< uint8_t or PeriodKind, for tinyint.
  kSmallInt,       ///< uint16_t
  kInt,            ///< int32_t
  kBinary,         ///< Bytes
};

/// One column of a table, and the member of the record struct that holds it.
struct Column {
  constexpr std::string_view Name() const { return name.data(); }

  constexpr Column WithDecimals(int count) const {
    Column changed = *this;
    changed.decimals = count;
    return changed;
  }

  constexpr Column Untrimmed() const {
    Column changed = *this;
    changed.conversion = Conversion::kUntrimmedText;
    return changed;
  }

  /// The same column of a numbered series: "tiKeta" becomes "tiKeta07".
  constexpr Column Numbered(std::size_t number, std::size_t leastDigits, std::size_t shift) const {
    Column changed = *this;
    std::size_t end = Name().size();
    if (number >= 10 || leastDigits > 1) changed.name[end++] = static_cast<char>('0' + number / 10);
    changed.name[end] = static_cast<char>('0' + number % 10);
    changed.offset += shift;
    return changed;
  }

  std::array<char, 20> name{};
  Conversion conversion = Conversion::kText;
  std::size_t offset = 0;
  std::size_t width = 0;
  int decimals = 0;
  bool writeOnly = false;  ///< Written from a member that another column fills.
};

template <typename Member>
constexpr Conversion ConversionOf() {
  if constexpr (std::is_same_v<Member, Date>) {
    return Conversion::kDate;
  } else if constexpr (std::is_same_v<Member, double>) {
    return Conversion::kDecimal;
  } else if constexpr (std::is_same_v<Member, std::uint8_t> || std::is_same_v<Member, PeriodKind>) {
    return Conversion::kByte;
  } else if constexpr (std::is_same_v<Member, std::uint16_t>) {
    return Conversion::kSmallInt;
  } else if constexpr (std::is_same_v<Member, std::int32_t>) {
    return Conversion::kInt;
  } else if constexpr (std::is_same_v<Member, Bytes<sizeof(Member)>>) {
    return Conversion::kBinary;
  } else {
    static_assert(std::is_same_v<Member, FixedText<sizeof(Member)>>, "no conversion for this type");
    return Conversion::kText;
  }
}

template <typename Member>
constexpr Column MakeColumn(std::string_view name, std::size_t offset) {
  Column column{.conversion = ConversionOf<Member>(), .offset = offset, .width = sizeof(Member)};
  std::copy(name.begin(), name.end(), column.name.begin());
  return column;
}

/// How many columns a piece of a column list holds: one, or a whole list.
template <typename Piece>
inline constexpr std::size_t kColumnsIn = 1;
template <std::size_t N>
inline constexpr std::size_t kColumnsIn<std::array<Column, N>> = N;

/// Joins single columns and lists of columns into one list, in binding order.
template <typename... Pieces>
constexpr auto Columns(const Pieces&... pieces) {
  std::array<Column, (kColumnsIn<Pieces> + ...)> all{};
  auto next = all.begin();
  const auto append = [&]<typename Piece>(const Piece& piece) {
    if constexpr (std::is_same_v<Piece, Column>) {
      *next++ = piece;
    } else {
      next = std::copy(piece.begin(), piece.end(), next);
    }
  };
  (append(pieces), ...);
  return all;
}

/// Repeats the columns of one element for every element of an array member, numbering their names.
template <typename Array, std::size_t N>
constexpr auto RepeatColumns(const std::array<Column, N>& ofElement, std::size_t offset,
                             std::size_t firstNumber, std::size_t leastDigits) {
  std::array<Column, N * std::tuple_size_v<Array>> all{};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const std::size_t element = i / N;
    all[i] = ofElement[i % N].Numbered(firstNumber + element, leastDigits,
                                       offset + element * sizeof(typename Array::value_type));
  }
  return all;
}

}  // namespace kiv

/// The column that is named like the member.
#define COLUMN(Record, member) \
  ::kiv::MakeColumn<decltype(Record::member)>(#member, offsetof(Record, member))

/// The columns of an array member, named like it with a number from `first` on.
#define NUMBERED_COLUMNS(Record, member, first, leastDigits)                               \
  ::kiv::RepeatColumns<decltype(Record::member)>(                                          \
      ::kiv::Columns(::kiv::MakeColumn<decltype(Record::member)::value_type>(#member, 0)), \
      offsetof(Record, member), first, leastDigits)
