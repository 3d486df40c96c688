// The factory's create and destroy of every served type against its floor: the allocations and
// constructions that each outcome must make (the object through the tracked allocator with its
// site's record and search file, the host's ASM_ARCH_GROUP part, the value tables that the
// constructor fills), and their undoing, on a host that records nothing.
#include <cstddef>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "asm_model.h"
#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "bench_ratio.h"
#include "big_time.h"
#include "mem_memory.h"
#include "setmap.h"
#include "setmap_memory.h"

namespace {

// The key and value types of a table that a constructor fills.
enum class TABLE_KIND { INT, TIME, STRING, UINT };

struct TABLE {
  TABLE_KIND kind;
  int rows;
};

[[maybe_unused]] constexpr TABLE int_table(int rows) { return {TABLE_KIND::INT, rows}; }
[[maybe_unused]] constexpr TABLE time_table(int rows) { return {TABLE_KIND::TIME, rows}; }
[[maybe_unused]] constexpr TABLE string_table(int rows) { return {TABLE_KIND::STRING, rows}; }
[[maybe_unused]] constexpr TABLE uint_table(int rows) { return {TABLE_KIND::UINT, rows}; }

// The tables that a class's constructor fills, in declaration order; a class not listed fills none.
// Enumeration keys are ints here. One row per class.
const std::map<std::string, std::vector<TABLE>>& class_tables() {
  static const std::map<std::string, std::vector<TABLE>> rows = {
      {"SETMAP_PL_CCNT_CGA_TIME_TO_BCM_REG", {time_table(4), time_table(6)}},
      {"SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG", {int_table(2), int_table(4)}},
      // The classes still to come with their tables, e.g.
      // {"SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT", {int_table(3)}},
  };
  return rows;
}

// What the floor makes for one type: the object's size, tracker record and source file as the
// factory's site passes them, and the tables.
struct OUTCOME {
  std::unique_ptr<ASMDB_ARCH_GROUP_BASE> arch_group;
  std::string class_name;
  std::string file;
  MEM_TRACKER_THUNK tracker;
  const std::vector<TABLE>* tables;
};

// Key texts of time tables, built as the constructors build them: through a string.
const std::vector<std::string>& time_texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> all;
    for (int i = 0; i < 64; ++i) all.push_back(std::to_string(50 * i) + " ps");
    return all;
  }();
  return texts;
}

const std::vector<std::string>& string_values() {
  static const std::vector<std::string> values = [] {
    std::vector<std::string> all;
    for (int i = 0; i < 64; ++i) all.push_back("width_" + std::to_string(i));
    return all;
  }();
  return values;
}

// Fills tables [table, end) one after the other; each is destroyed after the later ones, as a
// destructor destroys its members last first.
void fill_tables(const TABLE* table, const TABLE* end) {
  if (table == end) return;
  switch (table->kind) {
    case TABLE_KIND::INT: {
      SETMAP_MAP<int, int> map;
      for (int row = 0; row < table->rows; ++row) map.insert_or_assign(row, row);
      fill_tables(table + 1, end);
      return;
    }
    case TABLE_KIND::TIME: {
      SETMAP_MAP<BIG_TIME, int> map;
      for (int row = 0; row < table->rows; ++row) {
        map.insert_or_assign(BIG_TIME(SETMAP_STRING(time_texts()[static_cast<std::size_t>(row)].c_str()), true), row);
      }
      fill_tables(table + 1, end);
      return;
    }
    case TABLE_KIND::STRING: {
      SETMAP_MAP<SETMAP_STRING, SETMAP_STRING> map;
      for (int row = 0; row < table->rows; ++row) {
        const char* text = string_values()[static_cast<std::size_t>(row)].c_str();
        map.insert_or_assign(SETMAP_STRING(text), SETMAP_STRING(text));
      }
      fill_tables(table + 1, end);
      return;
    }
    case TABLE_KIND::UINT: {
      SETMAP_MAP<unsigned, SETMAP_STRING> map;
      for (int row = 0; row < table->rows; ++row) {
        map.insert_or_assign(static_cast<unsigned>(row),
                             SETMAP_STRING(string_values()[static_cast<std::size_t>(row)].c_str()));
      }
      fill_tables(table + 1, end);
      return;
    }
  }
}

// The host with its call log off, and the outcome of every type that the factory serves.
struct STAGE {
  explicit STAGE(bool tables_only) {
    asmhost::set_call_log_enabled(false);
    outcomes.reserve(1322);  // the tracker records point into the outcomes: they must not move
    for (int type = 3156; type <= 4477; ++type) {
      auto arch_group = std::make_unique<ASMDB_ARCH_GROUP_BASE>(type, 0);
      ASM_ARCH_GROUP* model = SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(arch_group.get());
      if (model == nullptr) continue;
      OUTCOME outcome{std::move(arch_group), "", "", {}, nullptr};
      std::size_t size = 0;
      for (const asmhost::MEM_BLOCK_INFO& block : asmhost::mem_live_blocks(SETMAP_MODULE_NAME)) {
        if (block.file.empty()) continue;  // a table's storage
        outcome.class_name = block.class_name;
        outcome.file = block.file;
        size = block.size;
      }
      delete model;
      const auto tables = class_tables().find(outcome.class_name);
      outcome.tables = tables != class_tables().end() ? &tables->second : &NO_TABLES;
      if (tables_only && outcome.tables->empty()) continue;
      outcomes.push_back(std::move(outcome));
      OUTCOME& kept = outcomes.back();
      kept.tracker = MEM_TRACKER_THUNK{kept.class_name.c_str(), size, __LINE__, SETMAP_MODULE_NAME};
    }
  }

  static const std::vector<TABLE> NO_TABLES;
  asmhost::HOST host;
  std::vector<OUTCOME> outcomes;
};

const std::vector<TABLE> STAGE::NO_TABLES;

void model_side(benchmark::State& state, bool tables_only) {
  STAGE stage(tables_only);
  for (auto _ : state) {
    for (const OUTCOME& outcome : stage.outcomes) {
      delete SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(outcome.arch_group.get());
    }
  }
  state.counters["types"] = static_cast<double>(stage.outcomes.size());
}

void floor_side(benchmark::State& state, bool tables_only) {
  STAGE stage(tables_only);
  for (auto _ : state) {
    for (const OUTCOME& outcome : stage.outcomes) {
      benchmark::DoNotOptimize(outcome.arch_group->get_type());
      void* storage = mem_new_wrapper(outcome.tracker.size, &outcome.tracker, outcome.file.c_str());
      ASM_ARCH_GROUP* group = new (storage) ASM_ARCH_GROUP(outcome.arch_group.get());
      fill_tables(outcome.tables->data(), outcome.tables->data() + outcome.tables->size());
      group->~ASM_ARCH_GROUP();
      setmap_mem_delete(storage);
    }
  }
  state.counters["types"] = static_cast<double>(stage.outcomes.size());
}

[[maybe_unused]] const bool REGISTERED = [] {
  setmap_bench::register_pair(
      "factory", "every_served_type", [](benchmark::State& state) { model_side(state, false); },
      [](benchmark::State& state) { floor_side(state, false); });
  setmap_bench::register_pair(
      "factory", "types_with_tables", [](benchmark::State& state) { model_side(state, true); },
      [](benchmark::State& state) { floor_side(state, true); });
  return true;
}();

}  // namespace
