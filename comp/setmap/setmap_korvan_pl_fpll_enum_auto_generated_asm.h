// SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG: the feedback, clock, delta-sigma and test selections of the fractional PLL.
#pragma once

#include "setmap_clock.h"

// Keeps one table for each of eight selection enumerations, filled by the constructor and read on
// behalf of process_atom through the static VALUE_TABLES rows. The tables have different key
// types, which is why they are separate members and not one array.
class SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG : public SETMAP_CLOCK_MODEL {
 public:
  explicit SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG() override;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

 private:
  // Declared inside the class because its rows name the private tables below.
  static const SETMAP_CLOCK_TABLE_ROW<int> VALUE_TABLES[];

  SETMAP_CLOCK_TABLE<CDB_PLL_FBCLK_MUX_1_ENUM> m_cdb_pll_fbclk_mux_1_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_PLL_FBCLK_MUX_2_ENUM> m_cdb_pll_fbclk_mux_2_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_PLL_TCLK_SEL_ENUM> m_cdb_pll_tclk_sel_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_PLL_M_CNT_IN_SRC_ENUM> m_cdb_pll_m_cnt_in_src_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_PLL_DSM_OUT_SEL_ENUM> m_cdb_pll_dsm_out_sel_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_PLL_DSM_DITHER_ENUM> m_cdb_pll_dsm_dither_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_VCCD0G_ATB_ENUM> m_cdb_vccd0g_atb_enum_to_int;
  SETMAP_CLOCK_TABLE<CDB_VCCD1G_ATB_ENUM> m_cdb_vccd1g_atb_enum_to_int;
};
