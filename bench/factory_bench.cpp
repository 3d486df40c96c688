// The factory's create and destroy of every served type against its floor: the allocations and
// constructions that each outcome must make (the object through the tracked allocator with its
// site's record and search file, the host's ASM_ARCH_GROUP part, the value tables that the
// constructor fills), and their undoing, on a host that records nothing.
#include <cstddef>
#include <initializer_list>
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

// A table of `rows` rows: keys 0 to rows-1 (INT, TIME: texts "N ps"), keys[i] (STRING), or
// first_key + i (UINT); values i (INT, TIME) or values[i] (STRING, UINT).
struct TABLE {
  TABLE_KIND kind;
  int rows;
  const char* const* keys;
  const char* const* values;
  unsigned first_key;
};

constexpr TABLE int_table(int rows) { return {TABLE_KIND::INT, rows, nullptr, nullptr, 0}; }
constexpr TABLE time_table(int rows) { return {TABLE_KIND::TIME, rows, nullptr, nullptr, 0}; }
template <std::size_t N>
constexpr TABLE string_table(const char* const (&keys)[N], const char* const (&values)[N]) {
  return {TABLE_KIND::STRING, static_cast<int>(N), keys, values, 0};
}
template <std::size_t N>
constexpr TABLE uint_table(unsigned first_key, const char* const (&values)[N]) {
  return {TABLE_KIND::UINT, static_cast<int>(N), nullptr, values, first_key};
}

// The texts of the 10G PCS width and FIFO threshold maps.
constexpr const char* WIDTH_KEYS[] = {"width_32", "width_32_default", "width_40", "width_50",
                                      "width_64", "width_66",         "width_67"};
constexpr const char* IDWIDTH_VALUES[] = {"idwidth_32", "idwidth_32_default", "idwidth_40", "idwidth_50",
                                          "idwidth_64", "idwidth_66",         "idwidth_67"};
constexpr const char* ODWIDTH_VALUES[] = {"odwidth_32", "odwidth_32_default", "odwidth_40", "odwidth_50",
                                          "odwidth_64", "odwidth_66",         "odwidth_67"};
constexpr const char* PEMPTY[] = {"pempty1", "pempty2", "pempty3", "pempty4", "pempty5",
                                  "pempty6", "pempty7", "pempty8", "pempty9", "pempty10"};
constexpr const char* PFULL[] = {"pfull23", "pfull24", "pfull25", "pfull26", "pfull27", "pfull28"};
constexpr const char* EMPTY[] = {"empty_default"};
constexpr const char* FULL[] = {"full_default"};

// What a class's constructor must do beyond its base part: the tables it fills, in declaration
// order (enumeration keys are ints here), and the host queries it makes.
struct CONSTRUCTOR_WORK {
  CONSTRUCTOR_WORK(std::initializer_list<TABLE> filled) : tables(filled) {}
  explicit CONSTRUCTOR_WORK(void (*calls)(asmhost::HOST& host)) : host_calls(calls) {}

  std::vector<TABLE> tables;
  void (*host_calls)(asmhost::HOST& host) = nullptr;
};

// The device number, asked before the family test (the ATT placement is read only under family 48).
void device_number(asmhost::HOST& host) { benchmark::DoNotOptimize(host.device_info().get_device_enum()); }

// One row per class whose constructor does more than build its base part.
const std::map<std::string, CONSTRUCTOR_WORK>& constructor_work() {
  static const std::map<std::string, CONSTRUCTOR_WORK> rows = {
      {"SETMAP_PL_CCNT_CGA_TIME_TO_BCM_REG", {time_table(4), time_table(6)}},
      {"SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG", {int_table(2), int_table(4)}},
      {"SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG",
       {int_table(4), int_table(2), int_table(2), int_table(4), int_table(4), int_table(4), int_table(3),
        int_table(3)}},
      {"SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG", {time_table(6), time_table(4), time_table(6)}},
      {"SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT",
       {int_table(2), int_table(4), int_table(8), int_table(11), int_table(2), int_table(5), int_table(8),
        int_table(16), int_table(8), int_table(2), int_table(4)}},
      {"SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG", {int_table(23)}},
      {"SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG", {int_table(13), int_table(13), int_table(2), int_table(2)}},
      {"SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT", {int_table(3)}},
      {"SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG", {int_table(21)}},
      {"SETMAP_PL_LVDS_CGA_TIME_TO_BCM_REG", {time_table(4), time_table(6)}},
      {"SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR",
       {string_table(WIDTH_KEYS, IDWIDTH_VALUES), string_table(WIDTH_KEYS, ODWIDTH_VALUES)}},
      {"SETMAP_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR",
       {string_table(WIDTH_KEYS, IDWIDTH_VALUES), string_table(WIDTH_KEYS, ODWIDTH_VALUES)}},
      {"SETMAP_HD_PCS10G_RX_CHNL_CGA_UINT_TO_ENUM_STR",
       {uint_table(1, PEMPTY), uint_table(23, PFULL), uint_table(0, EMPTY), uint_table(31, FULL)}},
      {"SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR",
       {uint_table(1, PEMPTY), uint_table(23, PFULL), uint_table(0, EMPTY), uint_table(31, FULL)}},
      {"SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU", CONSTRUCTOR_WORK(&device_number)},
  };
  return rows;
}

