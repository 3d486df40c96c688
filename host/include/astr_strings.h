// libnetlist enumerations and libatomstrings: the user string of an enumeration value.
#pragma once

#include <string>

#include "asmhost_api.h"

// The host's netlist enumerations; the library knows their values only as numbers.
#define X(NAME) enum NAME : int {};
#include "cdb_enums.def"
#undef X

// The user string of a value: the name given to it (asmhost::astr_set_user_string),
// otherwise "NAME=value". The text stays valid for the life of the process.
#define X(NAME) ASMHOST_API const char* astr_get_user_string(NAME value);
#include "cdb_enums.def"
#undef X

namespace asmhost {

// Names one value of the enumeration called enum_name; false if no such enumeration is listed.
ASMHOST_API bool astr_set_user_string(const std::string& enum_name, int value, const std::string& user_string);
ASMHOST_API bool astr_is_enum(const std::string& enum_name);
// Forgets every name given.
ASMHOST_API void astr_clear_user_strings();

}  // namespace asmhost
