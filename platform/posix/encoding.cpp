/*
 * Converts between code page 932 and UTF-8 through iconv, with one shared routine for both
 * directions.
 */
#include "platform/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <memory>
#include <system_error>

namespace kiv::platform {
namespace {

// The worst case is a one-byte katakana, which takes three bytes in UTF-8.
constexpr std::size_t kMostBytesPerInputByte = 3;

/// A byte that cannot be converted becomes a question mark.
std::string Convert(std::string_view text, const char* from, const char* to) {
  iconv_t opened = iconv_open(to, from);
  if (reinterpret_cast<std::intptr_t>(opened) == -1) {
    throw std::system_error(errno, std::generic_category(), "iconv_open");
  }
  const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, iconv_close);

  // A copy, because bad bytes are overwritten in place.
  std::string input(text);
  std::string output(text.size() * kMostBytesPerInputByte, '\0');
  char* in = input.data();
  char* out = output.data();
  std::size_t inLeft = input.size();
  std::size_t outLeft = output.size();
  // iconv stops with `in` at the offending byte, so the loop resumes there. A three-byte character
  // unknown to the target becomes three question marks.
  while (iconv(converter.get(), &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    *in = '?';
  }
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text) { return Convert(text, "CP932", "UTF-8"); }

std::string Utf8ToCp932(std::string_view text) { return Convert(text, "UTF-8", "CP932"); }

}  // namespace kiv::platform
