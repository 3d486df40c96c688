// Creation of the models of this search, one allocation site per class.
#include "setmap_korvan_hd_dpip_smrt12ep_ag_search_manu.h"

#include "setmap_korvan_hd_dpip_manu_to_bitvec.h"
#include "setmap_model.h"

namespace {

constexpr char SEARCH_FILE[] = "comp/setmap/setmap_korvan_hd_dpip_smrt12ep_ag_search_manu.cpp";

}  // namespace

ASM_ARCH_GROUP* setmap_manu_search_create(SETMAP_OUTCOME outcome, const ASMDB_ARCH_GROUP_BASE* arch_group) {
  switch (outcome) {
    SETMAP_CREATE_AS(PLAIN, SETMAP_PLAIN_ARCH_GROUP, "ASM_ARCH_GROUP")
    SETMAP_CREATE(SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC)
    SETMAP_CREATE(SETMAP_KORVAN_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU)
    SETMAP_CREATE(SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU)
    SETMAP_CREATE(SETMAP_KORVAN_HD_DPIP_TORIN_ENABLE_MANU)
    SETMAP_CREATE(SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU)
    SETMAP_CREATE(SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU)
    SETMAP_CREATE(SETMAP_KORVAN_HD_DPIP_PCS10G_MANU)
    SETMAP_CREATE(SETMAP_KORVAN_HD_DPIP_QIRN_ENABLE_MANU)
    default:
      break;
  }
  return nullptr;
}
