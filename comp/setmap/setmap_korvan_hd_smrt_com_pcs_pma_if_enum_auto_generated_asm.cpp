// SETMAP_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR: each type writes one enumeration setting as its user string.
#include "setmap_korvan_hd_smrt_com_pcs_pma_if_enum_auto_generated_asm.h"

namespace {

// Ten types between 3496 and 3506 are looked up in a constant table. The enumeration given to
// setmap_enum_row decides which user strings belong to a row, USER_STRINGS collects them, and
// process_atom leaves the lookup and the output to process_enum_str.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_smrt_com_pcs_pma_if_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW ROWS[] = {
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_PIPE_IF_G3PCS_ENUM>(3496, 4895),
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_BLOCK_SEL_ENUM>(3497, 4893),
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_FORCE_FREQDET_ENUM>(3498, 4884),
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_CNT_RST_ENUM>(3500, 4886),
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_AUTO_SPEED_ENA_ENUM>(3501, 4887),
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_GEN1_2_CNT_ENUM>(3502, 4888),
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_POST_EIDLE_DELAY_ENUM>(3503, 4889),
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_PPM_DEASSERT_EARLY_ENUM>(3504, 4894),
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_PMA_IF_DFT_EN_ENUM>(3505, 4896),
    setmap_enum_row<CDB_HD_SMRT_COM_PCS_PMA_IF_PMA_IF_DFT_VAL_ENUM>(3506, 4891),
};
// Type 3499 has no row. Settings do not follow type order: 3498 goes to 4884, while the lower 3496
// goes to 4895, so a new row needs its number written out.
SETMAP_CLASS_ROWS(SETMAP_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR, ROWS);

constexpr auto USER_STRINGS = setmap_user_string_rows(ROWS);

constexpr SETMAP_ENUM_STR_TABLE TABLE = {UNKNOWN_TYPE_TEXT, ROWS, std::size(ROWS), USER_STRINGS.data(),
                                         USER_STRINGS.size()};

}  // namespace

void SETMAP_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom,
                                                                      ASMDB_SETTING_STREAMS& streams) {
  // The site is built at the call so that it carries this file's name and line.
  process_enum_str(atom, streams, TABLE, SETMAP_INDEX_FORM::RESOLVED, SETMAP_SITE{FILE_NAME, __LINE__});
}
