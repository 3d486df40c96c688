// SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG: each arch-group type writes the register code of one source setting.
#include "setmap_korvan_pl_ccnt_enum_auto_generated_asm.h"

namespace {

// Source settings become integer register codes in two steps. ROWS leads from a type to a setting
// number, and VALUE_TABLES leads from that number to the member map that holds the codes. The
// constructor fills the maps, so they are ready before process_atom passes both tables to
// process_enum.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_ccnt_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_CLOCK_ENUM_ROW ROWS[] = {
    setmap_clock_enum_row<CDB_PLL_C_CNT_FPLL_SRC_ENUM>(3420, 5023),
    setmap_clock_enum_row<CDB_C_CNT_IN_SRC_ENUM>(3429, 5022),
};
SETMAP_CLASS_ROWS(SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG, ROWS);

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ENUM_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

}  // namespace

// Defined as a class member because it takes the addresses of private maps, and outside the
// unnamed namespace because the class is global.
constexpr SETMAP_CLOCK_TABLE_ROW<int> SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG::VALUE_TABLES[] = {
    setmap_clock_table<&SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG::m_cdb_pll_c_cnt_fpll_src_enum_to_int>(
        5023, "rslt_iter != m_cdb_pll_c_cnt_fpll_src_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG::m_cdb_c_cnt_in_src_enum_to_int>(
        5022, "rslt_iter != m_cdb_c_cnt_in_src_enum_to_int.end()"),
};

SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG::SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {
  // Compares the setting numbers at compile time, so a type added to ROWS without a value table
  // stops the build.
  static_assert(setmap_clock_same_ids(ROWS, VALUE_TABLES), "one table for the setting of each type");
  using FPLL_SRC = CDB_PLL_C_CNT_FPLL_SRC_ENUM;
  // Each call in the chain gives one enumerator and its code. The 2 in the check below must match
  // the number of pairs.
  SETMAP_MAPPER<FPLL_SRC, int>{&m_cdb_pll_c_cnt_fpll_src_enum_to_int}(FPLL_SRC(0), 0)(FPLL_SRC(1), 1);
  setmap_clock_check_rows(m_cdb_pll_c_cnt_fpll_src_enum_to_int, 2,
                          "Invalid mapping generated for CDB_PLL_C_CNT_FPLL_SRC_ENUM",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  using IN_SRC = CDB_C_CNT_IN_SRC_ENUM;
  // Codes equal the enumerator values here, 0 to 3.
  SETMAP_MAPPER<IN_SRC, int>{&m_cdb_c_cnt_in_src_enum_to_int}(IN_SRC(0), 0)(IN_SRC(1), 1)(IN_SRC(2), 2)(IN_SRC(3), 3);
  setmap_clock_check_rows(m_cdb_c_cnt_in_src_enum_to_int, 4, "Invalid mapping generated for CDB_C_CNT_IN_SRC_ENUM",
                          SETMAP_SITE{FILE_NAME, __LINE__});
}

SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG::~SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG() = default;

void SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_enum(atom, streams, TABLE, VALUE_TABLES, SETMAP_SITE{FILE_NAME, __LINE__});
}
