// SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG: the reference-buffer and N-counter delays of the fractional PLL.
#pragma once

#include "setmap_clock.h"

// Extends the clock model with three BIG_TIME tables that each object holds, beside one static row
// array that all instances share; process_atom overrides the per-atom entry and takes the output
// streams by reference.
class SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG : public SETMAP_CLOCK_MODEL {
 public:
  explicit SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG() override;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

 private:
  static const SETMAP_CLOCK_TABLE_ROW<BIG_TIME> VALUE_TABLES[];

  SETMAP_CLOCK_TABLE<BIG_TIME> m_cga_time_pll_ref_buf_dly_to_bcm_value;
  SETMAP_CLOCK_TABLE<BIG_TIME> m_cga_time_pll_n_cnt_fine_dly_to_bcm_value;
  SETMAP_CLOCK_TABLE<BIG_TIME> m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value;
};
