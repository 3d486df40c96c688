// Reading a file whole, with the system's reason when a step fails. The kind of file is checked on what was
// opened, so that a name swapped for a pipe or a device after any earlier look is still refused.
#include "file_read.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <new>
#include <system_error>

#ifdef _WIN32
#include <windows.h>

#include "wide_text.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/sysinfo.h>
#endif
#endif

namespace setmap_run {

namespace {

// The system's text for an error number, starting in lower case like the tool's own reasons.
std::string reason(int error) {
  std::string text = std::generic_category().message(error);
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

// The most memory that the system could ever give the process: physical memory and swap.
std::uintmax_t memory_size() {
#ifdef _WIN32
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof(status);
  if (GlobalMemoryStatusEx(&status)) return status.ullTotalPageFile;
#elif defined(__linux__)
  struct sysinfo info {};
  if (sysinfo(&info) == 0) {
    return (static_cast<std::uintmax_t>(info.totalram) + info.totalswap) * (info.mem_unit == 0 ? 1 : info.mem_unit);
  }
#endif
  return std::numeric_limits<std::uintmax_t>::max();
}

// Room for a file of `size` bytes; a size beyond the machine is refused before anything is allocated.
// A failed allocation is std::bad_alloc: the caller tells it as a design that does not fit in memory.
void reserve_for(std::string& text, std::uintmax_t size) {
  if (size >= text.max_size() || size > memory_size()) {
    throw READ_ERROR("too large for memory (" + std::to_string(size) + " bytes)");
  }
  try {
    text.reserve(static_cast<std::size_t>(size));
  } catch (const std::length_error&) {
    throw std::bad_alloc();
  }
}

void append(std::string& text, const char* data, std::size_t size) {
  if (size > text.max_size() - text.size()) throw std::bad_alloc();
  text.append(data, size);
}

#ifdef _WIN32

// The reason of a failed system call, in the words the other systems give.
std::string windows_reason(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
      return "no such file";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return reason(EACCES);
    case ERROR_FILENAME_EXCED_RANGE:
      return reason(ENAMETOOLONG);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      throw std::bad_alloc();
    default:
      return reason(EIO);
  }
}

struct HANDLE_CLOSER {
  HANDLE handle;
  ~HANDLE_CLOSER() { CloseHandle(handle); }
};

std::string read_opened(const std::string& path) {
  // Directories open too (backup semantics), so that they are named as not regular files.
  const HANDLE handle =
      CreateFileW(wide_text(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw READ_ERROR(windows_reason(GetLastError()));
  const HANDLE_CLOSER closer{handle};
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw READ_ERROR("not a regular file");
  }
  // The size only sizes the buffer; the read goes on to the end.
  std::string text;
  reserve_for(text, (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
  char chunk[1 << 16];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(handle, chunk, sizeof chunk, &got, nullptr)) throw READ_ERROR(windows_reason(GetLastError()));
    if (got == 0) return text;
    append(text, chunk, got);
  }
}

#else

struct FD_CLOSER {
  int fd;
  ~FD_CLOSER() { ::close(fd); }
};

std::string read_opened(const std::string& path) {
  // Without O_NONBLOCK a FIFO would hold the open until a writer comes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw READ_ERROR(errno == ENOENT || errno == ENOTDIR ? "no such file" : reason(errno));
  const FD_CLOSER closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw READ_ERROR(reason(errno));
  if (!S_ISREG(status.st_mode)) throw READ_ERROR("not a regular file");
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) throw READ_ERROR(reason(errno));
  // The size only sizes the buffer; the read goes on to the end.
  std::string text;
  reserve_for(text, status.st_size > 0 ? static_cast<std::uintmax_t>(status.st_size) : 0);
  char chunk[1 << 16];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw READ_ERROR(reason(errno));
    if (got == 0) return text;
    append(text, chunk, static_cast<std::size_t>(got));
  }
}

#endif

}  // namespace

std::string read_regular_file(const std::string& path) { return read_opened(path); }

}  // namespace setmap_run
