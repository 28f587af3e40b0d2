/*
 * Implements File on POSIX descriptors, with Windows-like paths, share modes and error causes.
 * Each path passes through NativePath, and failing system calls become FileError through Checked,
 * except where a failure is simply ignored or means "no". Opening has two steps: open() gets the
 * descriptor, then Claim checks the file's kind, takes the lock and empties the file if asked. A
 * lock that is kept lasts until the descriptor is closed.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/encoding.h"

namespace kiv::platform {
namespace {

constexpr mode_t kNewFilePermissions = 0666;

/// Converted first, because a trail byte can have the backslash's value.
std::string NativePath(const std::string& path) {
  std::string native = Cp932ToUtf8(path);
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

FileCause CauseOf(int error) {
  switch (error) {
    case ENOENT: return FileCause::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return FileCause::kBadPath;
    case EMFILE:
    case ENFILE: return FileCause::kTooManyOpenFiles;
    case EACCES:
    case EEXIST:
    case EISDIR:
    case EPERM:
    case EROFS: return FileCause::kAccessDenied;
    case EBADF: return FileCause::kInvalidFile;
    case ESPIPE: return FileCause::kBadSeek;
    case EIO: return FileCause::kHardIo;
    // Comes from flock with LOCK_NB when another holder's lock is in the way.
    case EWOULDBLOCK: return FileCause::kSharingViolation;
    case EDQUOT:
    case EFBIG:
    case ENOSPC: return FileCause::kDiskFull;
    default: return FileCause::kGeneric;
  }
}

// Must wrap the system call directly, since another call in between could change errno.
template <typename Result>
Result Checked(Result result) {
  if (result < 0) throw FileError(CauseOf(errno), errno == EEXIST);
  return result;
}

int OpenFlags(FileMode mode) {
  switch (mode) {
    case FileMode::kRead: return O_RDONLY;
    case FileMode::kAppend: return O_WRONLY | O_APPEND;
    // No O_TRUNC: that would empty the file before Claim knows whether another holder denies
    // writing.
    case FileMode::kCreate: return O_WRONLY | O_CREAT;
    case FileMode::kCreateNew: return O_WRONLY | O_CREAT | O_EXCL;
  }
  return O_RDONLY;
}

/// Share modes are advisory locks, and a file is emptied only once its lock has been granted.
void Claim(int descriptor, FileMode mode, FileShare share) {
  struct stat status {};
  Checked(fstat(descriptor, &status));
  // A directory can be opened for reading without an error, so it is refused here.
  if (S_ISDIR(status.st_mode)) throw FileError(FileCause::kAccessDenied);
  // Devices and pipes are neither locked nor emptied.
  if (!S_ISREG(status.st_mode)) return;

  if (mode == FileMode::kRead) {
    // Shared, so several such readers can coexist while a writer's exclusive lock fails. A reader
    // that denies nothing takes no lock and never conflicts.
    if (share == FileShare::kDenyWrite) Checked(flock(descriptor, LOCK_SH | LOCK_NB));
    return;
  }
  // Taken even with kAll, to find out whether someone denies writing; in that case it is released
  // again below.
  Checked(flock(descriptor, LOCK_EX | LOCK_NB));
  if (mode == FileMode::kCreate) Checked(ftruncate(descriptor, 0));
  if (share == FileShare::kAll) Checked(flock(descriptor, LOCK_UN));
}

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

File::File(const std::string& path, FileMode mode, FileShare share)
    : handle_(Checked(
          open(NativePath(path).c_str(), OpenFlags(mode) | O_CLOEXEC, kNewFilePermissions))) {
  try {
    Claim(Descriptor(handle_), mode, share);
  } catch (const FileError&) {
    // The destructor does not run when the constructor throws.
    close(Descriptor(handle_));
    throw;
  }
}

File::~File() {
  if (handle_ != kClosed) close(Descriptor(handle_));
}

std::size_t File::Read(std::span<char> buffer) {
  return static_cast<std::size_t>(
      Checked(TEMP_FAILURE_RETRY(read(Descriptor(handle_), buffer.data(), buffer.size()))));
}

void File::Write(std::string_view bytes) {
  // write() may take only part of the bytes, so the rest is offered again.
  while (!bytes.empty()) {
    bytes.remove_prefix(static_cast<std::size_t>(
        Checked(TEMP_FAILURE_RETRY(write(Descriptor(handle_), bytes.data(), bytes.size())))));
  }
}

void File::Rewind() { Checked(lseek(Descriptor(handle_), 0, SEEK_SET)); }

std::uint64_t File::Length() const {
  struct stat status {};
  Checked(fstat(Descriptor(handle_), &status));
  return static_cast<std::uint64_t>(status.st_size);
}

// The handle is given up before the result is checked, so the destructor does not close it twice
// even after a failure.
void File::Close() { Checked(close(Descriptor(std::exchange(handle_, kClosed)))); }

void RemoveFile(const std::string& path) { unlink(NativePath(path).c_str()); }

bool IsSameFile(const std::string& first, const std::string& second) {
  struct stat a {};
  struct stat b {};
  // Device and inode identify a file, so links to it match too. A path that cannot be examined
  // gives false.
  return stat(NativePath(first).c_str(), &a) == 0 && stat(NativePath(second).c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace kiv::platform
