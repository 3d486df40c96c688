// SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG: each arch-group type writes the register code of one delay setting.
#include "setmap_korvan_pl_fpll_time_auto_generated_asm.h"

namespace {

// Turns delays into register codes for six arch-group types. ROWS gives the setting id of a type,
// VALUE_TABLES gives the member table of that id, and process_atom passes both to process_time.
// The six settings share three tables, two settings to a table, and the constructor fills those
// before any lookup can happen.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_fpll_time_auto_generated_asm.cpp";

// Arch-group type -> setting.
constexpr SETMAP_CLOCK_ROW ROWS[] = {
    {3348, 20}, {3349, 14}, {3354, 11}, {3355, 10}, {3365, 15}, {3366, 12},
};
SETMAP_CLASS_ROWS(SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG, ROWS);

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

}  // namespace

// The keys are of type BIG_TIME while the codes stay int. Settings 20 and 14 share the first
// table, 11 and 15 the second, 10 and 12 the third. The choice of table matters: 1000 ps gives 1
// in the first and 5 in the third.
constexpr SETMAP_CLOCK_TABLE_ROW<BIG_TIME> SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::VALUE_TABLES[] = {
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::m_cga_time_pll_ref_buf_dly_to_bcm_value>(
        20, "rslt_iter != m_cga_time_pll_ref_buf_dly_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::m_cga_time_pll_ref_buf_dly_to_bcm_value>(
        14, "rslt_iter != m_cga_time_pll_ref_buf_dly_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::m_cga_time_pll_n_cnt_fine_dly_to_bcm_value>(
        11, "rslt_iter != m_cga_time_pll_n_cnt_fine_dly_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::m_cga_time_pll_n_cnt_fine_dly_to_bcm_value>(
        15, "rslt_iter != m_cga_time_pll_n_cnt_fine_dly_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value>(
        10, "rslt_iter != m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value>(
        12, "rslt_iter != m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value.end()"),
};

SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {
  static_assert(setmap_clock_same_ids(ROWS, VALUE_TABLES), "one table for the setting of each type");
  // One code per 1000 ps, so 3000 ps gives 3. The keys are built from text with their unit, which
  // keeps a bare number from being taken for a delay.
  SETMAP_MAPPER<BIG_TIME, int>{&m_cga_time_pll_ref_buf_dly_to_bcm_value}(setmap_clock_time("0 ps"), 0)(
      setmap_clock_time("1000 ps"), 1)(setmap_clock_time("2000 ps"), 2)(setmap_clock_time("3000 ps"), 3)(
      setmap_clock_time("4000 ps"), 4)(setmap_clock_time("5000 ps"), 5);
  setmap_clock_check_rows(m_cga_time_pll_ref_buf_dly_to_bcm_value, 6,
                          "Invalid mapping generated for m_cga_time_pll_ref_buf_dly_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // One code per 50 ps: 150 ps gives 3. The longest delay here is one such step short of the 200
  // ps step of the coarse table below.
  SETMAP_MAPPER<BIG_TIME, int>{&m_cga_time_pll_n_cnt_fine_dly_to_bcm_value}(setmap_clock_time("0 ps"), 0)(
      setmap_clock_time("50 ps"), 1)(setmap_clock_time("100 ps"), 2)(setmap_clock_time("150 ps"), 3);
  setmap_clock_check_rows(m_cga_time_pll_n_cnt_fine_dly_to_bcm_value, 4,
                          "Invalid mapping generated for m_cga_time_pll_n_cnt_fine_dly_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  // One code per 200 ps: 600 ps gives 3. A delay between two steps, such as 300 ps, has no pair.
  SETMAP_MAPPER<BIG_TIME, int>{&m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value}(setmap_clock_time("0 ps"), 0)(
      setmap_clock_time("200 ps"), 1)(setmap_clock_time("400 ps"), 2)(setmap_clock_time("600 ps"), 3)(
      setmap_clock_time("800 ps"), 4)(setmap_clock_time("1000 ps"), 5);
  setmap_clock_check_rows(m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value, 6,
                          "Invalid mapping generated for m_cga_time_pll_n_cnt_coarse_dly_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});
}

// The header declares it as an override, so deleting through a SETMAP_CLOCK_MODEL pointer also
// releases the three tables.
SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::~SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG() = default;

void SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_time(atom, streams, TABLE, VALUE_TABLES, SETMAP_SITE{FILE_NAME, __LINE__});
}
