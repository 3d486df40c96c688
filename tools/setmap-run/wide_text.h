// Windows text: the system's UTF-16 and the tool's UTF-8.
#pragma once

#ifdef _WIN32

#include <string>

namespace setmap_run {

// Invalid sequences become U+FFFD.
std::wstring wide_text(const std::string& utf8);
std::string utf8_text(const std::wstring& wide);

}  // namespace setmap_run

#endif
