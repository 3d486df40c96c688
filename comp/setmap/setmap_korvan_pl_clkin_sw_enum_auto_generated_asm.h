// SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG: the input sources and the switchover of the PLL clock-input switch.
#pragma once

#include "setmap_clock.h"

// Declares a clock model that holds four enumeration-to-int tables by value in each object, while
// the static VALUE_TABLES rows are shared by all objects.
class SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG : public SETMAP_CLOCK_MODEL {
 public:
  explicit SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG() override;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

 private:
  // The bound stays open here, so code that sees just this declaration cannot take the array's
  // size.
  static const SETMAP_CLOCK_TABLE_ROW<int> VALUE_TABLES[];

  SETMAP_CLOCK_TABLE<CDB_PLL_CLKIN_0_SRC_ENUM> m_cdb_pll_clkin_0_src_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_PLL_CLKIN_1_SRC_ENUM> m_cdb_pll_clkin_1_src_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_PLL_SW_REFCLK_SRC_ENUM> m_cdb_pll_sw_refclk_src_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_PLL_CLK_LOSS_EDGE_ENUM> m_cdb_pll_clk_loss_edge_enum_to_int;
};
