/*
 * Keeps a test's files in a randomly named folder and handles them as whole, unconverted bytes.
 */
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kiv::test {

TempDir::TempDir() {
  std::random_device random;
  // create_directory returns false for a folder that exists, so another number is tried and no
  // existing folder is taken over.
  do {
    path_ = std::filesystem::temp_directory_path() / ("kiv" + std::to_string(random()));
  } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
  // With an error code, remove_all reports a failure there and does not throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempDir::Join(std::string_view name) const {
  // A char8_t string is read as UTF-8 whatever the platform's narrow encoding is.
  return path_ / std::u8string(name.begin(), name.end());
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  std::ofstream(Join(name), std::ios::binary) << bytes;
  return Path(name);
}

std::string TempDir::Read(std::string_view name) const {
  std::ifstream file(Join(name), std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + Path(name));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<std::string> TempDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  // The iterator gives no fixed order.
  std::ranges::sort(names);
  return names;
}

}  // namespace kiv::test
