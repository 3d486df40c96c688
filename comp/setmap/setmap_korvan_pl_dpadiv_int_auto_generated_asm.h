// SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT: the VCO phase divider of the DPA clock.
#pragma once

#include "setmap_clock.h"

// Holds one int-to-int table per object, filled by the constructor. process_atom reaches it
// through VALUE_TABLES, whose static row names the member and not an object.
class SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT : public SETMAP_CLOCK_MODEL {
 public:
  explicit SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT() override;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

 private:
  static const SETMAP_CLOCK_TABLE_ROW<int> VALUE_TABLES[];

  SETMAP_CLOCK_TABLE<int> m_cga_int_pll_vcoph_div_to_bcm_value;
};
