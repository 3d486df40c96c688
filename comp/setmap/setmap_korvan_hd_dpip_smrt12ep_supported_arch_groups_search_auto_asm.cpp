// Creation of the models of this search, one allocation site per class.
#include "setmap_korvan_hd_dpip_smrt12ep_supported_arch_groups_search_auto_asm.h"

#include "setmap_korvan_hd_g3pcs_pipe_intf_bitvec_auto_generated_asm.h"
#include "setmap_korvan_hd_g3pcs_pipe_intf_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_g3pcs_rx_chnl_bitvec_auto_generated_asm.h"
#include "setmap_korvan_hd_g3pcs_rx_chnl_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_g3pcs_tx_chnl_bitvec_auto_generated_asm.h"
#include "setmap_korvan_hd_g3pcs_tx_chnl_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_kespe3_hip_bitvec_auto_generated_asm.h"
#include "setmap_korvan_hd_kespe3_hip_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs10g_rx_chnl_bitvec_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs10g_rx_chnl_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs10g_rx_chnl_uint_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs10g_tx_chnl_bitvec_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs10g_tx_chnl_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs10g_tx_chnl_uint_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs8g_aggregate_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs8g_digi_rx_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs8g_digi_tx_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs8g_pipe_interface_top_bitvec_auto_generated_asm.h"
#include "setmap_korvan_hd_pcs8g_pipe_interface_top_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_smrt_com_pcs_pld_if_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_smrt_com_pcs_pma_if_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_smrt_rx_pcs_pld_if_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_smrt_rx_pcs_pma_if_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_smrt_tx_pcs_pld_if_enum_auto_generated_asm.h"
#include "setmap_korvan_hd_smrt_tx_pcs_pma_if_enum_auto_generated_asm.h"
#include "setmap_model.h"

namespace {

constexpr char SEARCH_FILE[] = "comp/setmap/setmap_korvan_hd_dpip_smrt12ep_supported_arch_groups_search_auto_asm.cpp";

}  // namespace

ASM_ARCH_GROUP* setmap_transceiver_search_create(SETMAP_OUTCOME outcome, const ASMDB_ARCH_GROUP_BASE* arch_group) {
  switch (outcome) {
    SETMAP_CREATE(SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_G3PCS_RX_CHNL_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC)
    SETMAP_CREATE(SETMAP_HD_G3PCS_RX_CHNL_BITVEC_TO_BITVEC)
    SETMAP_CREATE(SETMAP_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC)
    SETMAP_CREATE(SETMAP_HD_PCS10G_RX_CHNL_BITVEC_TO_BITVEC)
    SETMAP_CREATE(SETMAP_HD_PCS10G_TX_CHNL_BITVEC_TO_BITVEC)
    SETMAP_CREATE(SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_BITVEC_TO_BITVEC)
    SETMAP_CREATE(SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_PCS10G_TX_CHNL_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_PCS10G_RX_CHNL_CGA_UINT_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_PCS8G_AGGREGATE_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_PCS8G_DIGI_RX_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_PCS8G_DIGI_TX_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_SMRT_TX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_SMRT_RX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_SMRT_TX_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR)
    SETMAP_CREATE(SETMAP_HD_KESPE3_HIP_BITVEC_TO_BITVEC)
    SETMAP_CREATE(SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR)
    default:
      break;
  }
  return nullptr;
}
