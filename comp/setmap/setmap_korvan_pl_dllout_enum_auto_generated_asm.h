// SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG: the source of the DLL output clock.
#pragma once

#include "setmap_clock.h"

// Maps one source enumeration to int codes: the constructor fills the table held in the object,
// and process_atom reaches it through the static VALUE_TABLES row.
class SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG : public SETMAP_CLOCK_MODEL {
 public:
  explicit SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG() override;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

 private:
  static const SETMAP_CLOCK_TABLE_ROW<int> VALUE_TABLES[];

  SETMAP_CLOCK_TABLE<CDB_PLL_DLL_SRC_ENUM> m_cdb_pll_dll_src_enum_to_int;
};
