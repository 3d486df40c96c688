// Per atom, each model family against its floor: a representative type's process_atom, and code
// here that makes exactly the host calls of that family's algorithm and the objects it must make
// (holders, value strings, the cheapest remap), both on a host that records nothing. A family is
// one row of FAMILIES.
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "asm_model.h"
#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "astr_strings.h"
#include "bench_ratio.h"
#include "big_time.h"
#include "cdb_atom.h"
#include "cga_interface.h"
#include "mem_memory.h"
#include "setmap.h"
#include "setmap_memory.h"
#include "zel_bool_vector_sys.h"
#include "zel_enum.h"

namespace {

enum class KIND { ENUM, TIME, INT, BOOL, UINT, BITS };

// One setting of the atom, in the order in which the family's algorithm reads it.
struct SETTING {
  KIND kind;
  int cga_id;
  long long number;  // ENUM, INT, BOOL, UINT
  const char* text;  // TIME, BITS
};

SETTING enum_setting(int cga_id, int value) { return {KIND::ENUM, cga_id, value, nullptr}; }
SETTING time_setting(int cga_id, const char* text) { return {KIND::TIME, cga_id, 0, text}; }
SETTING int_setting(int cga_id, int value) { return {KIND::INT, cga_id, value, nullptr}; }
SETTING bool_setting(int cga_id, bool value) { return {KIND::BOOL, cga_id, value ? 1 : 0, nullptr}; }
SETTING uint_setting(int cga_id, unsigned value) { return {KIND::UINT, cga_id, value, nullptr}; }
SETTING bits_setting(int cga_id, const char* text) { return {KIND::BITS, cga_id, 0, text}; }

// A user string given to one enumeration value before the run.
struct USER_STRING {
  const char* enumeration;
  int value;
  std::string text;
};

// The floor's side of the host: the protected services of ASM_ARCH_GROUP, called as a model calls them.
class FLOOR_MODEL : public ASM_ARCH_GROUP {
 public:
  FLOOR_MODEL(const ASMDB_ARCH_GROUP_BASE* arch_group, const SETTING* settings)
      : ASM_ARCH_GROUP(arch_group), m_settings(settings) {}

  int cga_id(std::size_t i) const { return m_settings[i].cga_id; }
  int type() const { return m_arch_group->get_type(); }
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type() const { return m_arch_group->get_block_type(); }
  // The current-atom index behind the hard-IP gate: a hard-IP atom (406) in a hard-IP group (380).
  long hard_ip_index() const {
    const long index = ASM_MODEL::s_atom_asm_index;
    const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = m_arch_group->get_block_type();
    return index != -1 && ASM_MODEL::s_atom_block_type == 406 && block_type == 380 ? index : -1;
  }
  long resolved_index(const CDB_ATOM_NODE* atom) const {
    long index = -1;
    ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = 0;
    resolve_index(atom, &index, &block_type);
    return index;
  }
  void write_value(long index, unsigned long value, ASMDB_SETTING_STREAMS& streams) {
    mux_select(static_cast<unsigned long>(index), value, streams);
  }
  void write_string(long index, const SETMAP_STRING& text, ASMDB_SETTING_STREAMS& streams) {
    mux_select_cga_enum(static_cast<unsigned long>(index), text, streams);
  }
  // Bits 0 to size-1, least significant first, as the one-bit writer takes them.
  void write_bits(long index, const ZEL_BOOL_VECTOR& bits, ASMDB_SETTING_STREAMS& streams) {
    const std::uint32_t* words = bits.words();
    for (std::uint32_t i = 0; i < bits.size(); ++i) {
      mux_select(static_cast<unsigned long>(index), i, ((words[i / 32] >> (i % 32)) & 1u) != 0, streams);
    }
  }

