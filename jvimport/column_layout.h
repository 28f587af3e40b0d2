#pragma once

#include <cstddef>
#include <vector>

#include "CMN_FILE/db/extra_columns.h"
#include "jvimport/fields.h"

namespace kiv::jvimport {

/// Something that the journal rows (list A) and the tax lines (list B) each have.
template <typename T>
struct ByList {
  T journal;
  T taxLines;
};

using ColumnLists = ByList<std::vector<ExtraColumn>>;

enum class FieldKind { kCode, kText, kAmount, kJournalColumn, kTaxLineColumn };

struct LayoutColumn {
  Field field;
  std::size_t width;  ///< In bytes.
  FieldKind kind;
};

/// The fields of a line, in the file's order.
using ColumnLayout = std::vector<LayoutColumn>;

/// The long layout is the one with the vendor's code.
enum class LayoutForm { kShort, kLong };

ColumnLayout BuildColumnLayout(LayoutForm form, const ColumnLists& lists);

}  // namespace kiv::jvimport
