// SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT: the dividers, currents, voltages and test taps of the fractional PLL.
#pragma once

#include "setmap_clock.h"

// Holds eleven int-to-int tables, which the constructor fills and process_atom reaches through the
// static VALUE_TABLES rows. As all of them have the same type, the compiler cannot notice when a
// row names the wrong table.
class SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT : public SETMAP_CLOCK_MODEL {
 public:
  explicit SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT() override;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

 private:
  static const SETMAP_CLOCK_TABLE_ROW<int> VALUE_TABLES[];

  SETMAP_CLOCK_TABLE<int> m_cga_int_pll_vco_div_to_bcm_value;
  SETMAP_CLOCK_TABLE<int> m_cga_int_pll_fractional_carry_out_to_bcm_value;
  SETMAP_CLOCK_TABLE<int> m_cga_int_pll_vctrl_test_voltage_to_bcm_value;
  SETMAP_CLOCK_TABLE<int> m_cga_int_pll_bwctrl_to_bcm_value;
  SETMAP_CLOCK_TABLE<int> m_cga_int_pll_ripplecap_ctrl_to_bcm_value;
  SETMAP_CLOCK_TABLE<int> m_cga_int_pll_cp_current_to_bcm_value;
  SETMAP_CLOCK_TABLE<int> m_cga_int_pll_reg_boost_to_bcm_value;
  SETMAP_CLOCK_TABLE<int> m_cga_int_pll_atb_to_bcm_value;
  // Serves settings 421 and 422, so the two must keep the same values and codes unless one gets a
  // table of its own.
  SETMAP_CLOCK_TABLE<int> m_cga_int_vccd0g_output_to_bcm_value;
  SETMAP_CLOCK_TABLE<int> m_cga_int_dsm_accumulator_reset_value_to_bcm_value;
  SETMAP_CLOCK_TABLE<int> m_cga_int_vccm1g_tap_to_bcm_value;
};
