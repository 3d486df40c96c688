// Conversions between UTF-8 and UTF-16 by the system's own tables.
#include "wide_text.h"

#ifdef _WIN32

#include <windows.h>

#include <limits>
#include <new>

namespace setmap_run {

// Both directions convert in two passes over the same input: the first call only measures, the
// string is sized to that count, and the second call fills it.
std::wstring wide_text(const std::string& utf8) {
  if (utf8.empty()) return std::wstring();
  // The system call takes its length as an int, so a larger size would be cut by the cast below.
  if (utf8.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw std::bad_alloc();
  const int size = static_cast<int>(utf8.size());
  // An explicit length keeps embedded nulls and leaves any terminator out of the count: the two
  // bytes C3 A9 give 1.
  const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), count);
  return wide;
}

std::string utf8_text(const std::wstring& wide) {
  // A zero length is an error to the system call, so empty text returns early.
  if (wide.empty()) return std::string();
  if (wide.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw std::bad_alloc();
  const int size = static_cast<int>(wide.size());
  // CP_UTF8 requires the last two arguments, default character and used flag, to be null.
  const int count = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(count), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), count, nullptr, nullptr);
  return utf8;
}

}  // namespace setmap_run

#endif
