#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// Paths are code page 932 texts with backslashes on every platform.
namespace kiv::platform {

/// Why a file operation failed. The numbers appear in error records and choose the box's advice.
enum class FileCause {
  kNone = 0,
  kGeneric = 1,
  kFileNotFound = 2,
  kBadPath = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidFile = 6,
  kDirectoryFull = 8,
  kBadSeek = 9,
  kHardIo = 10,
  kSharingViolation = 11,
  kLockViolation = 12,
  kDiskFull = 13,
};

class FileError : public std::exception {
 public:
  explicit FileError(FileCause cause, bool alreadyExists = false)
      : cause_(cause), alreadyExists_(alreadyExists) {}

  FileCause cause() const { return cause_; }
  /// Whether FileMode::kCreateNew found the name taken.
  bool alreadyExists() const { return alreadyExists_; }
  const char* what() const noexcept override { return "file operation failed"; }

 private:
  FileCause cause_;
  bool alreadyExists_;
};

enum class FileMode {
  kRead,
  kAppend,     ///< Writes at the end of a file that must exist.
  kCreate,     ///< Creates the file or empties it.
  kCreateNew,  ///< Creates the file, and fails when the name is taken.
};

/// What others may do with the file while it is open here.
enum class FileShare { kAll, kDenyWrite };

/// An open file of bytes. Every operation throws FileError.
class File {
 public:
  File(const std::string& path, FileMode mode, FileShare share);
  File(File&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}
  File& operator=(File&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~File();

  /// Returns the number of bytes read, 0 at the end of the file.
  std::size_t Read(std::span<char> buffer);
  void Write(std::string_view bytes);
  void Rewind();
  std::uint64_t Length() const;
  /// Unlike the destructor, reports a failure.
  void Close();

 private:
  static constexpr std::intptr_t kClosed = -1;
  std::intptr_t handle_ = kClosed;
};

/// Opens a file, or tells why not through `cause`.
inline std::optional<File> OpenFileNoThrow(const std::string& path, FileMode mode, FileShare share,
                                           FileCause& cause) {
  cause = FileCause::kNone;
  try {
    return File(path, mode, share);
  } catch (const FileError& error) {
    cause = error.cause();
    return std::nullopt;
  }
}

/// Deletes the file if it can.
void RemoveFile(const std::string& path);

/// Whether both paths lead to one existing file, however they are spelt.
bool IsSameFile(const std::string& first, const std::string& second);

}  // namespace kiv::platform
