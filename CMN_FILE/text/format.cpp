#include "CMN_FILE/text/format.h"

#include <array>
#include <cstdarg>
#include <cstdio>

namespace kiv {

std::string Format(const char* format, ...) {
  constexpr std::size_t kUsualSize = 256;
  std::array<char, kUsualSize> buffer;
  std::va_list arguments;
  va_start(arguments, format);
  // The analyser loses track of va_start here.
  // NOLINTNEXTLINE(clang-analyzer-valist.Uninitialized)
  const int written = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
  va_end(arguments);
  const std::size_t length = written > 0 ? static_cast<std::size_t>(written) : 0;
  if (length < buffer.size()) return {buffer.data(), length};

  std::string text(length, '\0');
  va_start(arguments, format);
  std::vsnprintf(text.data(), length + 1, format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace kiv
