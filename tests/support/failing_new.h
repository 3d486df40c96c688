// A replacement of the global operator new for one test program: while armed, it counts the allocations
// and fails the chosen one with std::bad_alloc. On Linux it serves every allocation of the program and its
// shared libraries; on Windows each DLL keeps its own, so it serves the program's code and runtime.
#pragma once

namespace setmap_test {

struct FAILING_NEW {
  bool armed = false;
  long count = 0;    // allocations asked for while armed, the failed one included
  long fail_at = 0;  // 0: none fails
};

// The state the replacement reads; set it to arm and to disarm.
FAILING_NEW& failing_new();

}  // namespace setmap_test
