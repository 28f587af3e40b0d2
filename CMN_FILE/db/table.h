#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "CMN_FILE/db/column.h"

namespace kiv {

/// How the conditions of a key are written.
enum class KeyStyle {
  kPadded,      ///< name = 'text', padded with blanks to the column's width.
  kUnpadded,    ///< name = 'text', the text as it stands.
  kAsStored,    ///< ( name = 'text' ), the text as it stands.
  kRenumbered,  ///< As kAsStored, but a code is read as a number and right-aligned.
};

struct KeyColumn {
  constexpr KeyColumn() = default;
  constexpr KeyColumn(const char* columnName) : name(columnName) {}  // NOLINT: lists of names

  std::string_view name;
  bool neverRenumbered = false;
};

/// A text column that is not a number, in a key whose other codes are.
constexpr KeyColumn FreeText(const char* name) {
  KeyColumn column(name);
  column.neverRenumbered = true;
  return column;
}

/// One way to find rows. The values of a key are passed in the table's own record struct.
struct Key {
  static constexpr std::size_t kMostColumns = 10;

  int kind;
  KeyStyle style;
  std::array<KeyColumn, kMostColumns> columns;  ///< Ends at the first one without a name.
};

/// Everything that the statements of a record class derive from.
struct Table {
  static constexpr std::string_view kNamedAtRunTime = "no-set";

  constexpr const Column* FindColumn(std::string_view columnName) const {
    const auto found = std::ranges::find(columns, columnName, &Column::Name);
    return found == columns.end() ? nullptr : &*found;
  }

  /// Whether the keys name only columns of this table.
  constexpr bool HasColumnsOf(std::span<const Key> someKeys) const {
    return std::ranges::all_of(someKeys, [&](const Key& key) {
      return std::ranges::all_of(key.columns, [&](const KeyColumn& column) {
        return column.name.empty() ||
               std::ranges::find(columns, column.name, &Column::Name) != columns.end();
      });
    });
  }

  std::string_view name;
  std::span<const Column> columns;
  /// Selects no row, but is not constant-false: the server would skip the table and its lock hint.
  std::string_view noRowFilter{};
  std::span<const Key> keys{};
};

/// Where a column that two tables have by the same name lies in the record struct of each.
struct SharedColumn {
  std::size_t fromOffset = 0;
  std::size_t toOffset = 0;
  std::size_t width = 0;
};

/// The column of `table` that is named like `column`, or the end of its columns. An iterator rather
/// than FindColumn's pointer, since GCC's sanitizers keep a comparison with null from being
/// constant.
constexpr auto FindNamesake(const Table& table, const Column& column) {
  return std::ranges::find(table.columns, column.Name(), &Column::Name);
}

/// The columns of `kTo` that `kFrom` has too, in the order of `kTo`.
template <const Table& kFrom, const Table& kTo>
constexpr auto SharedColumns() {
  constexpr auto isShared = [](const Column& column) {
    return FindNamesake(kFrom, column) != kFrom.columns.end();
  };
  std::array<SharedColumn, std::ranges::count_if(kTo.columns, isShared)> shared{};
  auto next = shared.begin();
  for (const Column& column : kTo.columns) {
    const auto source = FindNamesake(kFrom, column);
    if (source != kFrom.columns.end()) *next++ = {source->offset, column.offset, column.width};
  }
  return shared;
}

/// Whether every name that the two tables share stands for one type in both.
template <const Table& kFrom, const Table& kTo>
constexpr bool SharedColumnsAgree() {
  return std::ranges::all_of(kTo.columns, [](const Column& column) {
    const auto source = FindNamesake(kFrom, column);
    return source == kFrom.columns.end() ||
           (source->conversion == column.conversion && source->width == column.width);
  });
}

/// The filter of a key, with the values that `record` holds.
std::string KeyFilter(const Table& table, const Key& key, std::string_view record);

}  // namespace kiv
