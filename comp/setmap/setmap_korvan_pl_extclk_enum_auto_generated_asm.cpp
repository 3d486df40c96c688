// SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG: its arch-group type writes the register code of one selection setting.
#include "setmap_korvan_pl_extclk_enum_auto_generated_asm.h"

namespace {

// Turns a CDB_PLL_EXTCLK_CNT_SRC_ENUM value into an int code for arch-group type 3410. The type
// leads to setting 181 through ROWS, and the setting leads to the member table through
// VALUE_TABLES; the constructor has filled that table by the time process_atom can run.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_extclk_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_CLOCK_ENUM_ROW ROWS[] = {
    setmap_clock_enum_row<CDB_PLL_EXTCLK_CNT_SRC_ENUM>(3410, 181),
};
SETMAP_CLASS_ROWS(SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG, ROWS);

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ENUM_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

}  // namespace

constexpr SETMAP_CLOCK_TABLE_ROW<int> SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG::VALUE_TABLES[] = {
    setmap_clock_table<&SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG::m_cdb_pll_extclk_cnt_src_enum_to_int>(
        181, "rslt_iter != m_cdb_pll_extclk_cnt_src_enum_to_int.end()"),
};

SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG::SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {
  // VALUE_TABLES is private, so this check has to stand inside a member; an assert at namespace
  // scope could not name the array.
  static_assert(setmap_clock_same_ids(ROWS, VALUE_TABLES), "one table for the setting of each type");
  using EXTCLK_CNT_SRC = CDB_PLL_EXTCLK_CNT_SRC_ENUM;
  // The codes are 0 to 19 in shuffled order, plus 28 for the last value: 1 gives 3, 3 gives 1 and
  // 19 gives 2. No two values share a code, so keep them distinct when editing.
  SETMAP_MAPPER<EXTCLK_CNT_SRC, int>{&m_cdb_pll_extclk_cnt_src_enum_to_int}(EXTCLK_CNT_SRC(0), 0)(EXTCLK_CNT_SRC(1), 3)(
      EXTCLK_CNT_SRC(2), 6)(EXTCLK_CNT_SRC(3), 1)(EXTCLK_CNT_SRC(4), 4)(EXTCLK_CNT_SRC(5), 7)(EXTCLK_CNT_SRC(6), 5)(
      EXTCLK_CNT_SRC(7), 8)(EXTCLK_CNT_SRC(8), 9)(EXTCLK_CNT_SRC(9), 16)(EXTCLK_CNT_SRC(10), 14)(
      EXTCLK_CNT_SRC(11), 17)(EXTCLK_CNT_SRC(12), 12)(EXTCLK_CNT_SRC(13), 15)(EXTCLK_CNT_SRC(14), 10)(
      EXTCLK_CNT_SRC(15), 13)(EXTCLK_CNT_SRC(16), 18)(EXTCLK_CNT_SRC(17), 11)(EXTCLK_CNT_SRC(18), 19)(
      EXTCLK_CNT_SRC(19), 2)(EXTCLK_CNT_SRC(20), 28);
  setmap_clock_check_rows(m_cdb_pll_extclk_cnt_src_enum_to_int, 21,
                          "Invalid mapping generated for CDB_PLL_EXTCLK_CNT_SRC_ENUM",
                          SETMAP_SITE{FILE_NAME, __LINE__});
}

SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG::~SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG() = default;

void SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_enum(atom, streams, TABLE, VALUE_TABLES, SETMAP_SITE{FILE_NAME, __LINE__});
}
