// The stand-in's controls of tracked memory: per-module counts, live blocks, registrations and
// failure injection.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "asmhost_api.h"
#include "asmhost_guard.h"
#include "mem_memory.h"

namespace asmhost {

struct MEM_MODULE_STATS {
  long live_allocations = 0;
  long long live_bytes = 0;
  long total_allocations = 0;
  long mismatched_frees = 0;  // frees under another module or of the wrong form
};

ASMHOST_API MEM_MODULE_STATS mem_stats(const char* module);

// A live block: its tracker record's class and line, the source file its site passed (empty for
// containers), its size.
struct MEM_BLOCK_INFO {
  std::string class_name;
  int line;
  std::string file;
  std::size_t size;
};
ASMHOST_API std::vector<MEM_BLOCK_INFO> mem_live_blocks(const char* module);
// Modules registered now, in registration order.
ASMHOST_API std::vector<std::string> mem_registered_modules();
// Registrations and unregistrations so far, as "register M" / "unregister M".
ASMHOST_API std::vector<std::string> mem_registration_log();

// Fail the n-th tracked allocation from now (1 is the next one); 0 cancels.
ASMHOST_API void mem_fail_nth(long n);
// Fail every allocation whose tracker record names this class (null cancels).
ASMHOST_API void mem_fail_class(const char* class_name);
ASMHOST_API void mem_fail_reset();
// Counts tracked allocations attempted since the last reset, failed ones included.
ASMHOST_API long mem_allocation_attempts();

}  // namespace asmhost
