// The call log, the setting reader and the stage that installs the host services.
#include <string>
#include <vector>

#include "asm_model.h"
#include "asmhost_setup.h"
#include "asmhost_stage.h"
#include "astr_strings.h"
#include "cdb_atom.h"
#include "mem_memory.h"
#include "msg_message.h"
#include "zel_bool_vector_sys.h"
#include "zel_enum.h"

namespace asmhost {

namespace {

// Keeps a process-wide call log, answers typed setting reads, and connects one host's services to
// the static pointers of ASM_MODEL. The readers share find, which logs the read whether or not it
// succeeds, and then copy the value out. A HOST resets the shared state when built and clears the
// pointers when destroyed, so two must not overlap. The log's vector is never freed, which lets
// code that runs during static destruction still log.
std::vector<std::string>& log_lines() {
  static auto* lines = new std::vector<std::string>;
  return *lines;
}

bool& log_enabled() {
  static bool enabled = true;
  return enabled;
}

// A null atom counts as a setting not found and is still logged, as in "get_int_data null 7 ->
// false". The arrow tells whether the setting exists, so a read with a null out logs true and yet
// returns false.
const SETTING_VALUE* find(CDB_ATOM_NODE* atom, int cga_id, SETTING_KIND kind, const char* read) {
  const SETTING_VALUE* value = atom != nullptr ? ATOM::find_setting(*atom, cga_id, kind) : nullptr;
  ASMHOST_LOG_CALL(std::string(read) + " " + (atom != nullptr ? ATOM::name_of(*atom) : std::string("null")) + " " +
                   std::to_string(cga_id) + (value != nullptr ? " -> true" : " -> false"));
  return value;
}

}  // namespace

// Lines sent while the log is off are dropped; those already there stay until clear_call_log.
void log_call(const std::string& line) {
  if (log_enabled()) log_lines().push_back(line);
}

// Refers to the live log, so later calls show up in it and clearing empties it; copy it to keep a
// snapshot.
const std::vector<std::string>& call_log() { return log_lines(); }

void clear_call_log() { log_lines().clear(); }

void set_call_log_enabled(bool enabled) { log_enabled() = enabled; }

bool call_log_enabled() { return log_enabled(); }

namespace {
bool& holder_log() {
  static bool enabled = false;
  return enabled;
}
}  // namespace

void set_holder_log_enabled(bool enabled) { holder_log() = enabled; }

bool holder_log_enabled() { return holder_log(); }

bool SETTING_READER::get_bitvec_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_BOOL_VECTOR* out) {
  const SETTING_VALUE* value = find(atom, cga_id, SETTING_KIND::BITVEC, "get_bitvec_data");
  // On failure out is left untouched, here and in the other readers, so a caller's preset default
  // survives.
  if (value == nullptr || out == nullptr) return false;
  *out = value->bits.c_str();
  return true;
}

bool SETTING_READER::get_bool_data(CDB_ATOM_NODE* atom, int cga_id, bool* out) {
  const SETTING_VALUE* value = find(atom, cga_id, SETTING_KIND::BOOL, "get_bool_data");
  if (value == nullptr || out == nullptr) return false;
  *out = value->flag;
  return true;
}

bool SETTING_READER::get_enum_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_ENUM_BASE* out) {
  const SETTING_VALUE* value = find(atom, cga_id, SETTING_KIND::ENUM, "get_enum_data");
  if (value == nullptr || out == nullptr) return false;
  out->m_value = static_cast<int>(value->number);
  return true;
}

bool SETTING_READER::get_int_data(CDB_ATOM_NODE* atom, int cga_id, int* out) {
  const SETTING_VALUE* value = find(atom, cga_id, SETTING_KIND::INT, "get_int_data");
  if (value == nullptr || out == nullptr) return false;
  *out = static_cast<int>(value->number);
  return true;
}

bool SETTING_READER::get_time_data(CDB_ATOM_NODE* atom, int cga_id, BIG_TIME* out) {
  const SETTING_VALUE* value = find(atom, cga_id, SETTING_KIND::TIME, "get_time_data");
  if (value == nullptr || out == nullptr) return false;
  *out = value->time;
  return true;
}

bool SETTING_READER::get_cga_uint_data(CDB_ATOM_NODE* atom, int cga_id, unsigned* out) {
  // The kind is part of the key, so a value stored with set_int is not found here even under the
  // same id.
  const SETTING_VALUE* value = find(atom, cga_id, SETTING_KIND::UINT, "get_cga_uint_data");
  if (value == nullptr || out == nullptr) return false;
  *out = static_cast<unsigned>(value->number);
  return true;
}

// Everything reset here is process-wide and may hold leftovers from an earlier host. Callers that
// want the call log off or an allocation failure armed must do so after construction, or it is
// undone.
HOST::HOST() : m_proxy{&m_device_info, &m_ddb} {
  clear_call_log();
  set_call_log_enabled(true);
  set_holder_log_enabled(false);
  msg_clear_debug_messages();
  msg_set_debug_sink(nullptr);
  astr_clear_user_strings();
  mem_fail_reset();
  ASM_MODEL::s_cga_interface = &m_reader;
  ASM_MODEL::s_chip_model = &m_chip_model;
  ASM_MODEL::s_tq_model = &m_tq_model;
  ASM_MODEL::s_ddb_proxy = &m_proxy;
  ASM_MODEL::s_dirt = &m_dirt;
  ASM_MODEL::s_base_family = 8;
  // The same -1 that index_of gives for an atom without an index; it holds until set_current_atom.
  ASM_MODEL::s_atom_asm_index = -1;
  ASM_MODEL::s_atom_block_type = 0;
}

// The pointers lead into members about to be destroyed, so they are nulled first. The call log is
// left alone and can still be read afterwards.
HOST::~HOST() {
  ASM_MODEL::s_cga_interface = nullptr;
  ASM_MODEL::s_chip_model = nullptr;
  ASM_MODEL::s_tq_model = nullptr;
  ASM_MODEL::s_ddb_proxy = nullptr;
  ASM_MODEL::s_dirt = nullptr;
  ASM_MODEL::s_base_family = 0;
  ASM_MODEL::s_atom_asm_index = -1;
  ASM_MODEL::s_atom_block_type = 0;
  // A failure still armed would otherwise hit an allocation made after this host is gone.
  mem_fail_reset();
}

void HOST::set_family(DEV_FAMILY_ENUM family) { ASM_MODEL::s_base_family = family; }

void HOST::set_current_atom(long asm_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type) {
  ASM_MODEL::s_atom_asm_index = asm_index;
  ASM_MODEL::s_atom_block_type = block_type;
}

// Just unhooks the pointer: m_dirt keeps its contents, and nothing in HOST hooks it up again short
// of constructing a new one.
void HOST::remove_dirt() { ASM_MODEL::s_dirt = nullptr; }

}  // namespace asmhost
