#pragma once

#include <string>
#include <string_view>

namespace devdb {

/// The file that statements are appended to. Several processes may share it.
class Trace {
 public:
  /// An empty path traces nothing. Throws Error when the file cannot be opened.
  explicit Trace(const std::string& path);
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  /// Appends one line; line ends inside `text` become blanks. Throws Error.
  void Write(std::string_view text) const;

 private:
  int file_ = -1;
};

}  // namespace devdb