 private:
  const SETTING* m_settings;
};

using FLOOR_ALGORITHM = void (*)(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);

template <FLOOR_ALGORITHM ALGORITHM>
class FLOOR final : public FLOOR_MODEL {
 public:
  using FLOOR_MODEL::FLOOR_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override { ALGORITHM(*this, atom, streams); }
};

// The enumeration holder of one read: tracked new, the host's holder base, the tracked delete.
constexpr char FILE_NAME[] = "bench/family_bench.cpp";
constexpr MEM_TRACKER_THUNK HOLDER_TRACKER = {"ZEL_ENUM_TYPE", 16, __LINE__, SETMAP_MODULE_NAME};

class HOLDER final : public ZEL_ENUM_BASE {
 public:
  explicit HOLDER(int initial) { m_value = initial; }
  static void* operator new(std::size_t size) { return mem_new_wrapper(size, &HOLDER_TRACKER, FILE_NAME); }
  static void operator delete(void* storage) noexcept { setmap_mem_delete(storage); }
};

// Reads the enumeration setting i into a fresh holder and gives its value.
int read_enum(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, std::size_t i) {
  const std::unique_ptr<ZEL_ENUM_BASE> holder(new HOLDER(-1));
  ASM_MODEL::s_cga_interface->get_enum_data(atom, model.cga_id(i), holder.get());
  return holder->get_int_value();
}

// ---- the floors of the families

void clock_enum_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  model.type();
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  model.write_value(index, static_cast<unsigned long>(read_enum(model, atom, 0)), streams);
}

void clock_time_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  BIG_TIME time;
  model.type();
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  ASM_MODEL::s_cga_interface->get_time_data(atom, model.cga_id(0), &time);
  model.write_value(index, static_cast<unsigned long>(asmhost::TIME::picoseconds(time) & 7), streams);
}

void clock_int_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  int value = -1;
  model.type();
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  ASM_MODEL::s_cga_interface->get_int_data(atom, model.cga_id(0), &value);
  model.write_value(index, static_cast<unsigned long>(value), streams);
}

void clock_bool_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  bool value = false;
  model.type();
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  ASM_MODEL::s_cga_interface->get_bool_data(atom, model.cga_id(0), &value);
  model.write_value(index, value ? 1 : 0, streams);
}

// An unsigned setting written as the string that a constructor-filled map gives it: the cheapest
// exact lookup, an array by value.
constexpr const char* PEMPTY_TEXTS[] = {"pempty1", "pempty2", "pempty3", "pempty4", "pempty5",
                                        "pempty6", "pempty7", "pempty8", "pempty9", "pempty10"};

void uint_string_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  unsigned value = 0;
  model.type();
  SETMAP_STRING text;
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  ASM_MODEL::s_cga_interface->get_cga_uint_data(atom, model.cga_id(0), &value);
  if (value < 1 || value > 10) throw std::runtime_error("no such threshold");
  text = PEMPTY_TEXTS[value - 1];
  model.write_string(index, text, streams);
}

// A reset-control enable: the setting's user string at the current-atom index when the current
// atom is of the descriptor's block type (389 or 460); an atom that is no channel PLL has no
// cross-block write.
template <class E>
void enable_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = model.block_type();
  const long index = ASM_MODEL::s_atom_asm_index;
  if (index != -1 && (block_type == 389 || block_type == 460) && ASM_MODEL::s_atom_block_type == block_type) {
    const std::unique_ptr<ZEL_ENUM_BASE> holder(new HOLDER(-1));
    ASM_MODEL::s_cga_interface->get_enum_data(atom, model.cga_id(0), holder.get());
    model.write_string(index, SETMAP_STRING(astr_get_user_string(static_cast<E>(holder->get_int_value()))), streams);
  }
  benchmark::DoNotOptimize(atom->is_channel_pll_atom());
}

// The hard-IP QIRN mode at the current-atom index, behind the block-type gate.
template <class E>
void qirn_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  const long index = ASM_MODEL::s_atom_asm_index;
  if (ASM_MODEL::s_atom_block_type != 406 || index == -1) return;
  model.write_value(index, static_cast<unsigned long>(read_enum(model, atom, 0)), streams);
}

