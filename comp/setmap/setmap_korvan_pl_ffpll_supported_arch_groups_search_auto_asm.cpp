// Creation of the models of this search, one allocation site per class.
#include "setmap_korvan_pl_ffpll_supported_arch_groups_search_auto_asm.h"

#include "setmap_korvan_pl_ccnt_enum_auto_generated_asm.h"
#include "setmap_korvan_pl_ccnt_time_auto_generated_asm.h"
#include "setmap_model.h"

namespace {

constexpr char SEARCH_FILE[] = "comp/setmap/setmap_korvan_pl_ffpll_supported_arch_groups_search_auto_asm.cpp";

}  // namespace

ASM_ARCH_GROUP* setmap_clock_search_create(SETMAP_OUTCOME outcome, const ASMDB_ARCH_GROUP_BASE* arch_group) {
  switch (outcome) {
    SETMAP_CREATE(SETMAP_PL_CCNT_CGA_TIME_TO_BCM_REG)
    SETMAP_CREATE(SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG)
    default:
      break;
  }
  return nullptr;
}
