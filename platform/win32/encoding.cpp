/*
 * Converts text between code page 932 and UTF-8 by way of UTF-16, with buffers sized for the
 * longest result.
 */
#include "platform/encoding.h"

#include <windows.h>

namespace kiv::platform {
namespace {

constexpr UINT kJapaneseCodePage = 932;
// One UTF-16 unit takes at most three bytes in UTF-8; a surrogate pair takes four for its two
// units.
constexpr std::size_t kMostBytesPerUnit = 3;

std::string Convert(std::string_view text, UINT from, UINT to) {
  // A byte of input never yields more than one unit, so the input's length is enough.
  std::wstring wide(text.size(), L'\0');
  const int units = MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()),
                                        wide.data(), static_cast<int>(wide.size()));
  std::string output(wide.size() * kMostBytesPerUnit, '\0');
  output.resize(static_cast<std::size_t>(
      WideCharToMultiByte(to, 0, wide.data(), units, output.data(), static_cast<int>(output.size()),
                          nullptr, nullptr)));
  return output;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text) { return Convert(text, kJapaneseCodePage, CP_UTF8); }

std::string Utf8ToCp932(std::string_view text) { return Convert(text, CP_UTF8, kJapaneseCodePage); }

}  // namespace kiv::platform
