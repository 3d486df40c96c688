// SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT: its arch-group type writes the code of one integer setting.
#include "setmap_korvan_pl_dpadiv_int_auto_generated_asm.h"

namespace {

constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_dpadiv_int_auto_generated_asm.cpp";

constexpr SETMAP_CLOCK_ROW TYPES[] = {
    {3441, 424},
};
static_assert(setmap_types_rising(TYPES), "type rows by rising type");

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW> CLASS = {
    "unknown arch_type for SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT archgroup", TYPES};

}  // namespace

constexpr SETMAP_CLOCK_TABLE_ROW<int> SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::TABLES[] = {
    setmap_clock_table<&SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::m_cga_int_pll_vcoph_div_to_bcm_value>(
        424, "rslt_iter != m_cga_int_pll_vcoph_div_to_bcm_value.end()"),
};

SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {
  static_assert(setmap_clock_same_ids(TYPES, TABLES), "one table for the setting of each type");
  SETMAP_MAPPER<int, int>{&m_cga_int_pll_vcoph_div_to_bcm_value}(1, 0)(2, 1)(4, 3);
  setmap_clock_check_rows(m_cga_int_pll_vcoph_div_to_bcm_value, 3,
                          "Invalid mapping generated for m_cga_int_pll_vcoph_div_to_bcm_value",
                          SETMAP_SITE{FILE_NAME, __LINE__});
}

SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::~SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT() = default;

void SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_int(atom, streams, CLASS, TABLES, SETMAP_SITE{FILE_NAME, __LINE__});
}
