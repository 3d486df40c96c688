// The model framework: default operations, index resolution and the writers.
#include <string>

#include "asm_model.h"
#include "asmhost_setup.h"
#include "asmhost_stage.h"
#include "cdb_atom.h"

CGA_INTERFACE* ASM_MODEL::s_cga_interface = nullptr;
ASMCC_CHIP_MODEL* ASM_MODEL::s_chip_model = nullptr;
ASMTQ_MODEL_BASE* ASM_MODEL::s_tq_model = nullptr;
const ASM_DDB_PROXY* ASM_MODEL::s_ddb_proxy = nullptr;
const ASMDB_DIRT* ASM_MODEL::s_dirt = nullptr;
DEV_FAMILY_ENUM ASM_MODEL::s_base_family = 0;
long ASM_MODEL::s_atom_asm_index = -1;
ASMDB_ARCH_GROUP_BLOCK_TYPE ASM_MODEL::s_atom_block_type = 0;

ASM_MODEL::ASM_MODEL() = default;

ASM_MODEL::~ASM_MODEL() = default;

void ASM_MODEL::process_beginning_of_phase(ASMDB_SETTING_STREAMS& /*streams*/) {}

void ASM_MODEL::process_atom(CDB_ATOM_NODE* /*atom*/, ASMDB_SETTING_STREAMS& /*streams*/) {}

void ASM_MODEL::process_routing_element(CDB_RE_NODE* /*re*/, ASMDB_SETTING_STREAMS& /*streams*/) {}

void ASM_MODEL::process_end_of_phase(ASMDB_SETTING_STREAMS& /*streams*/) {}

int ASM_MODEL::query_beginning_of_phase() { return 0; }

int ASM_MODEL::query_atom() { return 0; }

int ASM_MODEL::query_routing_element() { return 0; }

int ASM_MODEL::query_end_of_phase() { return 0; }

void ASM_MODEL::resolve_index(const CDB_ATOM_NODE* /*atom*/, long* /*index*/,
                              ASMDB_ARCH_GROUP_BLOCK_TYPE* /*block_type*/) const {}

ASMDB_ARCH_GROUP_BLOCK_TYPE ASM_MODEL::get_block_type() { return 0; }

ASM_ARCH_GROUP::ASM_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group) : m_arch_group(arch_group) {
  ASMHOST_LOG_CALL("construct ASM_ARCH_GROUP");
}

ASM_ARCH_GROUP::~ASM_ARCH_GROUP() { ASMHOST_LOG_CALL("destruct ASM_ARCH_GROUP"); }

ASMDB_ARCH_GROUP_BLOCK_TYPE ASM_ARCH_GROUP::get_block_type() {
  ASMHOST_LOG_CALL("ASM_ARCH_GROUP::get_block_type");
  return m_arch_group != nullptr ? asmhost::ARCH_GROUP_DESC::block_type_of(*m_arch_group) : 0;
}

void ASM_ARCH_GROUP::resolve_index(const CDB_ATOM_NODE* atom, long* index,
                                   ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) const {
  const long found =
      m_arch_group != nullptr && atom != nullptr ? asmhost::ARCH_GROUP_DESC::index_of(*m_arch_group, atom) : -1;
  if (found != -1) {
    *index = found;
    *block_type = asmhost::ARCH_GROUP_DESC::block_type_of(*m_arch_group);
  }
  ASMHOST_LOG_CALL("resolve_index " + (atom != nullptr ? asmhost::ATOM::name_of(*atom) : std::string("null")) + " -> " +
                   std::to_string(*index));
}

void ASM_ARCH_GROUP::mux_select(unsigned long index, unsigned long value, ASMDB_SETTING_STREAMS& streams) {
  ASMHOST_LOG_CALL("mux_select " + std::to_string(index) + " " + std::to_string(value));
  streams.write_value(index, value);
}

void ASM_ARCH_GROUP::mux_select(unsigned long index, unsigned long bit, bool value, ASMDB_SETTING_STREAMS& streams) {
  ASMHOST_LOG_CALL("mux_select_bit " + std::to_string(index) + " " + std::to_string(bit) + " " + (value ? "1" : "0"));
  streams.write_bit(index, bit, value);
}

void ASM_ARCH_GROUP::mux_select_cga_enum(unsigned long index, const string& value, ASMDB_SETTING_STREAMS& streams) {
  const std::string text(value.data(), value.size());
  ASMHOST_LOG_CALL("mux_select_cga_enum " + std::to_string(index) + " " + text);
  streams.write_string(index, text);
}

long asm_get_index_from_string_at_end(const char* name) {
  if (name == nullptr) return -1;
  const char* end = name;
  while (*end != '\0') ++end;
  const char* start = end;
  while (start > name && start[-1] >= '0' && start[-1] <= '9') --start;
  if (start == end) return -1;
  long value = 0;
  for (const char* p = start; p < end; ++p) {
    if (value > (0x7FFFFFFFL - 9) / 10) return -1;  // too long to be an index
    value = value * 10 + (*p - '0');
  }
  return value;
}
