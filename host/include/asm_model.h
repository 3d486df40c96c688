// libassembler: the model framework that arch-group models derive from.
#pragma once

#include "asmdb_setting.h"
#include "asmhost_api.h"
#include "dev_device.h"
#include "mem_memory.h"

class CDB_ATOM_NODE;
class CDB_RE_NODE;
class CGA_INTERFACE;
class ASMCC_CHIP_MODEL;
class ASMTQ_MODEL_BASE;

class ASMHOST_API ASM_MODEL {
 public:
  ASM_MODEL();
  virtual ~ASM_MODEL();
  ASM_MODEL(const ASM_MODEL&) = delete;
  ASM_MODEL& operator=(const ASM_MODEL&) = delete;

  virtual void process_beginning_of_phase(ASMDB_SETTING_STREAMS& streams);
  virtual void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams);
  virtual void process_routing_element(CDB_RE_NODE* re, ASMDB_SETTING_STREAMS& streams);
  virtual void process_end_of_phase(ASMDB_SETTING_STREAMS& streams);
  virtual int query_beginning_of_phase();
  virtual int query_atom();
  virtual int query_routing_element();
  virtual int query_end_of_phase();

 protected:
  virtual void resolve_index(const CDB_ATOM_NODE* atom, long* index, ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) const;

 public:
  virtual ASMDB_ARCH_GROUP_BLOCK_TYPE get_block_type();

  // Host context, set by the host and read by models.
  static CGA_INTERFACE* s_cga_interface;
  static ASMCC_CHIP_MODEL* s_chip_model;
  static ASMTQ_MODEL_BASE* s_tq_model;
  static const ASM_DDB_PROXY* s_ddb_proxy;
  static const ASMDB_DIRT* s_dirt;
  static DEV_FAMILY_ENUM s_base_family;
  static long s_atom_asm_index;
  static ASMDB_ARCH_GROUP_BLOCK_TYPE s_atom_block_type;
};

class ASMHOST_API ASM_ARCH_GROUP : public ASM_MODEL {
 public:
  explicit ASM_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~ASM_ARCH_GROUP() override;

  ASMDB_ARCH_GROUP_BLOCK_TYPE get_block_type() override;

 protected:
  // Leaves index at -1 when the atom has no configuration index in this arch group.
  void resolve_index(const CDB_ATOM_NODE* atom, long* index, ASMDB_ARCH_GROUP_BLOCK_TYPE* block_type) const override;

  void mux_select(unsigned long index, unsigned long value, ASMDB_SETTING_STREAMS& streams);
  void mux_select(unsigned long index, unsigned long bit, bool value, ASMDB_SETTING_STREAMS& streams);
  void mux_select_cga_enum(unsigned long index, const string& value, ASMDB_SETTING_STREAMS& streams);

  const ASMDB_ARCH_GROUP_BASE* m_arch_group;
};

// The number at the end of a name ("PMA_L2" gives 2); -1 when the name does not end in a digit.
ASMHOST_API long asm_get_index_from_string_at_end(const char* name);
