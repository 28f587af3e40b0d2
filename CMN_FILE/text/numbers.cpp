#include "CMN_FILE/text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "CMN_FILE/text/blanks.h"

namespace kiv {
namespace {

constexpr std::size_t kMostIntPlaces = 10;
constexpr std::size_t kMostDoublePlaces = 15;
constexpr int kDefaultDecimals = 6;

/// Removes leading white space and a sign, and tells whether the sign was a minus.
bool TakeSign(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

bool StartsWithDigit(std::string_view text) {
  return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

}  // namespace

std::int64_t ParseInt(std::string_view text) {
  const bool negative = TakeSign(text);
  if (!StartsWithDigit(text)) return 0;
  std::int64_t value = std::numeric_limits<std::int64_t>::max();
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative ? -value : value;
}

double ParseDouble(std::string_view text) {
  const bool negative = TakeSign(text);
  if (!StartsWithDigit(text) && !text.starts_with('.')) return 0;
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return negative ? -value : value;
}

std::int64_t ParseIntN(std::string_view text, std::size_t n) {
  return n <= kMostIntPlaces ? ParseInt(text.substr(0, n)) : 0;
}

double ParseDoubleN(std::string_view text, std::size_t n) {
  return n <= kMostDoublePlaces ? ParseDouble(text.substr(0, n)) : 0;
}

std::string FormatIntN(std::int64_t value, std::size_t n) {
  return n <= kMostIntPlaces ? JustifyRight(std::to_string(value), n).substr(0, n) : "";
}

std::string FormatDoubleN(double value, std::size_t n) {
  return n <= kMostDoublePlaces ? JustifyRight(FormatFixed(value, 0), n).substr(0, n) : "";
}

std::string FormatFixed(double value, int decimals) {
  // Adding zero turns a negative zero into a positive one.
  if (decimals == 0) value = std::round(value) + 0.0;
  std::array<char, 2 * std::size_t{std::numeric_limits<double>::max_exponent10}> buffer;
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer.data(), end) : "";
}

double RoundValue(double value, int decimals, Rounding mode) {
  if (mode == Rounding::kDown || mode == Rounding::kHalfUp) {
    const double scale = std::pow(10.0, decimals + 1);
    value = std::trunc(value * scale) / scale;
  }
  const int printed = std::max(kDefaultDecimals, decimals + 1);
  const std::string text = FormatFixed(value, printed);
  const std::size_t point = text.find('.');
  if (point == std::string::npos) return value;

  const std::size_t cut = point + 1 + static_cast<std::size_t>(decimals);
  const bool away = (mode == Rounding::kHalfUp && text[cut] >= '5') ||
                    (mode == Rounding::kUp && text[cut] != '0');
  const double step = away ? std::copysign(std::pow(10.0, -decimals), value) : 0;
  return ParseDouble(FormatFixed(ParseDouble(text.substr(0, cut)) + step, printed));
}

double IncludedTax(double gross, double ratePercent, Rounding mode) {
  constexpr double kHundred = 100;
  constexpr std::int64_t kHundredths = 100;
  // Beyond these, tenths of the tax would not fit in 64 bits; no amount or rate comes near them.
  constexpr double kMostExactAmount = 1e12;
  constexpr double kMostExactRate = 1000;
  const double magnitude = std::fabs(std::round(gross));
  if (magnitude > kMostExactAmount || ratePercent < 0 || ratePercent >= kMostExactRate) {
    return RoundValue(ratePercent * gross / (ratePercent + kHundred), 0, mode);
  }
  const auto rate = static_cast<std::int64_t>(std::llround(ratePercent * kHundredths));
  const auto amount = static_cast<std::int64_t>(magnitude);
  // The tax to one more place than is kept, cut toward zero, as RoundValue looks at it.
  constexpr std::int64_t kTenths = 10;
  constexpr std::int64_t kHalf = kTenths / 2;
  const std::int64_t tenths = amount * rate * kTenths / (kHundredths * kHundredths + rate);
  const std::int64_t nextDigit = tenths % kTenths;
  std::int64_t units = tenths / kTenths;
  if ((mode == Rounding::kHalfUp && nextDigit >= kHalf) ||
      (mode == Rounding::kUp && nextDigit != 0)) {
    ++units;
  }
  return units == 0 ? 0.0 : std::copysign(static_cast<double>(units), gross);
}

std::string RemoveCommas(std::string_view text) {
  std::string result(text);
  std::erase(result, ',');
  return result;
}

DigitCheck HasNonDigit(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return DigitCheck::kBlank;
  return text.find_first_not_of(kDigits) == std::string_view::npos ? DigitCheck::kDigitsOnly
                                                                   : DigitCheck::kNonDigit;
}

ZeroCode CheckZeroCode(std::string_view code) {
  code = Trim(code);
  if (code.empty()) return ZeroCode::kEmpty;
  return code.find_first_not_of('0') == std::string_view::npos ? ZeroCode::kAllZeros
                                                               : ZeroCode::kRealCode;
}

ZeroCode CheckZeroCode(std::string& code, std::size_t width) {
  const ZeroCode kind = CheckZeroCode(code);
  if (width == 0 || kind == ZeroCode::kRealCode) return kind;
  code.assign(width, '0');
  return ZeroCode::kFilled;
}

}  // namespace kiv
