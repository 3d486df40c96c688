// Compiled as a source file of the library is, this must fail: the stand-in's controls are out of
// the library's reach (test guard.LibraryCannotIncludeTheHostControls).
#include "asmhost_stage.h"
