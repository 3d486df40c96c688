// The stand-in's controls are for the tests, the run tool and the benchmarks: the library under test
// never sees them.
#pragma once

#if defined(SETMAP_BUILDING)
#error "the library does not use the host stand-in's controls"
#endif

#include "asmhost_api.h"