// A fresh holder read from setting 0, its value's user string put into value; the holder lives until
// after the write.
template <class E>
std::unique_ptr<ZEL_ENUM_BASE> read_user_string(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, SETMAP_STRING& value) {
  std::unique_ptr<ZEL_ENUM_BASE> holder(new HOLDER(-1));
  ASM_MODEL::s_cga_interface->get_enum_data(atom, model.cga_id(0), holder.get());
  value = astr_get_user_string(static_cast<E>(holder->get_int_value()));
  return holder;
}

// The value string, the holder, the read, the user string into the value string, the write.
template <class E>
void enum_string_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  model.type();
  SETMAP_STRING value;
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  const std::unique_ptr<ZEL_ENUM_BASE> holder = read_user_string<E>(model, atom, value);
  model.write_string(index, value, streams);
}

// The gearbox width keys and the IDWIDTH strings they map to.
struct WIDTH_ROW {
  const char* key;
  const char* value;
};
constexpr WIDTH_ROW IDWIDTH_ROWS[] = {{"width_32", "idwidth_32"}, {"width_32_default", "idwidth_32_default"},
                                      {"width_40", "idwidth_40"}, {"width_50", "idwidth_50"},
                                      {"width_64", "idwidth_64"}, {"width_66", "idwidth_66"},
                                      {"width_67", "idwidth_67"}};

// As enum_string_floor, with the cheapest exact remap: the value string compared with each key in
// turn, then given the mapped string.
template <class E>
void width_remap_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  model.type();
  SETMAP_STRING value;
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  const std::unique_ptr<ZEL_ENUM_BASE> holder = read_user_string<E>(model, atom, value);
  const WIDTH_ROW* row = std::begin(IDWIDTH_ROWS);
  while (row != std::end(IDWIDTH_ROWS) && value != row->key) ++row;
  if (row == std::end(IDWIDTH_ROWS)) throw std::runtime_error("no such width");
  value = row->value;
  model.write_string(index, value, streams);
}

template <class E>
void hard_ip_enum_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  model.type();
  SETMAP_STRING value;
  const long index = model.hard_ip_index();
  if (index == -1) return;
  const std::unique_ptr<ZEL_ENUM_BASE> holder = read_user_string<E>(model, atom, value);
  model.write_string(index, value, streams);
}

void hard_ip_bits_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  model.type();
  ZEL_BOOL_VECTOR bits;
  const long index = model.hard_ip_index();
  if (index == -1) return;
  ASM_MODEL::s_cga_interface->get_bitvec_data(atom, model.cga_id(0), &bits);
  model.write_bits(index, bits, streams);
}

void bit_vector_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  model.type();
  ZEL_BOOL_VECTOR bits;
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  ASM_MODEL::s_cga_interface->get_bitvec_data(atom, model.cga_id(0), &bits);
  model.write_bits(index, bits, streams);
}

// Types 3539 and 3540: five 6-bit fields side by side in a 30-bit output.
void pipe_fields_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  model.type();
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  ZEL_BOOL_VECTOR output;
  output.resize(30, false);
  for (std::size_t i = 0; i < 5; ++i) {
    ZEL_BOOL_VECTOR field;
    ASM_MODEL::s_cga_interface->get_bitvec_data(atom, model.cga_id(i), &field);
  }
  model.write_bits(index, output, streams);
}

// An enumeration type of the multi-setting model: the mode, USERS bit-vector settings, and an
// output of WIDTH bits.
template <std::size_t USERS, std::uint32_t WIDTH>
void encoded_floor(FLOOR_MODEL& model, CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  model.type();
  const long index = model.resolved_index(atom);
  if (index == -1) return;
  ZEL_BOOL_VECTOR output;
  read_enum(model, atom, 0);
  ZEL_BOOL_VECTOR users[USERS];
  for (std::size_t i = 0; i < USERS; ++i)
    ASM_MODEL::s_cga_interface->get_bitvec_data(atom, model.cga_id(i + 1), &users[i]);
  output.resize(WIDTH, false);
  model.write_bits(index, output, streams);
}

