// Standard output written through the system's write call, so that a failure is seen at once with its cause.
#include "output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>
#include <ostream>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace setmap_run {

namespace {

// One call of the system's write: the count written, or -1 with the error number in error.
long write_some(int fd, const char* data, std::size_t size, int& error) {
#if defined(_WIN32)
  const unsigned chunk = size > 1u << 30 ? 1u << 30 : static_cast<unsigned>(size);
  SetLastError(ERROR_SUCCESS);
  const long written = _write(fd, data, chunk);
  if (written < 0) {
    // The C runtime gives EINVAL for a pipe whose reader has gone; the system's own error tells.
    const DWORD cause = GetLastError();
    error = cause == ERROR_NO_DATA || cause == ERROR_BROKEN_PIPE ? EPIPE : errno;
  }
  return written;
#else
  const long written = static_cast<long>(::write(fd, data, size));
  if (written < 0) error = errno;
  return written;
#endif
}

// A descriptor in non-blocking mode answers EAGAIN while its reader lags behind: wait until it takes more.
bool wait_writable(int fd) {
#if defined(_WIN32)
  (void)fd;
  return false;
#else
  pollfd ready{fd, POLLOUT, 0};
  while (::poll(&ready, 1, -1) < 0) {
    if (errno != EINTR) return false;
  }
  return true;
#endif
}

}  // namespace

void TEXT_BUFFER::grow(std::size_t count) {
  if (count > std::numeric_limits<std::size_t>::max() / 2 - m_size) throw std::bad_alloc();
  const std::size_t capacity = std::max(2 * m_capacity, std::max<std::size_t>(m_size + count, 4096));
  std::unique_ptr<char[]> data(new char[capacity]);
  if (m_size > 0) std::memcpy(data.get(), m_data.get(), m_size);
  m_data = std::move(data);
  m_capacity = capacity;
}

FD_OUTPUT_BUFFER::FD_OUTPUT_BUFFER(int fd, std::size_t size) : m_fd(fd), m_buffer(size > 0 ? size : 1) {
  setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

// What is left goes out; a failure here has no one left to tell, and the tool has checked its last flush.
FD_OUTPUT_BUFFER::~FD_OUTPUT_BUFFER() { drain(); }

bool FD_OUTPUT_BUFFER::write_all(const char* data, std::size_t size) {
  while (size > 0 && m_error == 0) {
    int error = 0;
    const long written = write_some(m_fd, data, size, error);
    if (written > 0) {
      data += written;
      size -= static_cast<std::size_t>(written);
    } else if (written < 0 && error == EINTR) {
      continue;
    } else if (written < 0 && (error == EAGAIN || error == EWOULDBLOCK) && wait_writable(m_fd)) {
      continue;
    } else {
      m_error = written < 0 && error != 0 ? error : EIO;
    }
  }
  return m_error == 0;
}

bool FD_OUTPUT_BUFFER::drain() {
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
  return m_error == 0 && write_all(m_buffer.data(), pending);
}

FD_OUTPUT_BUFFER::int_type FD_OUTPUT_BUFFER::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FD_OUTPUT_BUFFER::xsputn(const char* data, std::streamsize size) {
  if (m_error != 0) return 0;
  const std::size_t count = static_cast<std::size_t>(size);
  if (count <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), data, count);
    pbump(static_cast<int>(count));
    return size;
  }
  // Larger than the room left: what is buffered goes first, then this block directly.
  if (!drain() || !write_all(data, count)) return 0;
  return size;
}

int FD_OUTPUT_BUFFER::sync() { return drain() ? 0 : -1; }

std::string output_failure_reason(const std::ostream& out) {
  const auto* buffer = dynamic_cast<const FD_OUTPUT_BUFFER*>(out.rdbuf());
  const int error = buffer != nullptr ? buffer->error() : 0;
  switch (error) {
    case 0:
      return "the output stream failed";
    case EPIPE:
      return "the reading end of the pipe is closed";
    case ENOSPC:
      return "no space left on the device";
    case EBADF:
      return "standard output is not open for writing";
    default:
      return std::generic_category().message(error);
  }
}

}  // namespace setmap_run
