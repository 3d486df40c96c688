// SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR: each arch-group type writes one enumeration setting as its user
// string; the two gearbox width settings go through the width maps; three holders start at 0.
#include "setmap_korvan_hd_pcs10g_rx_chnl_enum_auto_generated_asm.h"

namespace {

// Drives the enumeration settings of the 10G receive channel from one table of rows ordered by
// arch-group type. A type selects a row, the row names the setting and its enumeration, and the
// value ends up as a user string in the output streams. The two width rows need a further step
// through a map that may have no match for a value, so process_atom calls process_width_enum_str,
// which also takes the texts for such a miss. The data is constant, and static assertions check
// the order of the rows and their remap numbers.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_pcs10g_rx_chnl_enum_auto_generated_asm.cpp";

// Arch-group type -> setting and its enumeration.
constexpr SETMAP_ENUM_STR_ROW SETTINGS[] = {
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DIS_SIGNAL_OK_ENUM>(3738, 7580),
    setmap_remap_row<CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM>(3739, 7598, SETMAP_IDWIDTH),
    setmap_remap_row<CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM>(3740, 7599, SETMAP_ODWIDTH),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BIT_REVERSE_ENUM>(3741, 11793),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_GB_SEL_MODE_ENUM>(3742, 11794),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_LPBK_MODE_ENUM>(3743, 7602),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_TEST_MODE_ENUM>(3744, 7626),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BLKSYNC_BYPASS_ENUM>(3745, 7558),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BLKSYNC_PIPELN_ENUM>(3746, 7563),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BLKSYNC_KNUM_SH_CNT_PRELOCK_ENUM>(3747, 7562),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BLKSYNC_KNUM_SH_CNT_POSTLOCK_ENUM>(3748, 7561),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BLKSYNC_ENUM_INVALID_SH_CNT_ENUM>(3749, 7560, 0),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BLKSYNC_BITSLIP_ENUM>(3751, 7556),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BLKSYNC_BITSLIP_WAIT_TYPE_ENUM>(3752, 7557),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DISPCHK_BYPASS_ENUM>(3753, 7581),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DISPCHK_PIPELN_ENUM>(3755, 11797),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DESCRM_BYPASS_ENUM>(3756, 7575),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DESCRM_MODE_ENUM>(3757, 7577),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FRMSYNC_BYPASS_ENUM>(3758, 7590),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FRMSYNC_PIPELN_ENUM>(3759, 7596),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FRMSYNC_KNUM_SYNC_ENUM>(3761, 7595),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FRMSYNC_ENUM_SYNC_ENUM>(3762, 7593, 0),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FRMSYNC_ENUM_SCRM_ENUM>(3763, 7592, 0),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FRMSYNC_FLAG_TYPE_ENUM>(3764, 7594),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DEC_64B66B_RXSM_BYPASS_ENUM>(3765, 7573),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_SM_BYPASS_ENUM>(3766, 7616),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_SM_PIPELN_ENUM>(3767, 7618),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_SM_HIBER_ENUM>(3768, 7617),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BER_BIT_ERR_TOTAL_CNT_ENUM>(3770, 7553),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_CRCCHK_BYPASS_ENUM>(3771, 7566),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_CRCCHK_PIPELN_ENUM>(3772, 7569),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_CRCFLAG_PIPELN_ENUM>(3773, 7570),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_CRCCHK_INV_ENUM>(3775, 7568),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FORCE_ALIGN_ENUM>(3776, 7589),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_ALIGN_DEL_ENUM>(3777, 7552),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_CONTROL_DEL_ENUM>(3778, 7565),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RXFIFO_MODE_ENUM>(3779, 7623),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_MASTER_CLK_SEL_ENUM>(3780, 7603),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RD_CLK_SEL_ENUM>(3781, 7610),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_GBEXP_CLKEN_ENUM>(3782, 7600),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_PRBS_CLKEN_ENUM>(3783, 11801),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BLKSYNC_CLKEN_ENUM>(3784, 7559),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DISPCHK_CLKEN_ENUM>(3785, 11802),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DESCRM_CLKEN_ENUM>(3786, 7576),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FRMSYNC_CLKEN_ENUM>(3787, 7591),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DEC64B66B_CLKEN_ENUM>(3788, 7574),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BER_CLKEN_ENUM>(3789, 7554),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RAND_CLKEN_ENUM>(3790, 7609),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_CRCCHK_CLKEN_ENUM>(3791, 7567),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_WRFIFO_CLKEN_ENUM>(3792, 7627),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RDFIFO_CLKEN_ENUM>(3793, 7611),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_BITSLIP_MODE_ENUM>(3798, 7555),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FAST_PATH_ENUM>(3799, 7583),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_STRETCH_NUM_STAGES_ENUM>(3800, 7624),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_STRETCH_EN_ENUM>(3801, 11803),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_IQTXRX_CLKOUT_SEL_ENUM>(3802, 11804),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_SIGNAL_OK_SEL_ENUM>(3803, 7615),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_SH_LOCATION_ENUM>(3804, 7614),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_POLARITY_INV_ENUM>(3805, 11806),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_DFX_LPBK_ENUM>(3806, 11805),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_TESTBUS_SEL_ENUM>(3807, 7619),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_PRBS_MASK_ENUM>(3808, 11807),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_SCRM_WIDTH_ENUM>(3809, 7613),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_TRUE_B2B_ENUM>(3810, 7620),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_RX_FIFO_WRITE_CTRL_ENUM>(3811, 7612),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_DATA_BIT_REVERSE_ENUM>(3812, 7572),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_CTRL_BIT_REVERSE_ENUM>(3813, 7571),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_STRETCH_TYPE_ENUM>(3814, 11808),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_PEMPTY_FLAG_TYPE_ENUM>(3815, 7604),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_PFULL_FLAG_TYPE_ENUM>(3816, 7605),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FIFO_STOP_WR_ENUM>(3817, 7588),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FIFO_STOP_RD_ENUM>(3818, 7587),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_FULL_FLAG_TYPE_ENUM>(3819, 7597),
    setmap_enum_row<CDB_HD_PCS10G_RX_CHNL_EMPTY_FLAG_TYPE_ENUM>(3820, 7582),
};
// A new row goes in at the place of its type, not at the end: one for 3750 would stand between
// 3749 and 3751, or the build stops here. The check looks at types and not at setting ids, which
// do jump, as from 7599 at 3740 to 11793 at 3741. The types 3750, 3754, 3760, 3769, 3774 and 3794
// to 3797 have no row here.
static_assert(setmap_types_rising(SETTINGS), "setting rows by rising type");
// Keeps a remap number from pointing past the width maps. It cannot catch a mix-up of the two:
// rows 3739 and 3740 share one enumeration, so with SETMAP_IDWIDTH and SETMAP_ODWIDTH swapped the
// code would still compile and send 7598 through the wrong map. The 0 in rows 3749, 3762 and 3763
// is a starting value, not a remap number, although it stands in the same position.
static_assert(setmap_remaps_below(SETTINGS, SETMAP_WIDTH_REMAP_COUNT), "rows remap through the width maps");

// Computed by the compiler from the finished rows, which is why it follows them and needs no
// upkeep of its own.
constexpr auto USER_STRINGS = setmap_user_string_rows(SETTINGS);

// The text is for a type that has no row, such as 3750. It spells out the class name as a literal,
// so a renamed class needs a change here as well.
constexpr SETMAP_ENUM_STR_TABLE TABLE = {
    "unknown arch_type for SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR archgroup", SETTINGS, std::size(SETTINGS),
    USER_STRINGS.data(), USER_STRINGS.size()};

// For a width value without a counterpart in its map. The texts are told apart by position,
// IDWIDTH first, so swapping them would name the wrong width in the message.
constexpr SETMAP_WIDTH_MISS_TEXTS WIDTH_MISS_TEXTS = {
    "Cannot find legal attribute setting in IDWIDTH to an CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM",
    "Cannot find legal attribute setting in ODWIDTH to an CDB_HD_PCS10G_RX_CHNL_GB_RX_WIDTH_ENUM"};

}  // namespace

// Type 3738 leads to setting 7580 and straight to its user string. Type 3739 leads to setting
// 7598, whose value goes through the IDWIDTH map to reach the width enumeration and its string.
// Unlike the Gen3 models, the call names no SETMAP_INDEX_FORM, so that choice is left to
// process_width_enum_str.
void SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_width_enum_str(atom, streams, TABLE, WIDTH_MISS_TEXTS, SETMAP_SITE{FILE_NAME, __LINE__});
}
