// SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT: each arch-group type writes the code of one integer setting.
#include "setmap_korvan_pl_fpll_int_auto_generated_asm.h"

namespace {

// Turns integer settings into register codes for twelve arch-group types. ROWS gives the setting
// id of a type, and VALUE_TABLES gives the member table of that id; settings 421 and 422 use the
// same one. The constructor fills the tables with explicit pairs, since many of the codes follow
// no common formula, and process_atom then passes both lists to process_int.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_fpll_int_auto_generated_asm.cpp";

// Arch-group type -> setting.
constexpr SETMAP_CLOCK_ROW ROWS[] = {
    {3368, 352}, {3382, 417}, {3385, 420}, {3388, 415}, {3389, 419}, {3394, 416},
    {3395, 418}, {3396, 414}, {3400, 421}, {3402, 422}, {3403, 413}, {3405, 423},
};
SETMAP_CLASS_ROWS(SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT, ROWS);

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

}  // namespace

// Each row carries the setting id, the member and the text of the condition that a lookup found
// its value. The text repeats the member's name as a plain string, so renaming a member means
// editing the string by hand.
constexpr SETMAP_CLOCK_TABLE_ROW<int> SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::VALUE_TABLES[] = {
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_pll_vco_div_to_bcm_value>(
        352, "rslt_iter != m_cga_int_pll_vco_div_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_pll_fractional_carry_out_to_bcm_value>(
        417, "rslt_iter != m_cga_int_pll_fractional_carry_out_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_pll_vctrl_test_voltage_to_bcm_value>(
        420, "rslt_iter != m_cga_int_pll_vctrl_test_voltage_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_pll_bwctrl_to_bcm_value>(
        415, "rslt_iter != m_cga_int_pll_bwctrl_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_pll_ripplecap_ctrl_to_bcm_value>(
        419, "rslt_iter != m_cga_int_pll_ripplecap_ctrl_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_pll_cp_current_to_bcm_value>(
        416, "rslt_iter != m_cga_int_pll_cp_current_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_pll_reg_boost_to_bcm_value>(
        418, "rslt_iter != m_cga_int_pll_reg_boost_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_pll_atb_to_bcm_value>(
        414, "rslt_iter != m_cga_int_pll_atb_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_vccd0g_output_to_bcm_value>(
        421, "rslt_iter != m_cga_int_vccd0g_output_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_vccd0g_output_to_bcm_value>(
        422, "rslt_iter != m_cga_int_vccd0g_output_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_dsm_accumulator_reset_value_to_bcm_value>(
        413, "rslt_iter != m_cga_int_dsm_accumulator_reset_value_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::m_cga_int_vccm1g_tap_to_bcm_value>(
        423, "rslt_iter != m_cga_int_vccm1g_tap_to_bcm_value.end()"),
};

