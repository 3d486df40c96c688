// Creation of the models of this search, one allocation site per class.
#include "setmap_korvan_pl_ffpll_supported_arch_groups_search_auto_asm.h"

#include "setmap_korvan_pl_ccnt_enum_auto_generated_asm.h"
#include "setmap_korvan_pl_ccnt_time_auto_generated_asm.h"
#include "setmap_korvan_pl_clkin_sw_bool_auto_generated_asm.h"
#include "setmap_korvan_pl_clkin_sw_enum_auto_generated_asm.h"
#include "setmap_korvan_pl_dllout_enum_auto_generated_asm.h"
#include "setmap_korvan_pl_dpadiv_int_auto_generated_asm.h"
#include "setmap_korvan_pl_extclk_bool_auto_generated_asm.h"
#include "setmap_korvan_pl_extclk_enum_auto_generated_asm.h"
#include "setmap_korvan_pl_fpll_bool_auto_generated_asm.h"
#include "setmap_korvan_pl_fpll_enum_auto_generated_asm.h"
#include "setmap_korvan_pl_fpll_int_auto_generated_asm.h"
#include "setmap_korvan_pl_fpll_time_auto_generated_asm.h"
#include "setmap_korvan_pl_lvds_bool_auto_generated_asm.h"
#include "setmap_korvan_pl_lvds_time_auto_generated_asm.h"
#include "setmap_model.h"

namespace {

constexpr char SEARCH_FILE[] = "comp/setmap/setmap_korvan_pl_ffpll_supported_arch_groups_search_auto_asm.cpp";

}  // namespace

ASM_ARCH_GROUP* setmap_clock_search_create(SETMAP_OUTCOME outcome, const ASMDB_ARCH_GROUP_BASE* arch_group) {
  switch (outcome) {
    SETMAP_CREATE(SETMAP_PL_CCNT_CGA_TIME_TO_BCM_REG)
    SETMAP_CREATE(SETMAP_PL_CCNT_CGA_ENUM_TO_BCM_REG)
    SETMAP_CREATE(SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT)
    SETMAP_CREATE(SETMAP_PL_FPLL_CGA_ENUM_TO_BCM_REG)
    SETMAP_CREATE(SETMAP_PL_FPLL_CGA_TIME_TO_BCM_REG)
    SETMAP_CREATE(SETMAP_PL_FPLL_CGA_INT_TO_BCM_INT)
    SETMAP_CREATE(SETMAP_PL_DLLOUT_CGA_ENUM_TO_BCM_REG)
    SETMAP_CREATE(SETMAP_PL_CLKIN_SW_CGA_ENUM_TO_BCM_REG)
    SETMAP_CREATE(SETMAP_PL_CLKIN_SW_CGA_BOOL_TO_BCM_BIT)
    SETMAP_CREATE(SETMAP_PL_DPADIV_CGA_INT_TO_BCM_INT)
    SETMAP_CREATE(SETMAP_PL_EXTCLK_CGA_ENUM_TO_BCM_REG)
    SETMAP_CREATE(SETMAP_PL_EXTCLK_CGA_BOOL_TO_BCM_BIT)
    SETMAP_CREATE(SETMAP_PL_LVDS_CGA_TIME_TO_BCM_REG)
    SETMAP_CREATE(SETMAP_PL_LVDS_CGA_BOOL_TO_BCM_BIT)
    default:
      break;
  }
  return nullptr;
}
