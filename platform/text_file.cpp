/*
 * Translates between LF in memory and CR LF on disk, in blocks of 64 KiB. The writer gathers
 * translated bytes in pending_ until they are flushed, and the reader cuts lines out of unread_, a
 * view into buffer_ that Refill replaces.
 */
#include "platform/text_file.h"

#include <utility>

namespace kiv::platform {
namespace {

constexpr std::size_t kBufferSize = std::size_t{64} * 1024;
constexpr char kEndOfFileMark = 0x1A;

}  // namespace

void TextWriter::Write(std::string_view text) {
  for (const char byte : text) {
    if (byte == '\n') pending_ += '\r';
    pending_ += byte;
  }
  if (pending_.size() >= kBufferSize) Flush();
}

void TextWriter::Flush() {
  // Taken out first: after a partial write, a second attempt would repeat bytes.
  const std::string bytes = std::exchange(pending_, {});
  file_.Write(bytes);
}

void TextWriter::Close() {
  Flush();
  file_.Close();
}

TextReader::TextReader(File file) : file_(std::move(file)), buffer_(kBufferSize) {}

bool TextReader::ReadLine(std::string& line) {
  line.clear();
  while (!unread_.empty() || Refill()) {
    const std::size_t end = unread_.find('\n');
    // Without an LF, end is npos, so the rest of the block is taken and the line goes on in the
    // next.
    line += unread_.substr(0, end);
    if (end != std::string_view::npos) {
      unread_.remove_prefix(end + 1);
      // Tested on the joined line, so a CR that ended the previous block goes too.
      if (line.ends_with('\r')) line.pop_back();
      return true;
    }
    unread_ = {};
  }
  if (line.ends_with(kEndOfFileMark)) line.pop_back();
  return !line.empty();
}

void TextReader::Rewind() {
  file_.Rewind();
  unread_ = {};
}

bool TextReader::Refill() {
  unread_ = {buffer_.data(), file_.Read(buffer_)};
  return !unread_.empty();
}

}  // namespace kiv::platform
