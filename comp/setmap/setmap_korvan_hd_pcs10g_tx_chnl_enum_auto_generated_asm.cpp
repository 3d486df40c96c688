// SETMAP_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR: each arch-group type writes one enumeration setting as its user
// string; the two gearbox width settings go through the width maps.
#include "setmap_korvan_hd_pcs10g_tx_chnl_enum_auto_generated_asm.h"

namespace {

// Writes the enumeration settings of the 10G transmit channel, with the same flow as its receive
// counterpart. The rows say which setting and enumeration a type stands for, the string array is
// derived from them, and TABLE joins the two for process_width_enum_str. That method is needed
// because two of the rows hold gearbox widths, whose values are translated by a map before a user
// string can be chosen. To support another type of this kind, a row is enough; process_atom stays
// as it is.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_pcs10g_tx_chnl_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW SETTINGS[] = {
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_MASTER_CLK_SEL_ENUM>(3821, 7672),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_WR_CLK_SEL_ENUM>(3822, 7699),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_WRFIFO_CLKEN_ENUM>(3823, 7700),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_RDFIFO_CLKEN_ENUM>(3824, 7680),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FRMGEN_CLKEN_ENUM>(3825, 7661),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_CRCGEN_CLKEN_ENUM>(3826, 7633),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_ENC64B66B_TXSM_CLKEN_ENUM>(3827, 7651),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_SCRM_CLKEN_ENUM>(3828, 7682),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISPGEN_CLKEN_ENUM>(3829, 7641),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_PRBS_CLKEN_ENUM>(3830, 11809),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_SQWGEN_CLKEN_ENUM>(3831, 11810),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_GBRED_CLKEN_ENUM>(3832, 7669),
    setmap_remap_row<CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM>(3833, 7667, SETMAP_IDWIDTH),
    setmap_remap_row<CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM>(3834, 7668, SETMAP_ODWIDTH),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TXFIFO_MODE_ENUM>(3835, 7698),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FRMGEN_BYPASS_ENUM>(3840, 7660),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FRMGEN_PIPELN_ENUM>(3841, 7662),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FRMGEN_PYLD_INS_ENUM>(3843, 7663),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_SH_ERR_ENUM>(3844, 7685),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FRMGEN_BURST_ENUM>(3845, 7659),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FRMGEN_WORDSLIP_ENUM>(3846, 7664),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_CRCGEN_BYPASS_ENUM>(3847, 7632),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_CRCGEN_INV_ENUM>(3849, 7635),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_CRCGEN_ERR_ENUM>(3850, 7634),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_ENC_64B66B_TXSM_BYPASS_ENUM>(3851, 7650),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TX_SM_BYPASS_ENUM>(3852, 7693),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TX_SM_PIPELN_ENUM>(3853, 7694),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_SCRM_BYPASS_ENUM>(3854, 7681),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TEST_MODE_ENUM>(3855, 7689),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_PSEUDO_RANDOM_ENUM>(3856, 7678),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_BIT_REVERSE_ENUM>(3859, 11815),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_SCRM_MODE_ENUM>(3861, 7683),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISPGEN_BYPASS_ENUM>(3862, 7640),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISPGEN_ERR_ENUM>(3863, 7642),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISPGEN_PIPELN_ENUM>(3864, 7643),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_GB_SEL_MODE_ENUM>(3865, 11817),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_SQ_WAVE_ENUM>(3866, 11818),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_BITSLIP_EN_ENUM>(3867, 7628),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FASTPATH_ENUM>(3868, 7652),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISTUP_BYPASS_PIPELN_ENUM>(3869, 7646),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISTUP_MASTER_ENUM>(3870, 7647),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISTDWN_BYPASS_PIPELN_ENUM>(3871, 7644),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISTDWN_MASTER_ENUM>(3872, 7645),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_COMPIN_SEL_ENUM>(3873, 7631),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_COMP_CNT_ENUM>(3874, 11819),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_INDV_ENUM>(3875, 7670),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_STRETCH_NUM_STAGES_ENUM>(3876, 7687),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_STRETCH_EN_ENUM>(3877, 11820),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_IQTXRX_CLKOUT_SEL_ENUM>(3878, 11821),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TX_POLARITY_INV_ENUM>(3879, 11824),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TX_SH_LOCATION_ENUM>(3880, 7692),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TX_SCRM_ERR_ENUM>(3881, 7690),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TX_SCRM_WIDTH_ENUM>(3882, 7691),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TX_TESTBUS_SEL_ENUM>(3883, 7695),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_TX_TRUE_B2B_ENUM>(3884, 11822),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_PMAGATE_EN_ENUM>(3885, 11823),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISTUP_BYPASS_PIPELN_AGG_ENUM>(3886, 11826),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISTDWN_BYPASS_PIPELN_AGG_ENUM>(3887, 11827),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_COMP_DEL_SEL_AGG_ENUM>(3888, 11825),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_PHCOMP_RD_DEL_ENUM>(3889, 7675),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISTUP_MASTER_AGG_ENUM>(3890, 11828),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_EMPTY_FLAG_TYPE_ENUM>(3891, 7649),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DISTDWN_MASTER_AGG_ENUM>(3892, 11830),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_STRETCH_TYPE_ENUM>(3893, 11831),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_COMPIN_SEL_AGG_ENUM>(3894, 11832),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_PEMPTY_FLAG_TYPE_ENUM>(3895, 7673),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DEL_SEL_FRAME_GEN_ENUM>(3896, 11833),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_PFULL_FLAG_TYPE_ENUM>(3897, 7674),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_CTRL_BIT_REVERSE_ENUM>(3898, 7636),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DATA_BIT_REVERSE_ENUM>(3899, 7638),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_DATA_AGG_COMP_ENUM>(3900, 11834),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FIFO_STOP_WR_ENUM>(3901, 7658),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FIFO_STOP_RD_ENUM>(3902, 7657),
    setmap_enum_row<CDB_HD_PCS10G_TX_CHNL_FULL_FLAG_TYPE_ENUM>(3903, 7665),
};
// The types start at 3821, right after the last receive type 3820, and have to rise down to 3903,
// so a row put in the wrong place stops the build. Of the types without a row, 3848, 3857 and 3858
// belong to the bit-vector model of this channel; 3836 to 3839, 3842 and 3860 are in neither of
// the two tables. The setting ids are free to jump, as from 7643 at 3864 to 11817 at 3865.
static_assert(setmap_types_rising(SETTINGS), "setting rows by rising type");
// Applies to rows 3833 and 3834, the two made by setmap_remap_row: their remap numbers must lie
// below the count of width maps, or a lookup would go past the last map. Whether each row has the
// right one of the two maps is not checked, so 7667 must be kept with SETMAP_IDWIDTH and 7668 with
// SETMAP_ODWIDTH by hand.
static_assert(setmap_remaps_below(SETTINGS, SETMAP_WIDTH_REMAP_COUNT), "rows remap through the width maps");

