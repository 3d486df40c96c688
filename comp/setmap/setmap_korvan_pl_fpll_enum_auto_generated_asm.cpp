// SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG: each arch-group type writes the register code of one selection setting.
#include "setmap_korvan_pl_fpll_enum_auto_generated_asm.h"

namespace {

// Turns the values of eight selection enumerations into int codes, one enumeration per arch-group
// type. A type leads through ROWS to its setting id, and the same id in VALUE_TABLES leads to the
// member table with the codes. The constructor fills the tables, after which process_atom hands
// both lists to process_enum. A new type therefore needs a row in ROWS, a row in VALUE_TABLES, a
// member and a filled table.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_fpll_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_CLOCK_ENUM_ROW ROWS[] = {
    setmap_clock_enum_row<CDB_PLL_FBCLK_MUX_1_ENUM>(3346, 186),
    setmap_clock_enum_row<CDB_PLL_FBCLK_MUX_2_ENUM>(3347, 179),
    setmap_clock_enum_row<CDB_PLL_TCLK_SEL_ENUM>(3356, 3521),
    setmap_clock_enum_row<CDB_PLL_M_CNT_IN_SRC_ENUM>(3360, 180),
    setmap_clock_enum_row<CDB_PLL_DSM_OUT_SEL_ENUM>(3367, 185),
    setmap_clock_enum_row<CDB_PLL_DSM_DITHER_ENUM>(3387, 3520),
    setmap_clock_enum_row<CDB_VCCD0G_ATB_ENUM>(3399, 3522),
    setmap_clock_enum_row<CDB_VCCD1G_ATB_ENUM>(3401, 3523),
};
SETMAP_CLASS_ROWS(SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG, ROWS);

// Bundles the rows with the text for an unknown type, so process_enum receives both as one
// argument.
constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ENUM_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

}  // namespace

// The rows name members and hold no codes themselves, which lets one static array serve all
// objects. The id in a row must be the one ROWS uses for the same enumeration: 186 stands with
// FBCLK_MUX_1 in both.
constexpr SETMAP_CLOCK_TABLE_ROW<int> SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::VALUE_TABLES[] = {
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::m_cdb_pll_fbclk_mux_1_enum_to_int>(
        186, "rslt_iter != m_cdb_pll_fbclk_mux_1_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::m_cdb_pll_fbclk_mux_2_enum_to_int>(
        179, "rslt_iter != m_cdb_pll_fbclk_mux_2_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::m_cdb_pll_tclk_sel_enum_to_int>(
        3521, "rslt_iter != m_cdb_pll_tclk_sel_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::m_cdb_pll_m_cnt_in_src_enum_to_int>(
        180, "rslt_iter != m_cdb_pll_m_cnt_in_src_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::m_cdb_pll_dsm_out_sel_enum_to_int>(
        185, "rslt_iter != m_cdb_pll_dsm_out_sel_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::m_cdb_pll_dsm_dither_enum_to_int>(
        3520, "rslt_iter != m_cdb_pll_dsm_dither_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::m_cdb_vccd0g_atb_enum_to_int>(
        3522, "rslt_iter != m_cdb_vccd0g_atb_enum_to_int.end()"),
    setmap_clock_table<&SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::m_cdb_vccd1g_atb_enum_to_int>(
        3523, "rslt_iter != m_cdb_vccd1g_atb_enum_to_int.end()"),
};

