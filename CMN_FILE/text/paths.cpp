/*
 * Works on paths whose text may hold two-byte CP932 characters, at the backslashes that end or
 * separate names.
 */
#include "CMN_FILE/text/paths.h"

#include "CMN_FILE/text/cp932.h"

namespace kiv {

bool FixTrailingBackslash(std::string& path, Backslash mode) {
  // A two-byte character can end in the backslash's byte. An empty path fails ends_with first, so
  // size() - 1 cannot wrap.
  const bool present = path.ends_with('\\') && !IsLeadByteAtEnd(path, path.size() - 1);
  if (mode == Backslash::kAdd && !present) path += '\\';
  if (mode == Backslash::kRemove && present) path.pop_back();
  return present;
}

std::string_view LastPathComponents(std::string_view path, int count) {
  std::size_t backslash = path.size();
  for (int i = 0; i < count; ++i) {
    backslash = FindLastChar(path.substr(0, backslash), '\\');
    if (backslash == std::string_view::npos) return path;
  }
  return path.substr(backslash + 1);
}

}  // namespace kiv
