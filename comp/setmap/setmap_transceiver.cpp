// The enum-string and bit-vector algorithms of the generated transceiver models.
#include "setmap_transceiver.h"

#include "cga_interface.h"
#include "zel_bool_vector_sys.h"

namespace {

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE HARD_IP_ATOM_BLOCK_TYPE = 406;
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE HARD_IP_ARCH_GROUP_BLOCK_TYPE = 380;

// Binary search, so user_strings must be in rising cga_id order, as setmap_user_string_rows builds
// it. The lower bound may be a row with a larger cga_id, hence the equality test before it is
// returned.
const SETMAP_USER_STRING_ROW* find_user_string(const SETMAP_ENUM_STR_TABLE& table, int cga_id) {
  const SETMAP_USER_STRING_ROW* end = table.user_strings + table.user_string_count;
  const SETMAP_USER_STRING_ROW* row = std::lower_bound(
      table.user_strings, end, cga_id, [](const SETMAP_USER_STRING_ROW& r, int id) { return r.cga_id < id; });
  return row != end && row->cga_id == cga_id ? row : nullptr;
}

}  // namespace

// Takes the index and the atom's block type from ASM_MODEL's static state, not from a parameter,
// so both must already describe the current atom when this is called.
long setmap_hard_ip_index(const ASMDB_ARCH_GROUP_BASE* arch_group) {
  const long index = ASM_MODEL::s_atom_asm_index;
  const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = arch_group->get_block_type();
  if (index == -1) return -1;
  if (ASM_MODEL::s_atom_block_type != HARD_IP_ATOM_BLOCK_TYPE) return -1;
  if (block_type != HARD_IP_ARCH_GROUP_BLOCK_TYPE) return -1;
  return index;
}

// Goes from arch-group type to row, from row to enumeration value, and from value to user string,
// with an optional remap before the write. For example, a row with remap 0 in a width model turns
// "width_40" into "idwidth_40". The checks rely on setmap_report not returning, since row, choice
// and found are dereferenced right after them.
void SETMAP_TRANSCEIVER_MODEL::process_enum_str(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                                const SETMAP_ENUM_STR_TABLE& table, SETMAP_INDEX_FORM form,
                                                const SETMAP_SITE& site, const SETMAP_STRING_REMAP* remaps) {
  const int type = m_arch_group->get_type();
  SETMAP_STRING value;
  const long index = atom_index(atom, form);
  if (index == -1) return;
  const SETMAP_ENUM_STR_ROW* row = setmap_find_type(table.rows, table.row_count, type);
  if (row == nullptr) setmap_report(site, table.unknown_type_text);
  const SETMAP_ENUM_HOLDER holder =
      setmap_read_enum(row->new_holder, row->initial, atom, row->cga_id, "Failed to get enum data from atom.", site);
  const int enum_value = holder->get_int_value();
  const char* (*user_string)(int) = row->user_string;
  // When the class has a user-string table, the function is chosen by the setting's cga_id and
  // replaces the one in the row; a setting absent from that table is reported.
  if (table.user_strings != nullptr) {
    const SETMAP_USER_STRING_ROW* choice = find_user_string(table, row->cga_id);
    if (choice == nullptr) setmap_report(site, "Cannot get equivalent value for unknown cga");
    user_string = choice->user_string;
  }
  value = user_string(enum_value);
  // The only place that reads remaps, so its null default is valid only for tables whose rows all
  // carry SETMAP_NO_REMAP.
  if (row->remap != SETMAP_NO_REMAP) {
    const SETMAP_STRING_REMAP& remap = remaps[row->remap];
    const auto found = remap.map->find(value);
    if (found == remap.map->end()) setmap_report(site, remap.miss_text);
    value = found->second;
  }
  mux_select_cga_enum(static_cast<unsigned long>(index), value, streams);
}

// Follows the same order as process_enum_str: an index of -1 returns before the type is looked up
// or the atom is read, so nothing is written or reported for it.
void SETMAP_TRANSCEIVER_MODEL::process_bitvec(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                              const SETMAP_BITVEC_TABLE& table, SETMAP_INDEX_FORM form,
                                              const SETMAP_SITE& site) {
  const int type = m_arch_group->get_type();
  ZEL_BOOL_VECTOR bits;
  const long index = atom_index(atom, form);
  if (index == -1) return;
  const SETMAP_BITVEC_ROW* row = setmap_find_type(table.rows, table.row_count, type);
  if (row == nullptr) setmap_report(site, table.unknown_type_text);
  if (!ASM_MODEL::s_cga_interface->get_bitvec_data(atom, row->cga_id, &bits)) {
    setmap_report(site, "Failed to get bitvec data from atom.");
  }
  vector_mux_select(static_cast<unsigned long>(index), bits, streams);
}

namespace {

constexpr DEV_FAMILY_ENUM SIDE_SETTINGS_FAMILY = 8;
constexpr DEV_FAMILY_ENUM PLAIN_SETTINGS_FAMILY = 48;

// The last path has no return statement, so setmap_report must not come back from an unlisted
// family.
bool use_side_settings(const char* unknown_family_text, const SETMAP_SITE& site) {
  const DEV_FAMILY_ENUM family = ASM_MODEL::s_base_family;
  if (family == SIDE_SETTINGS_FAMILY) return true;
  if (family == PLAIN_SETTINGS_FAMILY) return false;
  setmap_report(site, unknown_family_text);
}

}  // namespace

// The family is read once, during construction, and the flag is const, so a later change of
// s_base_family does not affect an existing model.
SETMAP_FAMILY_TRANSCEIVER_MODEL::SETMAP_FAMILY_TRANSCEIVER_MODEL(const ASMDB_ARCH_GROUP_BASE* arch_group,
                                                                 const char* unknown_family_text,
                                                                 const SETMAP_SITE& site)
    : SETMAP_TRANSCEIVER_MODEL(arch_group), m_use_side_settings(use_side_settings(unknown_family_text, site)) {}

// Passes no remaps, so rows of both tables must carry SETMAP_NO_REMAP.
void SETMAP_FAMILY_TRANSCEIVER_MODEL::process_family_enum_str(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                                              const SETMAP_FAMILY_ENUM_STR_TABLES& tables,
                                                              const SETMAP_SITE& site) {
  process_enum_str(atom, streams, m_use_side_settings ? tables.side_settings : tables.plain_settings,
                   SETMAP_INDEX_FORM::RESOLVED, site);
}
