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

// Picks the model class for one search outcome and creates it for the given arch group. The cases
// are not written out: setmap_classes.def is expanded inside the switch, so a class joins this
// search through its entry in that list and its header above. Without the header the class would
// be unknown where its case creates it.
constexpr char SEARCH_FILE[] = "comp/setmap/setmap_korvan_hd_dpip_smrt12ep_supported_arch_groups_search_auto_asm.cpp";

}  // namespace

ASM_ARCH_GROUP* setmap_transceiver_search_create(SETMAP_OUTCOME outcome, const ASMDB_ARCH_GROUP_BASE* arch_group) {
  // Taken ahead of the switch because __LINE__ inside the included list counts the lines of
  // setmap_classes.def, not those of this function.
  constexpr int CREATE_LINE = __LINE__;
  switch (outcome) {
// X has to be defined before the include, and is dropped after it so that the list can be expanded
// again under another X. TYPES and STEM are accepted but not used here.
#define X(SEARCH, CLASS, TYPES, STEM) SETMAP_CREATE_IN(TRANSCEIVER, SEARCH, CLASS)
#include "setmap_classes.def"
#undef X
    // Covers outcomes without a case here and leads to the null return below.
    default:
      break;
  }
  return nullptr;
}
