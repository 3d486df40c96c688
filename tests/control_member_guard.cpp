// Compiled as a source file of the library is, this must fail: a host object's set-up members open
// only to the stand-in's controls (test guard.LibraryCannotCallSetUpMembers).
#include "cdb_atom.h"

void set_up(CDB_ATOM_NODE& atom) { atom.set_enum(1, 2); }
