// libgeneral.
#pragma once

#include "asmhost_api.h"

// Length of a NUL-terminated text; 0 for null.
ASMHOST_API int gen_strlen(const char* text);