// Fills and checks the tables one after another, so all eight are complete before process_atom can
// be called on the object.
SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {
  // Costs nothing at run time: a setting added to just one of the two lists stops the build.
  static_assert(setmap_clock_same_ids(ROWS, VALUE_TABLES), "one table for the setting of each type");
  using FBCLK_MUX_1 = CDB_PLL_FBCLK_MUX_1_ENUM;
  // As in the other tables of this constructor, the code equals the number of the value, so 3
  // gives 3. The list still fixes which values are known: a value 4 would have no pair.
  SETMAP_MAPPER<FBCLK_MUX_1, int>{&m_cdb_pll_fbclk_mux_1_enum_to_int}(FBCLK_MUX_1(0), 0)(FBCLK_MUX_1(1), 1)(
      FBCLK_MUX_1(2), 2)(FBCLK_MUX_1(3), 3);
  // The count is that of the pairs just chained, so adding a fifth pair means raising 4 to 5.
  setmap_clock_check_rows(m_cdb_pll_fbclk_mux_1_enum_to_int, 4,
                          "Invalid mapping generated for CDB_PLL_FBCLK_MUX_1_ENUM", SETMAP_SITE{FILE_NAME, __LINE__});

  using FBCLK_MUX_2 = CDB_PLL_FBCLK_MUX_2_ENUM;
  // Just 0 and 1 have pairs here, unlike the four of CDB_PLL_FBCLK_MUX_1_ENUM; the two
  // enumerations are not interchangeable.
  SETMAP_MAPPER<FBCLK_MUX_2, int>{&m_cdb_pll_fbclk_mux_2_enum_to_int}(FBCLK_MUX_2(0), 0)(FBCLK_MUX_2(1), 1);
  setmap_clock_check_rows(m_cdb_pll_fbclk_mux_2_enum_to_int, 2,
                          "Invalid mapping generated for CDB_PLL_FBCLK_MUX_2_ENUM", SETMAP_SITE{FILE_NAME, __LINE__});

  using TCLK_SEL = CDB_PLL_TCLK_SEL_ENUM;
  SETMAP_MAPPER<TCLK_SEL, int>{&m_cdb_pll_tclk_sel_enum_to_int}(TCLK_SEL(0), 0)(TCLK_SEL(1), 1);
  setmap_clock_check_rows(m_cdb_pll_tclk_sel_enum_to_int, 2, "Invalid mapping generated for CDB_PLL_TCLK_SEL_ENUM",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  using M_CNT_IN_SRC = CDB_PLL_M_CNT_IN_SRC_ENUM;
  SETMAP_MAPPER<M_CNT_IN_SRC, int>{&m_cdb_pll_m_cnt_in_src_enum_to_int}(M_CNT_IN_SRC(0), 0)(M_CNT_IN_SRC(1), 1)(
      M_CNT_IN_SRC(2), 2)(M_CNT_IN_SRC(3), 3);
  setmap_clock_check_rows(m_cdb_pll_m_cnt_in_src_enum_to_int, 4,
                          "Invalid mapping generated for CDB_PLL_M_CNT_IN_SRC_ENUM", SETMAP_SITE{FILE_NAME, __LINE__});

  using DSM_OUT_SEL = CDB_PLL_DSM_OUT_SEL_ENUM;
  SETMAP_MAPPER<DSM_OUT_SEL, int>{&m_cdb_pll_dsm_out_sel_enum_to_int}(DSM_OUT_SEL(0), 0)(DSM_OUT_SEL(1), 1)(
      DSM_OUT_SEL(2), 2)(DSM_OUT_SEL(3), 3);
  setmap_clock_check_rows(m_cdb_pll_dsm_out_sel_enum_to_int, 4,
                          "Invalid mapping generated for CDB_PLL_DSM_OUT_SEL_ENUM", SETMAP_SITE{FILE_NAME, __LINE__});

  using DSM_DITHER = CDB_PLL_DSM_DITHER_ENUM;
  // The key type is part of the mapper's type, so a pair built from another enumeration class
  // would not slip in unnoticed among these similar lists.
  SETMAP_MAPPER<DSM_DITHER, int>{&m_cdb_pll_dsm_dither_enum_to_int}(DSM_DITHER(0), 0)(DSM_DITHER(1), 1)(
      DSM_DITHER(2), 2)(DSM_DITHER(3), 3);
  setmap_clock_check_rows(m_cdb_pll_dsm_dither_enum_to_int, 4, "Invalid mapping generated for CDB_PLL_DSM_DITHER_ENUM",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  using VCCD0G_ATB = CDB_VCCD0G_ATB_ENUM;
  // Ends at 2: unlike in the four-value tables above, 3 has no pair.
  SETMAP_MAPPER<VCCD0G_ATB, int>{&m_cdb_vccd0g_atb_enum_to_int}(VCCD0G_ATB(0), 0)(VCCD0G_ATB(1), 1)(VCCD0G_ATB(2), 2);
  setmap_clock_check_rows(m_cdb_vccd0g_atb_enum_to_int, 3, "Invalid mapping generated for CDB_VCCD0G_ATB_ENUM",
                          SETMAP_SITE{FILE_NAME, __LINE__});

  using VCCD1G_ATB = CDB_VCCD1G_ATB_ENUM;
  // Same numbers as for CDB_VCCD0G_ATB_ENUM, but a separate table, because the key type differs.
  SETMAP_MAPPER<VCCD1G_ATB, int>{&m_cdb_vccd1g_atb_enum_to_int}(VCCD1G_ATB(0), 0)(VCCD1G_ATB(1), 1)(VCCD1G_ATB(2), 2);
  setmap_clock_check_rows(m_cdb_vccd1g_atb_enum_to_int, 3, "Invalid mapping generated for CDB_VCCD1G_ATB_ENUM",
                          SETMAP_SITE{FILE_NAME, __LINE__});
}

// Defaulted here and not in the header, so the destruction of the tables is compiled once, in this
// file.
SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::~SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG() = default;

// The site is built at the call because __LINE__ expands where it is written; inside the shared
// process_enum it could not tell the calling classes apart.
void SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_enum(atom, streams, TABLE, VALUE_TABLES, SETMAP_SITE{FILE_NAME, __LINE__});
}