// What the floor makes for one type: the object's size, tracker record and source file as the
// factory's site passes them, and the tables.
struct OUTCOME {
  std::unique_ptr<asmhost::ARCH_GROUP_DESC> arch_group;
  std::string class_name;
  std::string file;
  MEM_TRACKER_THUNK tracker;
  const CONSTRUCTOR_WORK* work;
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
        map.insert_or_assign(SETMAP_STRING(table->keys[row]), SETMAP_STRING(table->values[row]));
      }
      fill_tables(table + 1, end);
      return;
    }
    case TABLE_KIND::UINT: {
      SETMAP_MAP<unsigned, SETMAP_STRING> map;
      for (int row = 0; row < table->rows; ++row) {
        map.insert_or_assign(table->first_key + static_cast<unsigned>(row), SETMAP_STRING(table->values[row]));
      }
      fill_tables(table + 1, end);
      return;
    }
  }
}

// The host with its call log off, and the outcome of every type that the factory serves (or of
// those whose constructors do more than build the base part).
struct STAGE {
  explicit STAGE(bool with_work_only) {
    asmhost::set_call_log_enabled(false);
    outcomes.reserve(1322);  // the tracker records point into the outcomes: they must not move
    for (int type = 3156; type <= 4477; ++type) {
      auto arch_group = std::make_unique<asmhost::ARCH_GROUP_DESC>(type, 0);
      ASM_ARCH_GROUP* model = SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(arch_group.get());
      if (model == nullptr) continue;
      OUTCOME outcome{std::move(arch_group), "", "", {}, &NO_WORK};
      std::size_t size = 0;
      for (const asmhost::MEM_BLOCK_INFO& block : asmhost::mem_live_blocks(SETMAP_MODULE_NAME)) {
        if (block.file.empty()) continue;  // a table's storage
        outcome.class_name = block.class_name;
        outcome.file = block.file;
        size = block.size;
      }
      delete model;
      const auto work = constructor_work().find(outcome.class_name);
      if (work != constructor_work().end()) outcome.work = &work->second;
      if (with_work_only && outcome.work == &NO_WORK) continue;
      outcomes.push_back(std::move(outcome));
      OUTCOME& kept = outcomes.back();
      kept.tracker = MEM_TRACKER_THUNK{kept.class_name.c_str(), size, __LINE__, SETMAP_MODULE_NAME};
    }
  }

  static const CONSTRUCTOR_WORK NO_WORK;
  asmhost::HOST host;
  std::vector<OUTCOME> outcomes;
};

const CONSTRUCTOR_WORK STAGE::NO_WORK = {};

// The factory's round: create and delete the model of every type of the stage.
class FACTORY_SIDE final : public setmap_bench::SIDE {
 public:
  explicit FACTORY_SIDE(std::shared_ptr<STAGE> stage) : m_stage(std::move(stage)) {}
  void run(std::size_t n) override {
    for (std::size_t i = 0; i < n; ++i) {
      for (const OUTCOME& outcome : m_stage->outcomes) {
        delete SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(outcome.arch_group.get());
      }
    }
  }

 private:
  std::shared_ptr<STAGE> m_stage;
};

// The floor's round: for every type what its outcome must make and undo.
class FLOOR_SIDE final : public setmap_bench::SIDE {
 public:
  explicit FLOOR_SIDE(std::shared_ptr<STAGE> stage) : m_stage(std::move(stage)) {}
  void run(std::size_t n) override {
    for (std::size_t i = 0; i < n; ++i) {
      for (const OUTCOME& outcome : m_stage->outcomes) {
        benchmark::DoNotOptimize(outcome.arch_group->get_type());
        void* storage = mem_new_wrapper(outcome.tracker.size, &outcome.tracker, outcome.file.c_str());
        ASM_ARCH_GROUP* group = new (storage) ASM_ARCH_GROUP(outcome.arch_group.get());
        const std::vector<TABLE>& tables = outcome.work->tables;
        if (outcome.work->host_calls != nullptr) outcome.work->host_calls(m_stage->host);
        fill_tables(tables.data(), tables.data() + tables.size());
        group->~ASM_ARCH_GROUP();
        setmap_mem_delete(storage);
      }
    }
  }

 private:
  std::shared_ptr<STAGE> m_stage;
};

setmap_bench::SIDES make_sides(bool with_work_only) {
  auto stage = std::make_shared<STAGE>(with_work_only);
  return {std::make_unique<FACTORY_SIDE>(stage), std::make_unique<FLOOR_SIDE>(stage)};
}

[[maybe_unused]] const bool REGISTERED = [] {
  setmap_bench::register_pair("factory/every_served_type", [] { return make_sides(false); });
  setmap_bench::register_pair("factory/types_with_constructor_work", [] { return make_sides(true); });
  return true;
}();

}  // namespace
