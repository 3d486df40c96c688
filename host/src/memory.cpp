// Tracked allocation: every block is remembered with its module, size and form.
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "asmhost_stage.h"
#include "mem_memory.h"

namespace {

enum class FORM { OBJECT, ARRAY, CONTAINER };

struct BLOCK {
  std::size_t size;
  std::string module;
  FORM form;
  std::string class_name;
  int line;
  std::string file;
};

struct MEMORY_STATE {
  std::unordered_map<void*, BLOCK> blocks;
  std::map<std::string, asmhost::MEM_MODULE_STATS> stats;
  std::vector<std::string> registered;
  std::vector<std::string> registration_log;
  long fail_countdown = 0;
  std::string fail_class;
  bool fail_class_set = false;
  long attempts = 0;
};

// Never destroyed, so that modules unloaded at exit can still free and unregister.
MEMORY_STATE& state() {
  static MEMORY_STATE* s = new MEMORY_STATE;
  return *s;
}

const char* module_of(const MEM_TRACKER_THUNK* tracker) {
  return tracker != nullptr && tracker->module != nullptr ? tracker->module : "?";
}

bool should_fail(const MEM_TRACKER_THUNK* tracker) {
  MEMORY_STATE& s = state();
  ++s.attempts;
  if (s.fail_countdown > 0 && --s.fail_countdown == 0) return true;
  return s.fail_class_set && tracker != nullptr && tracker->class_name != nullptr &&
         s.fail_class == tracker->class_name;
}

void* allocate(std::size_t size, const MEM_TRACKER_THUNK* tracker, const char* file, FORM form) {
  if (should_fail(tracker)) return nullptr;
  void* storage = std::malloc(size == 0 ? 1 : size);
  if (storage == nullptr) return nullptr;
  MEMORY_STATE& s = state();
  const char* module = module_of(tracker);
  asmhost::MEM_MODULE_STATS* found = nullptr;
  try {
    s.blocks[storage] = BLOCK{size,
                              module,
                              form,
                              tracker != nullptr && tracker->class_name != nullptr ? tracker->class_name : "?",
                              tracker != nullptr ? tracker->line : 0,
                              file != nullptr ? file : ""};
    found = &s.stats[module];
  } catch (const std::bad_alloc&) {
    // No room for the record: the allocation fails as one without storage does.
    s.blocks.erase(storage);
    std::free(storage);
    return nullptr;
  }
  asmhost::MEM_MODULE_STATS& stats = *found;
  ++stats.live_allocations;
  ++stats.total_allocations;
  stats.live_bytes += static_cast<long long>(size);
  return storage;
}

void release(void* storage, const char* module, FORM form) {
  if (storage == nullptr) return;
  MEMORY_STATE& s = state();
  auto it = s.blocks.find(storage);
  const std::string asked = module != nullptr ? module : "?";
  if (it == s.blocks.end()) {
    // Not ours, or freed twice: count it and leave the memory alone.
    ++s.stats[asked].mismatched_frees;
    return;
  }
  asmhost::MEM_MODULE_STATS& stats = s.stats[it->second.module];
  if (it->second.module != asked || it->second.form != form) ++stats.mismatched_frees;
  --stats.live_allocations;
  stats.live_bytes -= static_cast<long long>(it->second.size);
  s.blocks.erase(it);
  std::free(storage);
}

}  // namespace

void* mem_new_wrapper(std::size_t size, const MEM_TRACKER_THUNK* tracker, const char* file) {
  return allocate(size, tracker, file, FORM::OBJECT);
}

void mem_delete_wrapper(void* storage, const char** module) {
  release(storage, module != nullptr ? *module : nullptr, FORM::OBJECT);
}

void* mem_new_array_wrapper(std::size_t size, const MEM_TRACKER_THUNK* tracker, const char* file) {
  return allocate(size, tracker, file, FORM::ARRAY);
}

void mem_delete_array_wrapper(void* storage, const char** module) {
  release(storage, module != nullptr ? *module : nullptr, FORM::ARRAY);
}

void* mem_stl_allocate(std::size_t size, const MEM_TRACKER_THUNK* tracker) {
  void* storage = allocate(size, tracker, nullptr, FORM::CONTAINER);
  if (storage == nullptr) throw std::bad_alloc();
  return storage;
}

void mem_stl_deallocate(void* storage, std::size_t /*size*/, const MEM_TRACKER_THUNK* tracker) {
  release(storage, module_of(tracker), FORM::CONTAINER);
}

void* operator new(std::size_t size, const MEM_TRACKER_THUNK* tracker, const char* file) noexcept {
  return mem_new_wrapper(size, tracker, file);
}

void operator delete(void* storage, const MEM_TRACKER_THUNK* tracker, const char* /*file*/) noexcept {
  release(storage, module_of(tracker), FORM::OBJECT);
}

MEM_INITIALIZER::MEM_INITIALIZER(const char* module) : m_module(module) {
  MEMORY_STATE& s = state();
  s.registered.emplace_back(module);
  s.registration_log.push_back(std::string("register ") + module);
}

MEM_INITIALIZER::~MEM_INITIALIZER() {
  MEMORY_STATE& s = state();
  for (auto it = s.registered.begin(); it != s.registered.end(); ++it) {
    if (*it == m_module) {
      s.registered.erase(it);
      break;
    }
  }
  s.registration_log.push_back(std::string("unregister ") + m_module);
}

namespace asmhost {

MEM_MODULE_STATS mem_stats(const char* module) {
  auto& stats = state().stats;
  auto it = stats.find(module);
  return it == stats.end() ? MEM_MODULE_STATS{} : it->second;
}

std::vector<MEM_BLOCK_INFO> mem_live_blocks(const char* module) {
  std::vector<MEM_BLOCK_INFO> blocks;
  for (const auto& block : state().blocks) {
    if (block.second.module != module) continue;
    blocks.push_back(MEM_BLOCK_INFO{block.second.class_name, block.second.line, block.second.file, block.second.size});
  }
  return blocks;
}

std::vector<std::string> mem_registered_modules() { return state().registered; }

std::vector<std::string> mem_registration_log() { return state().registration_log; }

void mem_fail_nth(long n) { state().fail_countdown = n > 0 ? n : 0; }

void mem_fail_class(const char* class_name) {
  MEMORY_STATE& s = state();
  s.fail_class_set = class_name != nullptr;
  s.fail_class = class_name != nullptr ? class_name : "";
}

void mem_fail_reset() {
  MEMORY_STATE& s = state();
  s.fail_countdown = 0;
  s.fail_class_set = false;
  s.fail_class.clear();
  s.attempts = 0;
}

long mem_allocation_attempts() { return state().attempts; }

}  // namespace asmhost
