// Reading a file whole: one copy of its bytes in memory, or the reason why it cannot be read.
#pragma once

#include <stdexcept>
#include <string>

namespace setmap_run {

// Why a file cannot be read, such as "no such file", "not a regular file", "input/output error" or
// "too large for memory (N bytes)".
class READ_ERROR : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes of the regular file at path (UTF-8 on Windows too). Throws READ_ERROR, or std::bad_alloc
// when the bytes do not fit in the memory the process can get.
std::string read_regular_file(const std::string& path);

}  // namespace setmap_run
