// Standard output of the run tool: written in large blocks, every write checked.
#pragma once

#include <cstddef>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace setmap_run {

// A stream buffer over a file descriptor. The first failed write is kept with its reason; from then on
// everything is dropped and the stream reports failure.
class FD_OUTPUT_BUFFER : public std::streambuf {
 public:
  explicit FD_OUTPUT_BUFFER(int fd, std::size_t size = 64 * 1024);
  ~FD_OUTPUT_BUFFER() override;
  FD_OUTPUT_BUFFER(const FD_OUTPUT_BUFFER&) = delete;
  FD_OUTPUT_BUFFER& operator=(const FD_OUTPUT_BUFFER&) = delete;

  bool failed() const { return m_error != 0; }
  // The errno value of the failed write; 0 while none failed.
  int error() const { return m_error; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  bool drain();
  bool write_all(const char* data, std::size_t size);

  int m_fd;
  std::vector<char> m_buffer;
  int m_error = 0;
};

// Text gathered for a stream: appended in place, written straight into its room, taken back to a size.
// Growing throws std::bad_alloc, as a string's does, and leaves the text as it was.
class TEXT_BUFFER {
 public:
  const char* data() const { return m_data.get(); }
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  void clear() { m_size = 0; }
  // Back to an earlier size.
  void take_back(std::size_t size) {
    if (size < m_size) m_size = size;
  }

  void append(std::string_view text) {
    char* const at = room(text.size());
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    m_size += text.size();
  }
  // Where the next count bytes go; they become part of the text with commit(end of what was written).
  char* room(std::size_t count) {
    if (count > m_capacity - m_size) grow(count);
    return m_data.get() + m_size;
  }
  void commit(const char* end) { m_size = static_cast<std::size_t>(end - m_data.get()); }

 private:
  void grow(std::size_t count);

  std::unique_ptr<char[]> m_data;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
};

// Why writing to out failed, for "cannot write to standard output: <reason>": the reason its
// FD_OUTPUT_BUFFER kept, or a plain one for other streams.
std::string output_failure_reason(const std::ostream& out);

}  // namespace setmap_run
