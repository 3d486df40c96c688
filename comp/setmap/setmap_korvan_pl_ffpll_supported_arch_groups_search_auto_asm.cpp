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

// Creates the model object that belongs to a search outcome, through a switch whose cases are
// generated from setmap_classes.def. A class listed there for this search also needs its header
// included above.
constexpr char SEARCH_FILE[] = "comp/setmap/setmap_korvan_pl_ffpll_supported_arch_groups_search_auto_asm.cpp";

}  // namespace

ASM_ARCH_GROUP* setmap_clock_search_create(SETMAP_OUTCOME outcome, const ASMDB_ARCH_GROUP_BASE* arch_group) {
  // Taken before the include, because __LINE__ inside setmap_classes.def would count the lines of
  // that file.
  constexpr int CREATE_LINE = __LINE__;
  switch (outcome) {
// TYPES and STEM are dropped here; the list is shared through X, which is undefined afterwards so
// it can be defined anew.
#define X(SEARCH, CLASS, TYPES, STEM) SETMAP_CREATE_IN(CLOCK, SEARCH, CLASS)
#include "setmap_classes.def"
#undef X
    default:
      break;
  }
  // An outcome without a case ends here, so callers must expect null.
  return nullptr;
}
