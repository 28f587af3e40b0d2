#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "jvimport/column_layout.h"

namespace kiv::jvimport {

using FieldTexts = std::vector<std::string>;

/// The fields of a line, with their quotes resolved. A delimiter at the end opens no further field.
FieldTexts SplitRecord(std::string_view line, char delimiter);

bool EndsInDelimiter(std::string_view line, char delimiter);

/// Whether a line split into `countAsRead` fields has `count`, allowing for one missing at the end.
bool FitsFieldCount(std::size_t countAsRead, std::size_t count);

/// Whether there are `count` fields. One missing at the end is added, empty.
bool CheckFieldCount(FieldTexts& fields, std::size_t count);

/// Brings each field to its column's width. A field that is too long stays too long.
void NormalizeFields(FieldTexts& fields, const ColumnLayout& layout);

}  // namespace kiv::jvimport
