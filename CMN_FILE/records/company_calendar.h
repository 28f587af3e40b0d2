#pragma once

#include <optional>

#include "CMN_FILE/records/infsf3.h"
#include "CMN_FILE/records/mhead1.h"

// The date rules that depend on a company's settings.
namespace kiv {

using EraCode = FixedText<4>;

/// A date as the company writes it: with a two-place year, of an era or of the western calendar.
struct EraDate {
  FixedText<2> year;
  FixedText<2> month;
  FixedText<2> day;
  EraCode code;  ///< Empty for a western year.
};

/// The index of the latest era that fits, if any does.
std::optional<std::size_t> FindEraByDate(const Date& date, const std::array<Date, 3>& starts);
std::optional<std::size_t> FindEraByCode(const EraCode& code, const std::array<EraCode, 3>& codes);

/// Nothing for a date before the first era or beyond an era's year 99.
std::optional<EraDate> ToEraDate(const Date& date, const Mhead1Record& header);

/// Western years up to 80 are 20xx, the others 19xx. Nothing for an unknown era code.
std::optional<Date> FromEraYear(const EraDate& date, const Mhead1Record& header);

/// Pads a western year with a zero and an era year with a blank.
FixedText<2> ReformatTwoDigits(std::string_view year, const Mhead1Record& header);

/// Whether a voucher may bear this date: inside the fiscal year and the range open for input.
RangeCheck CheckDateAgainstPeriods(const Mhead1Record& header, const Infsf3Record& restriction,
                                   const Date& date, PeriodKind kind);

}  // namespace kiv
