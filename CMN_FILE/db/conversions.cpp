#include "CMN_FILE/db/conversions.h"

#include <algorithm>
#include <cstring>

#include "CMN_FILE/text/numbers.h"

namespace kiv {
namespace {

template <typename Number>
Number Load(std::string_view member) {
  Number number;
  std::memcpy(&number, member.data(), sizeof number);
  return number;
}

template <typename Number>
void Store(Number number, std::span<char> member) {
  std::memcpy(member.data(), &number, sizeof number);
}

}  // namespace

std::string StructToField(std::string_view member) {
  const std::string_view text = UpToNul(member);
  return text.empty() ? std::string(member.size(), ' ') : std::string(text);
}

void FieldToStruct(std::string_view field, std::span<char> member) {
  const std::string_view trimmed = TrimRight(field);
  const bool fullWidthFill =
      trimmed.empty() && field.size() == member.size() && field.find(' ') == std::string_view::npos;
  StoreText(fullWidthFill ? field : trimmed, member);
}

std::string DateToField(std::string_view member) {
  return StructToField(member.substr(0, 4)) + StructToField(member.substr(4, 2)) +
         StructToField(member.substr(6, 2));
}

void FieldToDate(std::string_view field, std::span<char> member) {
  field = field.substr(0, field.find_last_not_of(" \t\r\n") + 1);
  StoreText(field.size() == Date::kWidth ? field : "", member);
}

std::string DoubleToText(double value, int decimals) {
  std::string text = FormatFixed(value, decimals);
  if (decimals != 0 && ParseDouble(text) == 0) text.erase(0, text.find('.'));
  return text;
}

odbc::SqlType SqlTypeOf(const Column& column) {
  switch (column.conversion) {
    case Conversion::kByte:
    case Conversion::kSmallInt:
    case Conversion::kInt: return odbc::SqlType::kInteger;
    case Conversion::kBinary: return odbc::SqlType::kBinary;
    default: return odbc::SqlType::kText;
  }
}

odbc::Value ToColumnValue(const Column& column, std::string_view member) {
  const odbc::SqlType type = SqlTypeOf(column);
  switch (column.conversion) {
    case Conversion::kText:
    case Conversion::kUntrimmedText: break;
    case Conversion::kDate: return {type, DateToField(member)};
    case Conversion::kDecimal: return {type, DoubleToText(Load<double>(member), column.decimals)};
    case Conversion::kByte: return {type, std::int32_t{Load<std::uint8_t>(member)}};
    case Conversion::kSmallInt: return {type, std::int32_t{Load<std::uint16_t>(member)}};
    case Conversion::kInt: return {type, Load<std::int32_t>(member)};
    case Conversion::kBinary: return {type, std::string(member)};
  }
  return {type, StructToField(member)};
}

void FromColumnValue(const Column& column, const odbc::Value& value, std::span<char> member) {
  const auto* heldText = std::get_if<std::string>(&value.data);
  const auto* heldNumber = std::get_if<std::int32_t>(&value.data);
  const std::string_view text = heldText != nullptr ? *heldText : std::string_view();
  const std::int32_t number = heldNumber != nullptr ? *heldNumber : 0;
  switch (column.conversion) {
    case Conversion::kText: FieldToStruct(text, member); break;
    case Conversion::kUntrimmedText: StoreText(text, member); break;
    case Conversion::kDate: FieldToDate(text, member); break;
    case Conversion::kDecimal: Store(ParseDouble(text), member); break;
    case Conversion::kByte: Store(static_cast<std::uint8_t>(number), member); break;
    case Conversion::kSmallInt: Store(static_cast<std::uint16_t>(number), member); break;
    case Conversion::kInt: Store(number, member); break;
    case Conversion::kBinary:
      std::copy_n(text.begin(), std::min(text.size(), member.size()), member.begin());
      break;
  }
}

}  // namespace kiv
