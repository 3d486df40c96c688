// Creation of the models of this search, one allocation site per class.
#include "setmap_korvan_hd_dpip_smrt12ep_ag_search_manu.h"

#include "setmap_korvan_hd_dpip_manu_to_bitvec.h"
#include "setmap_model.h"

namespace {

// Turns a search outcome into a new model through a switch filled from setmap_classes.def, the
// same list that the transceiver search expands.
constexpr char SEARCH_FILE[] = "comp/setmap/setmap_korvan_hd_dpip_smrt12ep_ag_search_manu.cpp";

}  // namespace

ASM_ARCH_GROUP* setmap_manu_search_create(SETMAP_OUTCOME outcome, const ASMDB_ARCH_GROUP_BASE* arch_group) {
  constexpr int CREATE_LINE = __LINE__;
  switch (outcome) {
    SETMAP_CREATE_AS(PLAIN, SETMAP_PLAIN_ARCH_GROUP, "ASM_ARCH_GROUP", __LINE__)
#define X(SEARCH, CLASS, TYPES, STEM) SETMAP_CREATE_IN(MANU, SEARCH, CLASS)
#include "setmap_classes.def"
#undef X
    default:
      break;
  }
  // Reached for an outcome without a case, so the caller must be ready for null.
  return nullptr;
}
