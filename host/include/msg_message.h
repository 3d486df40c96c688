// libmessage: internal errors and debug output.
#pragma once

#include <cstdarg>

#include "asmhost_api.h"

enum MSG_D_LEVEL : int { MSG_D_LEVEL_0 = 0, MSG_D_LEVEL_1 = 1, MSG_D_LEVEL_2 = 2, MSG_D_LEVEL_3 = 3 };

class ASMHOST_API MSG_INTERNAL_ERROR {
 public:
  [[noreturn]] static void report(const char* text, const char* module, const char* file, int line);
};

ASMHOST_API bool msg_local_vdebug(const char* module, MSG_D_LEVEL level, const char* format, va_list args);
