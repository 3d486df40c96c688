// SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT: its arch-group type writes the code of one integer setting.
#include "setmap_korvan_pl_dpadiv_int_auto_generated_asm.h"

namespace {

// Turns the integer of setting 424 into a code for arch-group type 3441. The constructor fills the
// table that the VALUE_TABLES row names, and process_atom passes that row together with TABLE to
// process_int.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_dpadiv_int_auto_generated_asm.cpp";

// Arch-group type -> setting.
constexpr SETMAP_CLOCK_ROW ROWS[] = {
    {3441, 424},
};
SETMAP_CLASS_ROWS(SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT, ROWS);

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

}  // namespace

constexpr SETMAP_CLOCK_TABLE_ROW<int> SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::VALUE_TABLES[] = {
    setmap_clock_table<&SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::m_cga_int_pll_vcoph_div_to_bcm_value>(
        424, "rslt_iter != m_cga_int_pll_vcoph_div_to_bcm_value.end()"),
};

SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {
  static_assert(setmap_clock_same_ids(ROWS, VALUE_TABLES), "one table for the setting of each type");
  // The code is the value less one, so 4 gives 3. The value 3 has no pair, and therefore no pair
  // gives code 2.
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_vcoph_div_to_bcm_value}(1, 0)(2, 1)(4, 3);
  // The 3 counts the pairs; that it equals the highest code is a coincidence.
  setmap_clock_check_rows(m_cga_int_pll_vcoph_div_to_bcm_value, 3,
                          "Invalid mapping generated for m_cga_int_pll_vcoph_div_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});
}

SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::~SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT() = default;

void SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_int(atom, streams, TABLE, VALUE_TABLES, SETMAP_SITE{FILE_NAME, __LINE__});
}
