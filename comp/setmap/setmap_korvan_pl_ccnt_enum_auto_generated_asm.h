// SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG: the input sources of the PLL output counters.
#pragma once

#include "setmap_clock.h"

// Holds one enumerator-to-code map per setting as instance state filled by the constructor, while
// the static VALUE_TABLES refers to those maps through member pointers and is shared by all
// instances.
class SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG : public SETMAP_CLOCK_MODEL {
 public:
  explicit SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG() override;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

 private:
  static const SETMAP_CLOCK_TABLE_ROW<int> VALUE_TABLES[];

  SETMAP_CLOCK_TABLE<CDB_PLL_C_CNT_FPLL_SRC_ENUM> m_cdb_pll_c_cnt_fpll_src_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_C_CNT_IN_SRC_ENUM> m_cdb_c_cnt_in_src_enum_to_int;
};
