// libnetlist enumerations and libatomstrings: the user string of an enumeration value.
#pragma once

#include "asmhost_api.h"

// The host's netlist enumerations; the library knows their values only as numbers.
#define X(NAME) enum NAME : int {};
#include "cdb_enums.def"
#undef X

// The user string of a value: the name given to it, otherwise "NAME=value". The text stays valid for the life of the
// process.
#define X(NAME) ASMHOST_API const char* astr_get_user_string(NAME value);
#include "cdb_enums.def"
#undef X
