// SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT: the on/off settings of the fractional PLL.
#pragma once

#include "setmap_clock.h"

class SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT : public SETMAP_CLOCK_MODEL {
 public:
  explicit SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT() override;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
