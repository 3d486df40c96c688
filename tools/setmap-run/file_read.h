// Reading a regular file from its start to its end, a piece at a time, or the reason why it cannot be read.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace setmap_run {

// Why a file cannot be read, such as "no such file", "not a regular file", "input/output error" or
// "too large for memory (N bytes)".
class READ_ERROR : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A regular file open for reading (its name in UTF-8 on Windows too). The kind of file is checked on what was
// opened, so that a name swapped for a pipe or a device after any earlier look is still refused; so is a file
// larger than one text in memory or than the machine's memory, since no design of that size could be loaded.
// Throws READ_ERROR, or std::bad_alloc where the system has no memory to open it.
class REGULAR_FILE {
 public:
  explicit REGULAR_FILE(const std::string& path);
  ~REGULAR_FILE();
  REGULAR_FILE(const REGULAR_FILE&) = delete;
  REGULAR_FILE& operator=(const REGULAR_FILE&) = delete;

  // Reads up to size bytes into data: the count read, 0 at the end of the file. Throws READ_ERROR.
  std::size_t read(char* data, std::size_t size);

 private:
#ifdef _WIN32
  void* m_handle;
#else
  int m_fd;
#endif
};

}  // namespace setmap_run
