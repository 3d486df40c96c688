// Export macro of the host stand-in library asmhost, and the gate of its set-up members.
#pragma once

#include <cstddef>

#if defined(_WIN32)
#if defined(ASMHOST_BUILDING)
#define ASMHOST_API __declspec(dllexport)
#else
#define ASMHOST_API __declspec(dllimport)
#endif
#else
#define ASMHOST_API __attribute__((visibility("default")))
#endif

namespace asmhost {
// Complete only with the stand-in's controls (asmhost_guard.h), which the library never sees.
struct CONTROL_KEY;
}  // namespace asmhost

// Opens a set-up member of a host object to the stand-in's controls alone: the tests, the run tool
// and the benchmarks call it as usual, while from the library the call does not compile.
#define ASMHOST_CONTROL template <class ASMHOST_KEY = ::asmhost::CONTROL_KEY, std::size_t = sizeof(ASMHOST_KEY)>
