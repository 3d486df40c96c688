// SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG: each arch-group type writes the register code of one selection setting.
#include "setmap_korvan_pl_clkin_sw_enum_auto_generated_asm.h"

namespace {

// Four selection settings are translated into register codes. A type picks its setting in ROWS,
// the setting number picks a member map in VALUE_TABLES, and the map turns the enumerator into the
// code. The maps belong to the instance and are filled and checked in the constructor, whereas
// both tables are compile-time constants. process_atom only joins them in its call to
// process_enum.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_clkin_sw_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_CLOCK_ENUM_ROW ROWS[] = {
    setmap_clock_enum_row<CDB_PLL_CLKIN_0_SRC_ENUM>(3336, 5024),
    setmap_clock_enum_row<CDB_PLL_CLKIN_1_SRC_ENUM>(3337, 5025),
    setmap_clock_enum_row<CDB_PLL_SW_REFCLK_SRC_ENUM>(3342, 183),
    setmap_clock_enum_row<CDB_PLL_CLK_LOSS_EDGE_ENUM>(3343, 182),
};
// Types 3338 to 3340 fall between these rows but belong to SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT.
SETMAP_CLASS_ROWS(SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG, ROWS);

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ENUM_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

}  // namespace

// The number in a row must be the setting whose enumeration keys the map named beside it. Settings
// 5024 and 5025 have maps of like content, so swapping them would not show in the codes.
constexpr SETMAP_CLOCK_TABLE_ROW<int> SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG::VALUE_TABLES[] = {
    setmap_clock_table<&SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG::m_cdb_pll_clkin_0_src_enum_to_int>(
        5024, "rslt_iter != m_cdb_pll_clkin_0_src_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG::m_cdb_pll_clkin_1_src_enum_to_int>(
        5025, "rslt_iter != m_cdb_pll_clkin_1_src_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG::m_cdb_pll_sw_refclk_src_enum_to_int>(
        183, "rslt_iter != m_cdb_pll_sw_refclk_src_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG::m_cdb_pll_clk_loss_edge_enum_to_int>(
        182, "rslt_iter != m_cdb_pll_clk_loss_edge_enum_to_int.end()"),
};

SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG::SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {
  // Placed inside the constructor because VALUE_TABLES is private to the class.
  static_assert(setmap_clock_same_ids(ROWS, VALUE_TABLES), "one table for the setting of each type");
  using CLKIN_0_SRC = CDB_PLL_CLKIN_0_SRC_ENUM;
  // The codes are not the enumerator values: 0 to 3 become 4 to 7, 4 to 7 become 0 to 3, and 8 and
  // 12 change places, while 9 to 11 stay as they are. The codes 0 to 12 are thus each used once.
  SETMAP_MAPPER<CLKIN_0_SRC, int>{&m_cdb_pll_clkin_0_src_enum_to_int}(CLKIN_0_SRC(0), 4)(CLKIN_0_SRC(1), 5)(
      CLKIN_0_SRC(2), 6)(CLKIN_0_SRC(3), 7)(CLKIN_0_SRC(4), 0)(CLKIN_0_SRC(5), 1)(CLKIN_0_SRC(6), 2)(CLKIN_0_SRC(7), 3)(
      CLKIN_0_SRC(8), 12)(CLKIN_0_SRC(9), 9)(CLKIN_0_SRC(10), 10)(CLKIN_0_SRC(11), 11)(CLKIN_0_SRC(12), 8);
  // 13 is the number of pairs in the chain above and has to change with it.
  setmap_clock_check_rows(m_cdb_pll_clkin_0_src_enum_to_int, 13,
                          "Invalid mapping generated for CDB_PLL_CLKIN_0_SRC_ENUM", SETMAP_SITE{FILE_NAME, __LINE__});

  using CLKIN_1_SRC = CDB_PLL_CLKIN_1_SRC_ENUM;
  // Same codes as for CLKIN_0_SRC, but written out again because the enumeration is a separate
  // type with its own map.
  SETMAP_MAPPER<CLKIN_1_SRC, int>{&m_cdb_pll_clkin_1_src_enum_to_int}(CLKIN_1_SRC(0), 4)(CLKIN_1_SRC(1), 5)(
      CLKIN_1_SRC(2), 6)(CLKIN_1_SRC(3), 7)(CLKIN_1_SRC(4), 0)(CLKIN_1_SRC(5), 1)(CLKIN_1_SRC(6), 2)(CLKIN_1_SRC(7), 3)(
      CLKIN_1_SRC(8), 12)(CLKIN_1_SRC(9), 9)(CLKIN_1_SRC(10), 10)(CLKIN_1_SRC(11), 11)(CLKIN_1_SRC(12), 8);
  setmap_clock_check_rows(m_cdb_pll_clkin_1_src_enum_to_int, 13,
                          "Invalid mapping generated for CDB_PLL_CLKIN_1_SRC_ENUM", SETMAP_SITE{FILE_NAME, __LINE__});

  using SW_REFCLK_SRC = CDB_PLL_SW_REFCLK_SRC_ENUM;
  SETMAP_MAPPER<SW_REFCLK_SRC, int>{&m_cdb_pll_sw_refclk_src_enum_to_int}(SW_REFCLK_SRC(0), 0)(SW_REFCLK_SRC(1), 1);
  setmap_clock_check_rows(m_cdb_pll_sw_refclk_src_enum_to_int, 2,
                          "Invalid mapping generated for CDB_PLL_SW_REFCLK_SRC_ENUM", SETMAP_SITE{FILE_NAME, __LINE__});

  using CLK_LOSS_EDGE = CDB_PLL_CLK_LOSS_EDGE_ENUM;
  SETMAP_MAPPER<CLK_LOSS_EDGE, int>{&m_cdb_pll_clk_loss_edge_enum_to_int}(CLK_LOSS_EDGE(0), 0)(CLK_LOSS_EDGE(1), 1);
  setmap_clock_check_rows(m_cdb_pll_clk_loss_edge_enum_to_int, 2,
                          "Invalid mapping generated for CDB_PLL_CLK_LOSS_EDGE_ENUM", SETMAP_SITE{FILE_NAME, __LINE__});
}

SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG::~SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG() = default;

void SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  // For example, type 3336 leads to setting 5024 and so to m_cdb_pll_clkin_0_src_enum_to_int,
  // where enumerator 8 gives code 12.
  process_enum(atom, streams, TABLE, VALUE_TABLES, SETMAP_SITE{FILE_NAME, __LINE__});
}
