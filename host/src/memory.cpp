// Tracked allocation: every block is remembered with its module, size and form.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "asmhost_stage.h"
#include "mem_memory.h"

namespace {

enum class FORM { OBJECT, ARRAY, CONTAINER };

// The texts that block records name (modules, classes, files), each kept once. A caller's text is looked up
// by its address first and checked against the kept text, as a module unloaded may leave its address to
// another text; a text met anew is found by its characters, without a copy.
class TEXTS {
 public:
  const std::string* find(const char* text) {
    CACHED& cached = m_cache[static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(text) * 0x9E3779B97F4A7C15ull >>
                                                      (64 - CACHE_BITS))];
    if (cached.raw == text && std::strcmp(cached.kept->c_str(), text) == 0) return cached.kept;
    const std::string_view characters(text);
    const auto found = m_by_text.find(characters);
    const std::string* kept = nullptr;
    if (found != m_by_text.end()) {
      kept = found->second;
    } else {
      m_kept.emplace_back(characters);
      kept = &m_kept.back();
      m_by_text.emplace(*kept, kept);
    }
    cached = CACHED{text, kept};
    return kept;
  }

 private:
  static constexpr unsigned CACHE_BITS = 10;
  struct CACHED {
    const char* raw = nullptr;
    const std::string* kept = nullptr;
  };
  std::deque<std::string> m_kept;                                      // stays put
  std::unordered_map<std::string_view, const std::string*> m_by_text;  // views of m_kept
  CACHED m_cache[std::size_t{1} << CACHE_BITS];
};

struct BLOCK {
  std::size_t size;
  const std::string* module;
  FORM form;
  const std::string* class_name;
  int line;
  const std::string* file;
  asmhost::MEM_MODULE_STATS* stats;  // the module's
};

// The live blocks by address: open addressing in one array, so that a record costs no allocation of its own.
class BLOCKS {
 public:
  static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

  // The slot of storage's record, or NONE.
  std::size_t find(void* storage) const {
    if (m_slots.empty()) return NONE;
    for (std::size_t i = home(storage);; i = next(i)) {
      if (m_slots[i].storage == storage) return i;
      if (m_slots[i].storage == nullptr) return NONE;
    }
  }
  const BLOCK& at(std::size_t slot) const { return m_slots[slot].block; }

  // storage is not held yet; throws std::bad_alloc, holding nothing new, when the table cannot grow.
  void insert(void* storage, const BLOCK& block) {
    if (2 * (m_count + 1) > m_slots.size()) grow();
    std::size_t i = home(storage);
    while (m_slots[i].storage != nullptr) i = next(i);
    m_slots[i] = SLOT{storage, block};
    ++m_count;
  }

  // The record in a slot that find gave.
  void erase(std::size_t hole) {
    // Later records of the run move back into the hole where their home allows, so no probe breaks.
    for (std::size_t i = next(hole); m_slots[i].storage != nullptr; i = next(i)) {
      const std::size_t wanted = home(m_slots[i].storage);
      if (((i - wanted) & mask()) >= ((i - hole) & mask())) {
        m_slots[hole] = m_slots[i];
        hole = i;
      }
    }
    m_slots[hole].storage = nullptr;
    --m_count;
  }

  template <class F>
  void for_each(F&& visit) const {
    for (const SLOT& slot : m_slots) {
      if (slot.storage != nullptr) visit(slot.block);
    }
  }

 private:
  struct SLOT {
    void* storage = nullptr;  // null: empty
    BLOCK block{};
  };

  std::size_t mask() const { return m_slots.size() - 1; }
  std::size_t home(void* storage) const {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(storage) >> 4) * 0x9E3779B97F4A7C15ull >> 7) &
           mask();
  }
  std::size_t next(std::size_t i) const { return (i + 1) & mask(); }

  void grow() {
    std::vector<SLOT> old(m_slots.empty() ? 1024 : 2 * m_slots.size());
    old.swap(m_slots);
    for (const SLOT& slot : old) {
      if (slot.storage == nullptr) continue;
      std::size_t i = home(slot.storage);
      while (m_slots[i].storage != nullptr) i = next(i);
      m_slots[i] = slot;
    }
  }

  std::vector<SLOT> m_slots;  // a power of two, at most half full
  std::size_t m_count = 0;
};

struct MEMORY_STATE {
  TEXTS texts;
  BLOCKS blocks;
  std::map<std::string, asmhost::MEM_MODULE_STATS, std::less<>> stats;          // nodes stay put
  std::unordered_map<const std::string*, asmhost::MEM_MODULE_STATS*> stats_of;  // by kept module name
  std::vector<std::string> registered;
  std::vector<std::string> registration_log;
  long fail_countdown = 0;
  std::string fail_class;
  bool fail_class_set = false;
  long attempts = 0;

  asmhost::MEM_MODULE_STATS& stats_for(const std::string* module) {
    auto found = stats_of.find(module);
    if (found != stats_of.end()) return *found->second;
    asmhost::MEM_MODULE_STATS& module_stats = stats[*module];
    stats_of.emplace(module, &module_stats);
    return module_stats;
  }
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
  asmhost::MEM_MODULE_STATS* found = nullptr;
  try {
    const std::string* module = s.texts.find(module_of(tracker));
    found = &s.stats_for(module);
    const char* class_name = tracker != nullptr && tracker->class_name != nullptr ? tracker->class_name : "?";
    s.blocks.insert(storage, BLOCK{size, module, form, s.texts.find(class_name), tracker != nullptr ? tracker->line : 0,
                                   s.texts.find(file != nullptr ? file : ""), found});
  } catch (const std::bad_alloc&) {
    // No room for the record: the allocation fails as one without storage does.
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
  const std::size_t found = s.blocks.find(storage);
  const char* asked = module != nullptr ? module : "?";
  if (found == BLOCKS::NONE) {
    // Not ours, or freed twice: count it and leave the memory alone.
    ++s.stats[asked].mismatched_frees;
    return;
  }
  const BLOCK& block = s.blocks.at(found);
  asmhost::MEM_MODULE_STATS& stats = *block.stats;
  if (*block.module != asked || block.form != form) ++stats.mismatched_frees;
  --stats.live_allocations;
  stats.live_bytes -= static_cast<long long>(block.size);
  s.blocks.erase(found);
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
  state().blocks.for_each([&](const BLOCK& block) {
    if (*block.module == module)
      blocks.push_back(MEM_BLOCK_INFO{*block.class_name, block.line, *block.file, block.size});
  });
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
