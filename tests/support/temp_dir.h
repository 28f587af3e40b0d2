#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kiv::test {

/// A new folder that is removed with its content. Names are UTF-8.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  std::string Path() const { return path_.string(); }
  std::string Path(std::string_view name) const { return Join(name).string(); }

  /// Returns the file's path.
  std::string Write(std::string_view name, std::string_view bytes) const;
  /// Throws when there is no such file.
  std::string Read(std::string_view name) const;
  /// Sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path Join(std::string_view name) const;

  std::filesystem::path path_;
};

}  // namespace kiv::test
