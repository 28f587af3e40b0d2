#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

// Text mode is ours and not the C library's, so that files are the same on every platform and no
// control byte ends a line or a file early.
namespace kiv::platform {

/// Writes every LF as CR LF. Text reaches the file by Flush or Close, not by the destructor.
class TextWriter {
 public:
  explicit TextWriter(File file) : file_(std::move(file)) {}

  void Write(std::string_view text);
  void Flush();
  void Close();

 private:
  File file_;
  std::string pending_;
};

/// Reads lines that end at LF. A CR before the LF is dropped, and so is an end-of-file mark (0x1A)
/// that is the file's last byte.
class TextReader {
 public:
  explicit TextReader(File file);

  /// Returns false when no line is left. The last line needs no line end.
  bool ReadLine(std::string& line);
  void Rewind();

 private:
  bool Refill();

  File file_;
  std::vector<char> buffer_;
  std::string_view unread_;
};

}  // namespace kiv::platform
