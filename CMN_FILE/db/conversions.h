#pragma once

#include <span>
#include <string>
#include <string_view>

#include "CMN_FILE/db/column.h"
#include "platform/odbc/value.h"

// "Struct" is a member of a record struct, given as its bytes; "field" is the column's value.
namespace kiv {

/// The text up to a zero byte, or blanks of the full width when it is empty.
std::string StructToField(std::string_view member);
/// Trims the text and pads it with zero bytes. A fill of full-width blanks is kept as it is.
void FieldToStruct(std::string_view field, std::span<char> member);

/// Each empty part of the date becomes blanks.
std::string DateToField(std::string_view member);
/// Anything but eight characters is the empty date.
void FieldToDate(std::string_view field, std::span<char> member);

/// A zero with decimals has no digit before the point, as the server writes it.
std::string DoubleToText(double value, int decimals);

odbc::SqlType SqlTypeOf(const Column& column);
odbc::Value ToColumnValue(const Column& column, std::string_view member);
/// NULL reads as empty or zero.
void FromColumnValue(const Column& column, const odbc::Value& value, std::span<char> member);

}  // namespace kiv
