// Creation of the models of this search, one allocation site per class.
#include "setmap_korvan_hd_dpip_smrt12ep_supported_arch_groups_search_auto_asm.h"

#include "setmap_model.h"

namespace {

constexpr char SEARCH_FILE[] = "comp/setmap/setmap_korvan_hd_dpip_smrt12ep_supported_arch_groups_search_auto_asm.cpp";

}  // namespace

ASM_ARCH_GROUP* setmap_transceiver_search_create(SETMAP_OUTCOME outcome,
                                                 [[maybe_unused]] const ASMDB_ARCH_GROUP_BASE* arch_group) {
  switch (outcome) {
    default:
      break;
  }
  return nullptr;
}
