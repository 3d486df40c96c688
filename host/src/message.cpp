// Internal errors throw; debug messages are recorded.
#include <cstdio>
#include <utility>
#include <vector>

#include "asmhost_message.h"
#include "msg_message.h"

namespace {

std::vector<asmhost::MSG_DEBUG_RECORD>& debug_records() {
  static auto* records = new std::vector<asmhost::MSG_DEBUG_RECORD>;
  return *records;
}

asmhost::MSG_DEBUG_SINK*& debug_sink() {
  static asmhost::MSG_DEBUG_SINK* sink = nullptr;
  return sink;
}

}  // namespace

MSG_INTERNAL_ERROR_EXCEPTION::MSG_INTERNAL_ERROR_EXCEPTION(const char* text, const char* module, const char* file,
                                                           int line)
    : m_text(text != nullptr ? text : ""),
      m_module(module != nullptr ? module : ""),
      m_file(file != nullptr ? file : ""),
      m_line(line) {}

const char* MSG_INTERNAL_ERROR_EXCEPTION::what() const noexcept { return m_text.c_str(); }

void MSG_INTERNAL_ERROR::report(const char* text, const char* module, const char* file, int line) {
  throw MSG_INTERNAL_ERROR_EXCEPTION(text, module, file, line);
}

bool msg_local_vdebug(const char* module, MSG_D_LEVEL level, const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  if (length > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    text.assign(buffer.data(), static_cast<std::size_t>(length));
  }
  asmhost::MSG_DEBUG_RECORD record{module != nullptr ? module : "", level, std::move(text)};
  if (debug_sink() != nullptr) {
    debug_sink()->debug(record);
  } else {
    debug_records().push_back(std::move(record));
  }
  return true;
}

namespace asmhost {

std::vector<MSG_DEBUG_RECORD> msg_debug_messages() { return debug_records(); }

void msg_clear_debug_messages() { debug_records().clear(); }

void msg_set_debug_sink(MSG_DEBUG_SINK* sink) { debug_sink() = sink; }

MSG_DEBUG_SINK* msg_debug_sink() { return debug_sink(); }

}  // namespace asmhost
