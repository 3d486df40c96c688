// Reading a file whole, with the system's reason when a step fails.
#include "file_read.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <new>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#elif defined(__linux__)
#include <sys/sysinfo.h>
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

struct FILE_CLOSER {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string read_regular_file(const std::string& path) {
  const std::filesystem::path name(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(name, error);
  if (status.type() == std::filesystem::file_type::not_found) throw READ_ERROR("no such file");
  if (error) throw READ_ERROR(reason(error.value()));
  if (!std::filesystem::is_regular_file(status)) throw READ_ERROR("not a regular file");
  // The size is what the file holds now; it only sizes the buffer, the read goes on to the end.
  const std::uintmax_t size = std::filesystem::file_size(name, error);
  const std::uintmax_t expected = error ? 0 : size;

  std::string text;
  const std::string too_large = "too large for memory (" + std::to_string(expected) + " bytes)";
  if (expected >= text.max_size() || expected > memory_size()) throw READ_ERROR(too_large);
  try {
    text.reserve(static_cast<std::size_t>(expected));
  } catch (const std::bad_alloc&) {
    throw READ_ERROR(too_large);
  } catch (const std::length_error&) {
    throw READ_ERROR(too_large);
  }

  errno = 0;
#ifdef _WIN32
  const std::unique_ptr<std::FILE, FILE_CLOSER> file(_wfopen(name.wstring().c_str(), L"rb"));
#else
  const std::unique_ptr<std::FILE, FILE_CLOSER> file(std::fopen(path.c_str(), "rb"));
#endif
  if (file == nullptr) throw READ_ERROR(errno != 0 ? reason(errno) : "cannot open it");
  char chunk[1 << 16];
  for (;;) {
    errno = 0;
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
    if (got > text.max_size() - text.size()) throw READ_ERROR("too large for memory");
    try {
      text.append(chunk, got);
    } catch (const std::bad_alloc&) {
      throw READ_ERROR("too large for memory (more than " + std::to_string(text.size()) + " bytes)");
    }
    if (got < sizeof chunk) break;
  }
  if (std::ferror(file.get())) throw READ_ERROR(errno != 0 ? reason(errno) : "read error");
  return text;
}

}  // namespace setmap_run
