#include "CMN_FILE/db/extra_columns.h"

#include <algorithm>
#include <array>
#include <utility>

#include "CMN_FILE/text/fixed_text.h"
#include "CMN_FILE/text/format.h"
#include "CMN_FILE/text/numbers.h"
#include "platform/odbc/error.h"

namespace kiv {
namespace {

using enum odbc::SqlType;

constexpr std::array<odbc::SqlType, ExtraColumn::kLastDataType + 1> kSqlTypes{
    kInteger, kInteger, kInteger, kSingle, kDouble, kTimestamp, kTimestamp,
    kText,    kText,    kText,    kText,   kText,   kText,      kBit};

constexpr int kFloatDecimals = 6;
constexpr std::size_t kYearPlaces = 4;
constexpr std::uint32_t kNanosecondsPerMillisecond = 1'000'000;

/// The parts that a narrow field has no room for are 0.
odbc::Timestamp ParseTimestamp(std::string_view field) {
  const auto next = [&](std::size_t places) {
    const std::int64_t part = ParseIntN(field, places);
    field.remove_prefix(std::min(places, field.size()));
    return static_cast<std::uint16_t>(part);
  };
  return {static_cast<std::int16_t>(next(kYearPlaces)), next(2), next(2), next(2), next(2), next(2),
          next(3) * kNanosecondsPerMillisecond};
}

std::int32_t ParseInteger(const ExtraColumn& column, std::string_view text) {
  const std::int64_t value = ParseInt(text);
  if (!std::in_range<std::int32_t>(value)) {
    throw odbc::Error(odbc::Error::kFailed, "Numeric value out of range: " + column.name);
  }
  return static_cast<std::int32_t>(value);
}

struct Formatter {
  std::string operator()(std::monostate) const { return isText ? "" : std::string(width, ' '); }
  /// One blank keeps an empty text apart from NULL, and the database takes it for the same text.
  std::string operator()(const std::string& text) const { return text.empty() ? " " : text; }
  std::string operator()(std::int32_t n) const { return JustifyRight(std::to_string(n), width); }
  std::string operator()(double n) const {
    return JustifyRight(FormatFixed(n, kFloatDecimals), width);
  }
  std::string operator()(const odbc::Timestamp& t) const {
    return TrimRightPad(Format("%4d%2d%2d%2d%2d%2d%3u", t.year, t.month, t.day, t.hour, t.minute,
                               t.second, t.nanoseconds / kNanosecondsPerMillisecond),
                        width);
  }

  std::size_t width;
  bool isText;
};

}  // namespace

std::size_t TotalWidth(std::span<const ExtraColumn> columns) {
  std::size_t total = 0;
  for (const ExtraColumn& column : columns) total += column.width;
  return total;
}

odbc::SqlType SqlTypeOf(const ExtraColumn& column) {
  return kSqlTypes.at(static_cast<std::size_t>(column.dataType));
}

odbc::Value ParseExtraValue(const ExtraColumn& column, std::string_view field) {
  const odbc::SqlType type = SqlTypeOf(column);
  field = UpToNul(field);
  const std::string deciding =
      type == kText ? std::string(field)
                    : RemoveSpaces(type == kTimestamp ? field.substr(0, kYearPlaces) : field);
  if (deciding.empty()) return {type, {}};
  switch (type) {
    case kInteger: return {type, ParseInteger(column, deciding)};
    case kBit: return {type, static_cast<std::uint8_t>(ParseInt(deciding) != 0)};
    case kSingle: return {type, static_cast<float>(ParseDouble(deciding))};
    case kDouble: return {type, ParseDouble(deciding)};
    case kTimestamp: return {type, ParseTimestamp(field)};
    default: return {type, deciding};
  }
}

std::string FormatExtraValue(const ExtraColumn& column, const odbc::Value& value) {
  std::string field(column.width, '\0');
  StoreText(std::visit(Formatter{column.width, value.type == kText}, value.data), field);
  return field;
}

}  // namespace kiv
