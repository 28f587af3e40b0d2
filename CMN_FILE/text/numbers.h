#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Nothing here depends on the locale or on the C library's rounding.
namespace kiv {

inline constexpr std::string_view kDigits = "0123456789";

/// Both skip leading white space, stop at the first byte that is no part of the number, and give 0
/// for a text without one. ParseInt saturates.
std::int64_t ParseInt(std::string_view text);
double ParseDouble(std::string_view text);

/// The value of the first n bytes; 0 when n is above 10 (integers) or 15 (doubles).
std::int64_t ParseIntN(std::string_view text, std::size_t n);
double ParseDoubleN(std::string_view text, std::size_t n);

/// Exactly n bytes, right-aligned and without decimals; empty when n is above 10 or 15.
std::string FormatIntN(std::int64_t value, std::size_t n);
std::string FormatDoubleN(double value, std::size_t n);

/// The value with that many decimals. With none it rounds half away from zero and never gives "-0".
std::string FormatFixed(double value, int decimals);

enum class Rounding {
  kDown = 0,    ///< Toward zero.
  kHalfUp = 1,  ///< Half away from zero.
  kUp = 2,      ///< Away from zero, but only when the first dropped digit is not 0.
};

/// Rounds on the decimal text of the value. Any other mode than the three cuts.
double RoundValue(double value, int decimals, Rounding mode);

/// The tax that a gross amount of whole units holds at a rate in percent of up to two decimals:
/// RoundValue(rate × gross / (rate + 100), 0, mode), but worked out exactly. In binary fractions a
/// rate such as 7.8 gives 350.99999999999994 for 4,851, which would be cut to 350 instead of 351.
double IncludedTax(double gross, double ratePercent, Rounding mode);

std::string RemoveCommas(std::string_view text);

enum class DigitCheck { kBlank = -1, kDigitsOnly = 0, kNonDigit = 1 };

/// Blanks at either end do not count.
DigitCheck HasNonDigit(std::string_view text);

enum class ZeroCode { kEmpty = -2, kAllZeros = -1, kFilled = 0, kRealCode = 1 };

/// Classifies a code; blanks at either end do not count.
ZeroCode CheckZeroCode(std::string_view code);
/// Also turns an empty or all-zero code into `width` zeros, and then answers kFilled.
ZeroCode CheckZeroCode(std::string& code, std::size_t width);

}  // namespace kiv