// Follows the rows by itself, including the choice of enumeration. Rows with similar names still
// have enumerations of their own: 3869 and 3886 differ in the AGG suffix, and mixing them up would
// pair a setting with the strings of the other.
constexpr auto USER_STRINGS = setmap_user_string_rows(SETTINGS);

// Joins the rows and the strings, each as a pointer with its length, so both arrays must outlive
// the table; at namespace scope they last as long as the program. The text reports a type that no
// row covers, such as 3842.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {
    "unknown arch_type for SETMAP_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR archgroup", SETTINGS, std::size(SETTINGS),
    USER_STRINGS.data(), USER_STRINGS.size()};

// One text per width map, in the order IDWIDTH, ODWIDTH. They name the transmit enumeration
// CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM, which lets a message be told from that of the receive
// model, whose wording is otherwise the same.
constexpr SETMAP_WIDTH_MISS_TEXTS WIDTH_MISS_TEXTS = {
    "Cannot find legal attribute setting in IDWIDTH to an CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM",
    "Cannot find legal attribute setting in ODWIDTH to an CDB_HD_PCS10G_TX_CHNL_GB_TX_WIDTH_ENUM"};

}  // namespace

// Type 3835 goes from setting 7698 directly to a string of its enumeration, while 3834 takes the
// value of setting 7668 through the ODWIDTH map first and reports the second miss text if the map
// has no match. SETMAP_SITE carries the line of this call, so it shifts when code above it is
// added or removed.
void SETMAP_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_width_enum_str(atom, streams, TABLE, WIDTH_MISS_TEXTS, SETMAP_SITE{FILE_NAME, __LINE__});
}