// ---- the families

struct FAMILY {
  const char* name;
  int type;  // the representative arch-group type
  std::vector<SETTING> settings;
  std::unique_ptr<ASM_ARCH_GROUP> (*make_floor)(const ASMDB_ARCH_GROUP_BASE* arch_group, const SETTING* settings);
  std::vector<USER_STRING> user_strings;
  int arch_block_type = 0;    // the descriptor's block type
  int atom_block_type = 406;  // the current atom's

  FAMILY on_block(int arch, int atom = 406) && {
    arch_block_type = arch;
    atom_block_type = atom;
    return std::move(*this);
  }
};

template <FLOOR_ALGORITHM ALGORITHM>
std::unique_ptr<ASM_ARCH_GROUP> make_floor(const ASMDB_ARCH_GROUP_BASE* arch_group, const SETTING* settings) {
  return std::make_unique<FLOOR<ALGORITHM>>(arch_group, settings);
}

template <FLOOR_ALGORITHM ALGORITHM>
FAMILY family(const char* name, int type, std::initializer_list<SETTING> settings,
              std::vector<USER_STRING> user_strings = {}) {
  return FAMILY{name, type, settings, &make_floor<ALGORITHM>, std::move(user_strings), 0, 406};
}

const char* const PATTERN = "1011010000111010000011001011110001011111001101110101101101101001";
const std::string LONG_USER_STRING = "pipe_clk_sel_" + std::string(200, 'x');

const std::vector<FAMILY>& families() {
  static const std::vector<FAMILY> rows = {
      family<&clock_enum_floor>("clock_enum", 3429, {enum_setting(5022, 3)}),
      family<&clock_time_floor>("clock_time", 3433, {time_setting(22, "800 ps")}),
      family<&enum_string_floor<CDB_HD_G3PCS_PIPE_INTF_PIPE_CLK_SEL_ENUM>>(
          "enum_string", 3691, {enum_setting(12394, 1)},
          {{"CDB_HD_G3PCS_PIPE_INTF_PIPE_CLK_SEL_ENUM", 1, LONG_USER_STRING}}),
      family<&bit_vector_floor>("bit_vector", 3707, {bits_setting(4008, PATTERN)}),
      family<&pipe_fields_floor>(
          "multi_setting_fields", 3539,
          {bits_setting(2132, "000001"), bits_setting(2122, "000010"), bits_setting(2124, "000011"),
           bits_setting(2127, "000100"), bits_setting(2130, "000101")}),
      family<&encoded_floor<1, 43>>("multi_setting_encoder", 3583,
                                    {enum_setting(4765, 6), bits_setting(2100, "10111100")}),
      family<&clock_int_floor>("clock_int", 3441, {int_setting(424, 4)}),
      family<&clock_bool_floor>("clock_bool", 3338, {bool_setting(497, true)}),
      family<&uint_string_floor>("fifo_threshold", 3836, {uint_setting(551, 5)}),
      family<&width_remap_floor<CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM>>(
          "width_remap", 3739, {enum_setting(7598, 2)}, {{"CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM", 2, "width_40"}}),
      family<&qirn_floor<CDB_HD_KESPE3_HIP_GEN3_IN_QIRN_MODE_ENUM>>("enable_qirn", 3921, {enum_setting(12169, 1)}),
      family<&hard_ip_enum_floor<CDB_HD_KESPE3_HIP_BASE_COUNTER_SEL_ENUM>>("hard_ip_enum_string", 3196,
                                                                           {enum_setting(12361, 1)})
          .on_block(380),
      family<&hard_ip_bits_floor>("hard_ip_bit_vector", 4150, {bits_setting(3796, PATTERN)}).on_block(380),
      family<&enable_floor<CDB_HD_SMRT_COM_PCS_PLD_IF_HRDRSTCTRL_EN_CFG_ENUM>>("enable_reset_control", 3525,
                                                                               {enum_setting(4911, 1)})
          .on_block(389, 389),
  };
  return rows;
}

