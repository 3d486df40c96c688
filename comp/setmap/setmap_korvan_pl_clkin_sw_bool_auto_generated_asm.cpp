// SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT: each arch-group type writes the bit of one on/off setting.
#include "setmap_korvan_pl_clkin_sw_bool_auto_generated_asm.h"

namespace {

// Three on/off settings are reached from types 3338 to 3340 through a constant table. No value
// maps are needed, so the constructor only forwards the arch group, and process_atom leaves
// reading and writing to process_bool.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_clkin_sw_bool_auto_generated_asm.cpp";

// Arch-group type -> setting.
constexpr SETMAP_CLOCK_ROW ROWS[] = {
    {3338, 497},
    {3339, 510},
    {3340, 516},
};
// Setting numbers follow no pattern: 497, 510, 516.
SETMAP_CLASS_ROWS(SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT, ROWS);

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

}  // namespace

SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT::SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {}

SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT::~SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT() = default;

void SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_bool(atom, streams, TABLE, SETMAP_SITE{FILE_NAME, __LINE__});
}
