#pragma once

#include <string>
#include <string_view>

namespace kiv {

enum class Backslash { kAdd, kRemove, kTest };

/// Adds a missing trailing backslash, removes one, or only looks. Returns whether the path ended in
/// one before.
bool FixTrailingBackslash(std::string& path, Backslash mode);

/// The last `count` names of a path, or the whole path when it has no more.
std::string_view LastPathComponents(std::string_view path, int count);

}  // namespace kiv
