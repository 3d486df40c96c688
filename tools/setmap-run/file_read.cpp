// Reading a regular file in pieces, with the system's reason when a step fails.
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

// A file beyond what one text in memory could hold, or beyond the machine, is refused before it is read.
void check_size(std::uintmax_t size) {
  if (size >= std::string().max_size() || size > memory_size()) {
    throw READ_ERROR("too large for memory (" + std::to_string(size) + " bytes)");
  }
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

}  // namespace

REGULAR_FILE::REGULAR_FILE(const std::string& path) {
  // Directories open too (backup semantics), so that they are named as not regular files.
  m_handle = CreateFileW(wide_text(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (m_handle == INVALID_HANDLE_VALUE) throw READ_ERROR(windows_reason(GetLastError()));
  try {
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(m_handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(m_handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      throw READ_ERROR("not a regular file");
    }
    // The size is only checked; the reads go on to the end.
    check_size((static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
  } catch (...) {
    CloseHandle(m_handle);
    throw;
  }
}

REGULAR_FILE::~REGULAR_FILE() { CloseHandle(m_handle); }

std::size_t REGULAR_FILE::read(char* data, std::size_t size) {
  DWORD got = 0;
  const DWORD asked = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
  if (!ReadFile(m_handle, data, asked, &got, nullptr)) throw READ_ERROR(windows_reason(GetLastError()));
  return got;
}

#else

}  // namespace

REGULAR_FILE::REGULAR_FILE(const std::string& path) {
  // Without O_NONBLOCK a FIFO would hold the open until a writer comes.
  m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (m_fd < 0) throw READ_ERROR(errno == ENOENT || errno == ENOTDIR ? "no such file" : reason(errno));
  try {
    struct stat status {};
    if (::fstat(m_fd, &status) != 0) throw READ_ERROR(reason(errno));
    if (!S_ISREG(status.st_mode)) throw READ_ERROR("not a regular file");
    const int flags = ::fcntl(m_fd, F_GETFL);
    if (flags < 0 || ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK) != 0) throw READ_ERROR(reason(errno));
    // The size is only checked; the reads go on to the end.
    check_size(status.st_size > 0 ? static_cast<std::uintmax_t>(status.st_size) : 0);
  } catch (...) {
    ::close(m_fd);
    throw;
  }
}

REGULAR_FILE::~REGULAR_FILE() { ::close(m_fd); }

std::size_t REGULAR_FILE::read(char* data, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(m_fd, data, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) throw READ_ERROR(reason(errno));
  }
}

#endif

}  // namespace setmap_run
