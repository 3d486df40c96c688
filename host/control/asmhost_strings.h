// The stand-in's user strings: names given to enumeration values.
#pragma once

#include <string>

#include "asmhost_api.h"
#include "asmhost_guard.h"
#include "astr_strings.h"

namespace asmhost {

// Names one value of the enumeration called enum_name; false if no such enumeration is listed.
ASMHOST_API bool astr_set_user_string(const std::string& enum_name, int value, const std::string& user_string);
ASMHOST_API bool astr_is_enum(const std::string& enum_name);
// Forgets every name given.
ASMHOST_API void astr_clear_user_strings();

}  // namespace asmhost
