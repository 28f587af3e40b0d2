#include "trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "error.h"

namespace devdb {

Trace::Trace(const std::string& path) {
  if (path.empty()) return;
  file_ = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (file_ < 0) throw Error{"08001", 0, "Cannot open the trace file " + path + "."};
}

Trace::~Trace() {
  if (file_ >= 0) close(file_);
}

void Trace::Write(std::string_view text) const {
  if (file_ < 0) return;
  std::string line(text);
  std::ranges::replace_if(
      line, [](char c) { return c == '\r' || c == '\n'; }, ' ');
  line += '\n';
  // A single appending write keeps the lines of different processes apart.
  if (write(file_, line.data(), line.size()) != std::ssize(line)) {
    throw Error{"HY000", 0, "Cannot write the trace file."};
  }
}

}  // namespace devdb