// One atom holding a family's settings, resolved at index 3 in an arch group of the family's type.
struct STAGE {
  explicit STAGE(const FAMILY& family) : atom("a0", 17), arch_group(family.type, family.arch_block_type) {
    for (const SETTING& setting : family.settings) {
      switch (setting.kind) {
        case KIND::ENUM:
          atom.set_enum(setting.cga_id, static_cast<int>(setting.number));
          break;
        case KIND::TIME:
          atom.set_time(setting.cga_id, BIG_TIME(SETMAP_STRING(setting.text), true));
          break;
        case KIND::INT:
          atom.set_int(setting.cga_id, static_cast<int>(setting.number));
          break;
        case KIND::BOOL:
          atom.set_bool(setting.cga_id, setting.number != 0);
          break;
        case KIND::UINT:
          atom.set_uint(setting.cga_id, static_cast<unsigned>(setting.number));
          break;
        case KIND::BITS:
          atom.set_bits(setting.cga_id, setting.text);
          break;
      }
    }
    for (const USER_STRING& user : family.user_strings) {
      asmhost::astr_set_user_string(user.enumeration, user.value, user.text);
    }
    arch_group.set_index(&atom, 3);
    host.set_current_atom(3, family.atom_block_type);  // for the models that take the current atom
    asmhost::set_call_log_enabled(false);
  }

  asmhost::HOST host;
  asmhost::ATOM atom;
  asmhost::ARCH_GROUP_DESC arch_group;
  ASMDB_SETTING_STREAMS streams;
};

// The kinds and places of an atom's writes, values aside: a floor must write where its model writes.
std::vector<std::string> write_places(const ASMDB_SETTING_STREAMS& streams) {
  std::vector<std::string> places;
  for (const ASMDB_SETTING_STREAMS::WRITE& write : streams.writes()) {
    places.push_back(std::to_string(static_cast<int>(write.op)) + " " + std::to_string(write.index) + " " +
                     std::to_string(write.bit));
  }
  return places;
}

// One side: the model or the floor, each atom run on the same stage.
class ATOM_SIDE final : public setmap_bench::SIDE {
 public:
  ATOM_SIDE(std::shared_ptr<STAGE> stage, std::unique_ptr<ASM_ARCH_GROUP> model)
      : m_stage(std::move(stage)), m_model(std::move(model)) {}
  void run(std::size_t n) override {
    for (std::size_t i = 0; i < n; ++i) {
      m_model->process_atom(&m_stage->atom, m_stage->streams);
      m_stage->streams.clear();
    }
  }

 private:
  std::shared_ptr<STAGE> m_stage;
  std::unique_ptr<ASM_ARCH_GROUP> m_model;
};

// The family's model and floor on one stage, once the floor is seen to write where the model writes.
setmap_bench::SIDES make_sides(const FAMILY& family) {
  auto stage = std::make_shared<STAGE>(family);
  std::unique_ptr<ASM_ARCH_GROUP> model(SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(&stage->arch_group));
  if (model == nullptr) throw std::runtime_error("no model for the type");
  std::unique_ptr<ASM_ARCH_GROUP> floor = family.make_floor(&stage->arch_group, family.settings.data());
  model->process_atom(&stage->atom, stage->streams);
  const std::vector<std::string> expected = write_places(stage->streams);
  stage->streams.clear();
  floor->process_atom(&stage->atom, stage->streams);
  const bool same = write_places(stage->streams) == expected;
  stage->streams.clear();
  if (!same) throw std::runtime_error("the floor does not write where the model writes");
  return {std::make_unique<ATOM_SIDE>(stage, std::move(model)), std::make_unique<ATOM_SIDE>(stage, std::move(floor))};
}

[[maybe_unused]] const bool REGISTERED = [] {
  for (const FAMILY& family : families()) {
    setmap_bench::register_pair(std::string("atom/") + family.name, [&family] { return make_sides(family); });
  }
  return true;
}();

}  // namespace
