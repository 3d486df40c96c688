// SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT: each arch-group type writes the bit of one on/off setting.
#include "setmap_korvan_pl_clkin_sw_bool_auto_generated_asm.h"

namespace {

constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_clkin_sw_bool_auto_generated_asm.cpp";

constexpr SETMAP_CLOCK_ROW TYPES[] = {
    {3338, 497},
    {3339, 510},
    {3340, 516},
};
static_assert(setmap_types_rising(TYPES), "type rows by rising type");

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW> CLASS = {
    "unknown arch_type for SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT archgroup", TYPES};

}  // namespace

SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT::SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {}

SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT::~SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT() = default;

void SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_bool(atom, streams, CLASS, SETMAP_SITE{FILE_NAME, __LINE__});
}