// Fills eleven tables for twelve settings and checks each one right after its pairs are in.
SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {
  static_assert(setmap_clock_same_ids(ROWS, VALUE_TABLES), "one table for the setting of each type");
  // The order is reversed: 1 gives 1 and 2 gives 0.
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_vco_div_to_bcm_value}(1, 1)(2, 0);
  setmap_clock_check_rows(m_cga_int_pll_vco_div_to_bcm_value, 2,
                          "Invalid mapping generated for m_cga_int_pll_vco_div_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // The code is the value divided by 8, less one: 24 / 8 - 1 = 2.
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_fractional_carry_out_to_bcm_value}(8, 0)(16, 1)(24, 2)(32, 3);
  setmap_clock_check_rows(m_cga_int_pll_fractional_carry_out_to_bcm_value, 4,
                          "Invalid mapping generated for m_cga_int_pll_fractional_carry_out_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // From 450 on the keys rise by 150, but 1200 is left out, so 1050 gives 5 and 1350 gives 6. A
  // formula based on the step would be one too high from there.
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_vctrl_test_voltage_to_bcm_value}(0, 0)(450, 1)(600, 2)(750, 3)(900, 4)(
      1050, 5)(1350, 6)(1500, 7);
  setmap_clock_check_rows(m_cga_int_pll_vctrl_test_voltage_to_bcm_value, 8,
                          "Invalid mapping generated for m_cga_int_pll_vctrl_test_voltage_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // The codes fall as the values rise, from 500 with 10 to 18000 with 0. The keys are 2000 apart
  // only from 2000 upward, so 500 and 1000 break the even spacing.
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_bwctrl_to_bcm_value}(500, 10)(1000, 9)(2000, 8)(4000, 7)(6000, 6)(8000, 5)(
      10000, 4)(12000, 3)(14000, 2)(16000, 1)(18000, 0);
  setmap_clock_check_rows(m_cga_int_pll_bwctrl_to_bcm_value, 11,
                          "Invalid mapping generated for m_cga_int_pll_bwctrl_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // The keys are 0 and 2; the value 1 has no pair, although 1 is a code.
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_ripplecap_ctrl_to_bcm_value}(0, 0)(2, 1);
  setmap_clock_check_rows(m_cga_int_pll_ripplecap_ctrl_to_bcm_value, 2,
                          "Invalid mapping generated for m_cga_int_pll_ripplecap_ctrl_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // For the listed keys the code equals integer division by 10: 5 gives 0 and 40 gives 4. A value
  // such as 15 has no pair, whereas a division would accept it.
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_cp_current_to_bcm_value}(5, 0)(10, 1)(20, 2)(30, 3)(40, 4);
  setmap_clock_check_rows(m_cga_int_pll_cp_current_to_bcm_value, 5,
                          "Invalid mapping generated for m_cga_int_pll_cp_current_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // The extra key 15 shifts what follows: 10 gives 1, but 20 gives 3 and 60 gives 7.
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_reg_boost_to_bcm_value}(0, 0)(10, 1)(15, 2)(20, 3)(30, 4)(40, 5)(50, 6)(60, 7);
  setmap_clock_check_rows(m_cga_int_pll_reg_boost_to_bcm_value, 8,
                          "Invalid mapping generated for m_cga_int_pll_reg_boost_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // Value and code are equal from 0 to 15, which fills four bits.
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_atb_to_bcm_value}(0, 0)(1, 1)(2, 2)(3, 3)(4, 4)(5, 5)(6, 6)(7, 7)(8, 8)(9, 9)(
      10, 10)(11, 11)(12, 12)(13, 13)(14, 14)(15, 15);
  setmap_clock_check_rows(m_cga_int_pll_atb_to_bcm_value, 16,
                          "Invalid mapping generated for m_cga_int_pll_atb_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // Codes 1 to 4 belong to the positive values in rising order, 5 to 7 to the negative ones by
  // growing distance from zero: 16 gives 4, -8 gives 5 and -19 gives 7. Settings 421 and 422 both
  // read this table, so a changed pair affects both.
  SETMAP_MAPPER<int, int>{&m_cga_int_vccd0g_output_to_bcm_value}(-19, 7)(-14, 6)(-8, 5)(0, 0)(4, 1)(8, 2)(13, 3)(16, 4);
  setmap_clock_check_rows(m_cga_int_vccd0g_output_to_bcm_value, 8,
                          "Invalid mapping generated for m_cga_int_vccd0g_output_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // A two-value integer setting; a value other than 0 or 1 has no pair, so it is not treated as
  // true.
  SETMAP_MAPPER<int, int>{&m_cga_int_dsm_accumulator_reset_value_to_bcm_value}(0, 0)(1, 1);
  setmap_clock_check_rows(m_cga_int_dsm_accumulator_reset_value_to_bcm_value, 2,
                          "Invalid mapping generated for m_cga_int_dsm_accumulator_reset_value_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // Each code is four bits with one of them clear, at the position given by the value: 15 - (1 <<
  // 2) = 11, binary 1011, for 2. The value 0 therefore gives 14 and not 0.
  SETMAP_MAPPER<int, int>{&m_cga_int_vccm1g_tap_to_bcm_value}(0, 14)(1, 13)(2, 11)(3, 7);
  // 4 counts the pairs and is unrelated to the width of the codes.
  setmap_clock_check_rows(m_cga_int_vccm1g_tap_to_bcm_value, 4,
                          "Invalid mapping generated for m_cga_int_vccm1g_tap_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});
}

SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::~SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT() = default;

// Type and table selection is left to process_int; this class contributes its two lists and the
// call site.
void SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_int(atom, streams, TABLE, VALUE_TABLES, SETMAP_SITE{FILE_NAME, __LINE__});
}
