// SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT: each arch-group type writes the bit of one on/off setting, three of them through
// fixed codes.
#include "setmap_korvan_pl_fpll_bool_auto_generated_asm.h"

#include <cstdint>

namespace {

constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_pl_fpll_bool_auto_generated_asm.cpp";

// Arch-group type -> setting.
constexpr SETMAP_CLOCK_ROW ROWS[] = {
    {3344, 496}, {3345, 514}, {3350, 506}, {3351, 515}, {3357, 512}, {3358, 511}, {3359, 507}, {3369, 501},
    {3370, 508}, {3371, 503}, {3372, 498}, {3373, 502}, {3374, 513}, {3375, 500}, {3376, 504}, {3379, 505},
    {3380, 607}, {3383, 606}, {3384, 605}, {3386, 603}, {3390, 602}, {3391, 610}, {3392, 612}, {3393, 611},
    {3397, 609}, {3398, 604}, {3404, 614}, {3406, 600}, {3407, 608}, {3408, 601}, {3409, 613},
};
SETMAP_CLASS_ROWS(SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT, ROWS);

constexpr SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW> TABLE = {UNKNOWN_TYPE_TEXT, ROWS};

// Codes of a bool read, for false and for true.
constexpr std::uint32_t TRUE_IS_3[2] = {0, 3};
constexpr std::uint32_t INVERTED[2] = {1, 0};

// The setting of each type, in type order: its codes, or null to write the bool itself.
constexpr SETMAP_CLOCK_BOOL_ROW CONVERSIONS[] = {
    {496, TRUE_IS_3}, {514, nullptr}, {506, nullptr}, {515, nullptr}, {512, nullptr}, {511, nullptr},  {507, nullptr},
    {501, nullptr},   {508, nullptr}, {503, nullptr}, {498, nullptr}, {502, nullptr}, {513, nullptr},  {500, nullptr},
    {504, nullptr},   {505, nullptr}, {607, nullptr}, {606, nullptr}, {605, nullptr}, {603, nullptr},  {602, INVERTED},
    {610, nullptr},   {612, nullptr}, {611, nullptr}, {609, nullptr}, {604, nullptr}, {614, INVERTED}, {600, nullptr},
    {608, nullptr},   {601, nullptr}, {613, nullptr},
};
static_assert(setmap_clock_same_ids(ROWS, CONVERSIONS), "one conversion for the setting of each type");

}  // namespace

SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT::SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_CLOCK_MODEL(arch_group) {}

SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT::~SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT() = default;

void SETMAP_PL_FPLL_CGA_BOOL_TO_BCM_BIT::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_bool(atom, streams, TABLE, CONVERSIONS, SETMAP_SITE{FILE_NAME, __LINE__});
}
