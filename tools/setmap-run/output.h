// Standard output of the run tool: written in large blocks, every write checked.
#pragma once

#include <iosfwd>
#include <streambuf>
#include <string>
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

// Why writing to out failed, for "cannot write to standard output: <reason>": the reason its
// FD_OUTPUT_BUFFER kept, or a plain one for other streams.
std::string output_failure_reason(const std::ostream& out);

}  // namespace setmap_run
