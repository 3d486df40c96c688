// SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG: its arch-group type writes the register code of one selection setting.
#include "setmap_korvan_pl_dllout_enum_auto_generated_asm.h"

namespace {

// Turns a CDB_PLL_DLL_SRC_ENUM value into an int code for arch-group type 3413. ROWS ties the type
// to setting 184, VALUE_TABLES ties that setting to a member table, and the constructor fills the
// table before process_atom can hand both lists to process_enum.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_dllout_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_CLOCK_ENUM_ROW ROWS[] = {
    setmap_clock_enum_row<CDB_PLL_DLL_SRC_ENUM>(3413, 184),
};
SETMAP_CLASS_ROWS(SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG, ROWS);

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ENUM_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

}  // namespace

// Defined as a class member so that its initializer may name the private table.
constexpr SETMAP_CLOCK_TABLE_ROW<int> SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG::VALUE_TABLES[] = {
    setmap_clock_table<&SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG::m_cdb_pll_dll_src_enum_to_int>(
        184, "rslt_iter != m_cdb_pll_dll_src_enum_to_int.end()"),
};

SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG::SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {
  static_assert(setmap_clock_same_ids(ROWS, VALUE_TABLES), "one table for the setting of each type");
  using DLL_SRC = CDB_PLL_DLL_SRC_ENUM;
  // Values 0 to 17 keep their number, then the codes jump: 18 to 21 become 20 to 23 and 22 becomes
  // 28. A plain cast would give a wrong code from 18 on.
  SETMAP_MAPPER<DLL_SRC, int>{&m_cdb_pll_dll_src_enum_to_int}(DLL_SRC(0), 0)(DLL_SRC(1), 1)(DLL_SRC(2), 2)(
      DLL_SRC(3), 3)(DLL_SRC(4), 4)(DLL_SRC(5), 5)(DLL_SRC(6), 6)(DLL_SRC(7), 7)(DLL_SRC(8), 8)(DLL_SRC(9), 9)(
      DLL_SRC(10), 10)(DLL_SRC(11), 11)(DLL_SRC(12), 12)(DLL_SRC(13), 13)(DLL_SRC(14), 14)(DLL_SRC(15), 15)(
      DLL_SRC(16), 16)(DLL_SRC(17), 17)(DLL_SRC(18), 20)(DLL_SRC(19), 21)(DLL_SRC(20), 22)(DLL_SRC(21), 23)(DLL_SRC(22),
                                                                                                            28);
  // 23 is the number of pairs above and has to change with them.
  setmap_clock_check_rows(m_cdb_pll_dll_src_enum_to_int, 23, "Invalid mapping generated for CDB_PLL_DLL_SRC_ENUM",
                          SETMAP_SITE{FILE_NAME, __LINE__});
}

SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG::~SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG() = default;

void SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_enum(atom, streams, TABLE, VALUE_TABLES, SETMAP_SITE{FILE_NAME, __LINE__});
}
