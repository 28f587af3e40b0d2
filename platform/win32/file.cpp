/*
 * Implements File on Win32 handles and turns the failures that Check sees into a FileError with a
 * cause of our own. The handle is kept as an integer, and kClosed marks a file that owns none. Two
 * paths are compared by the identity of the files they lead to, not by their spelling.
 */
#include "platform/file.h"

#include <windows.h>

#include <tuple>

namespace kiv::platform {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileCause CauseOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND: return FileCause::kFileNotFound;
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
    case ERROR_INVALID_NAME:
    case ERROR_PATH_NOT_FOUND: return FileCause::kBadPath;
    case ERROR_TOO_MANY_OPEN_FILES: return FileCause::kTooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_DELETE_PENDING:
    case ERROR_FILE_EXISTS:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return FileCause::kAccessDenied;
    case ERROR_INVALID_HANDLE: return FileCause::kInvalidFile;
    case ERROR_CANNOT_MAKE: return FileCause::kDirectoryFull;
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK: return FileCause::kBadSeek;
    case ERROR_CRC:
    case ERROR_NOT_READY:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT: return FileCause::kHardIo;
    case ERROR_SHARING_VIOLATION: return FileCause::kSharingViolation;
    case ERROR_LOCK_VIOLATION: return FileCause::kLockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileCause::kDiskFull;
    default: return FileCause::kGeneric;
  }
}

// Must directly follow the call it judges, since another Win32 call in between could replace the
// last error. The flag sets apart a name that already exists, which CauseOf puts under
// kAccessDenied with other refusals.
void Check(BOOL succeeded) {
  if (succeeded) return;
  const DWORD error = GetLastError();
  throw FileError(CauseOf(error), error == ERROR_FILE_EXISTS);
}

DWORD Disposition(FileMode mode) {
  switch (mode) {
    case FileMode::kCreate: return CREATE_ALWAYS;
    case FileMode::kCreateNew: return CREATE_NEW;
    default: return OPEN_EXISTING;
  }
}

DWORD Access(FileMode mode) {
  switch (mode) {
    case FileMode::kRead: return GENERIC_READ;
    // With this right and no general write access, each write lands at the current end of the
    // file, even after another process has made it longer.
    case FileMode::kAppend: return FILE_APPEND_DATA;
    default: return GENERIC_WRITE;
  }
}

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

/// The volume and the file's index on it.
std::optional<std::tuple<DWORD, DWORD, DWORD>> Identify(const std::string& path) {
  // Access 0 asks for attributes only, so a file that another process holds without sharing can
  // still be identified.
  HANDLE handle = CreateFileA(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL known = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  // Some network file systems give every file the index 0.
  if (!known || (info.nFileIndexHigh == 0 && info.nFileIndexLow == 0)) return std::nullopt;
  return std::tuple{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

}  // namespace

File::File(const std::string& path, FileMode mode, FileShare share) {
  HANDLE handle = CreateFileA(path.c_str(), Access(mode),
                              share == FileShare::kAll ? kShareAll : FILE_SHARE_READ, nullptr,
                              Disposition(mode), FILE_ATTRIBUTE_NORMAL, nullptr);
  // A failed open throws before handle_ is set, and no destructor runs for an object whose
  // constructor threw.
  Check(handle != INVALID_HANDLE_VALUE);
  handle_ = reinterpret_cast<std::intptr_t>(handle);
}

File::~File() {
  // A failure is ignored here, as a destructor must not throw; Close reports it.
  if (handle_ != kClosed) CloseHandle(Handle(handle_));
}

std::size_t File::Read(std::span<char> buffer) {
  DWORD count = 0;
  Check(
      ReadFile(Handle(handle_), buffer.data(), static_cast<DWORD>(buffer.size()), &count, nullptr));
  return count;
}

void File::Write(std::string_view bytes) {
  if (bytes.empty()) return;
  DWORD count = 0;
  Check(
      WriteFile(Handle(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr));
  // A write that succeeds but takes only part of the bytes counts as a full disk.
  if (count != bytes.size()) throw FileError(FileCause::kDiskFull);
}

void File::Rewind() { Check(SetFilePointerEx(Handle(handle_), {}, nullptr, FILE_BEGIN)); }

std::uint64_t File::Length() const {
  LARGE_INTEGER length{};
  Check(GetFileSizeEx(Handle(handle_), &length));
  return static_cast<std::uint64_t>(length.QuadPart);
}

// Marked closed before the result is checked, so the destructor does not close the handle again
// when Check throws.
void File::Close() { Check(CloseHandle(Handle(std::exchange(handle_, kClosed)))); }

void RemoveFile(const std::string& path) { DeleteFileA(path.c_str()); }

bool IsSameFile(const std::string& first, const std::string& second) {
  const auto identity = Identify(first);
  // The first identity is tested by itself because two unidentified files would compare equal.
  return identity && identity == Identify(second);
}

}  // namespace kiv::platform
