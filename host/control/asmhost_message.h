// The stand-in's side of messages: the exception that an internal error throws, and the debug
// messages recorded or handed to a sink.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "asmhost_api.h"
#include "asmhost_guard.h"
#include "msg_message.h"

// What the stand-in throws for an internal error: the host ends the run there.
class ASMHOST_API MSG_INTERNAL_ERROR_EXCEPTION : public std::exception {
 public:
  MSG_INTERNAL_ERROR_EXCEPTION(const char* text, const char* module, const char* file, int line);
  const char* what() const noexcept override;
  const std::string& text() const noexcept { return m_text; }
  const std::string& module() const noexcept { return m_module; }
  const std::string& file() const noexcept { return m_file; }
  int line() const noexcept { return m_line; }

 private:
  std::string m_text;
  std::string m_module;
  std::string m_file;
  int m_line;
};

namespace asmhost {

struct MSG_DEBUG_RECORD {
  std::string module;
  int level;
  std::string text;
};

ASMHOST_API std::vector<MSG_DEBUG_RECORD> msg_debug_messages();
ASMHOST_API void msg_clear_debug_messages();

// Receives each debug message as it is made; the record is valid for the call only.
class MSG_DEBUG_SINK {
 public:
  virtual void debug(const MSG_DEBUG_RECORD& record) = 0;

 protected:
  ~MSG_DEBUG_SINK() = default;
};

// Hands the debug messages to sink instead of recording them; null records them again (the default,
// which a new HOST restores).
ASMHOST_API void msg_set_debug_sink(MSG_DEBUG_SINK* sink);
ASMHOST_API MSG_DEBUG_SINK* msg_debug_sink();

}  // namespace asmhost
