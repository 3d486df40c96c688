// The base class, its helpers, the factory and the module's registration.
#include "setmap.h"

#include <array>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

#include "asm_chip_model.h"
#include "setmap_host_check.h"
#include "setmap_korvan_hd_dpip_smrt12ep_ag_search_manu.h"
#include "setmap_korvan_hd_dpip_smrt12ep_supported_arch_groups_search_auto_asm.h"
#include "setmap_korvan_pl_ffpll_supported_arch_groups_search_auto_asm.h"
#include "setmap_model.h"
#include "zel_bool_vector_sys.h"

namespace {

constexpr char FILE_NAME[] = "comp/setmap/setmap.cpp";

// Registers the library with the host's memory tracker from load to unload.
const MEM_INITIALIZER s_mem_initializer(SETMAP_MODULE_NAME);

}  // namespace

// The one tracker record of the library's strings and maps.
MEM_STL_MODULE_TRACKER("SETMAP_STL_ALLOCATOR", SETMAP_MODULE_NAME);

namespace {

constexpr int FIRST_TYPE = 3156;
constexpr int LAST_TYPE = 4477;
constexpr std::size_t TYPE_COUNT = LAST_TYPE - FIRST_TYPE + 1;
constexpr DEV_ELEMENT_ENUM HSSI_CONTAINER_KIND = 819;
constexpr unsigned long MAX_INDEX = static_cast<unsigned long>(std::numeric_limits<long>::max());

struct DISPATCH_ENTRY {
  SETMAP_OUTCOME outcome = SETMAP_OUTCOME::NONE;
  SETMAP_SEARCH search = SETMAP_SEARCH::NONE;
};

using DISPATCH_TABLE = std::array<DISPATCH_ENTRY, TYPE_COUNT>;

template <std::size_t N>
constexpr void add_rows(DISPATCH_TABLE& table, const SETMAP_SEARCH_ROW (&rows)[N], SETMAP_SEARCH search) {
  for (const SETMAP_SEARCH_ROW& row : rows) {
    // A row that names the class of another search does not compile.
    if (setmap_outcome_info(row.outcome).search != search) throw "outcome of another search";
    for (int type = row.first; type <= row.last; ++type) {
      DISPATCH_ENTRY& entry = table[static_cast<std::size_t>(type - FIRST_TYPE)];
      // A type in two rows or two searches does not compile.
      if (entry.search != SETMAP_SEARCH::NONE) throw "arch-group type listed twice";
      entry = DISPATCH_ENTRY{row.outcome, search};
    }
  }
}

constexpr DISPATCH_TABLE build_dispatch() {
  DISPATCH_TABLE table{};
  add_rows(table, SETMAP_CLOCK_SEARCH_ROWS, SETMAP_SEARCH::CLOCK);
  add_rows(table, SETMAP_TRANSCEIVER_SEARCH_ROWS, SETMAP_SEARCH::TRANSCEIVER);
  add_rows(table, SETMAP_MANU_SEARCH_ROWS, SETMAP_SEARCH::MANU);
  return table;
}

constexpr DISPATCH_TABLE DISPATCH = build_dispatch();

// Every outcome has the number of types that the class list gives it, to catch a mistyped range.
constexpr bool counts_match() {
  int total = 0;
  for (std::size_t outcome = 0; outcome < std::size(SETMAP_OUTCOMES); ++outcome) {
    int count = 0;
    for (const DISPATCH_ENTRY& entry : DISPATCH) count += static_cast<std::size_t>(entry.outcome) == outcome ? 1 : 0;
    if (count != SETMAP_OUTCOMES[outcome].types) return false;
    total += count;
  }
  return total == static_cast<int>(TYPE_COUNT);
}

static_assert(counts_match(), "the dispatch table gives every outcome its number of types");

bool contains(const SETMAP_STRING& text, const char* word) { return text.find(word) != SETMAP_STRING::npos; }

}  // namespace

static_assert(sizeof(SETMAP_ARCH_GROUP) == sizeof(ASM_ARCH_GROUP), "SETMAP_ARCH_GROUP adds no data");

SETMAP_ARCH_GROUP::SETMAP_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group) : ASM_ARCH_GROUP(arch_group) {}

SETMAP_ARCH_GROUP::~SETMAP_ARCH_GROUP() = default;

int SETMAP_MODEL::query_atom() { return 1; }

SETMAP_PLAIN_ARCH_GROUP::~SETMAP_PLAIN_ARCH_GROUP() = default;

ASM_ARCH_GROUP* SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group) {
  if (arch_group == nullptr) MSG_INTERNAL_ERROR::report("arch_group != NULL", SETMAP_MODULE_NAME, FILE_NAME, __LINE__);
  const std::uint32_t offset =
      static_cast<std::uint32_t>(arch_group->get_type()) - static_cast<std::uint32_t>(FIRST_TYPE);
  if (offset >= TYPE_COUNT) return nullptr;
  const DISPATCH_ENTRY& entry = DISPATCH[offset];
  switch (entry.search) {
    case SETMAP_SEARCH::CLOCK:
      return setmap_clock_search_create(entry.outcome, arch_group);
    case SETMAP_SEARCH::TRANSCEIVER:
      return setmap_transceiver_search_create(entry.outcome, arch_group);
    case SETMAP_SEARCH::MANU:
      return setmap_manu_search_create(entry.outcome, arch_group);
    case SETMAP_SEARCH::NONE:
      break;
  }
  return nullptr;
}

void SETMAP_ARCH_GROUP::vector_mux_select(unsigned long index, ZEL_BOOL_VECTOR& bits, ASMDB_SETTING_STREAMS& streams) {
  const std::int32_t count = static_cast<std::int32_t>(bits.size());
  const std::uint32_t* words = bits.words();
  for (std::int32_t i = 0; i < count; ++i) {
    const bool value = (words[i / 32] >> (i % 32)) & 1u;
    mux_select(index, static_cast<unsigned long>(i), value, streams);
  }
}

unsigned long SETMAP_ARCH_GROUP::get_pma_channel_number() {
  const ASM_DDB_PROXY* proxy = ASM_MODEL::s_ddb_proxy;
  const DEV_ELEMENT_DESC* elem_desc = proxy->device_info->get_element_by_enum(HSSI_CONTAINER_KIND);
  if (elem_desc == nullptr) MSG_INTERNAL_ERROR::report("elem_desc != NULL", SETMAP_MODULE_NAME, FILE_NAME, __LINE__);
  const DYGR_DIE_INFO* dygr_die_info = proxy->ddb->get_die_info();
  if (dygr_die_info == nullptr) {
    MSG_INTERNAL_ERROR::report("dygr_die_info != NULL", SETMAP_MODULE_NAME, FILE_NAME, __LINE__);
  }
  const unsigned count = proxy->ddb->get_element_count(elem_desc);
  unsigned long containers = 0;
  for (unsigned i = 0; i < count; ++i) {
    const std::uint32_t gid = proxy->ddb->get_element_gid(elem_desc, i);
    const SETMAP_STRING name(dygr_die_info->get_place_info()->get_subblock_info(gid).name.c_str());
    if (contains(name, "PMA_L")) ++containers;
  }
  return 3 * containers;
}

unsigned long SETMAP_ARCH_GROUP::get_corresponding_pcs_index(unsigned gid) {
  if (gid == DEV_ILLEGAL_GLOBAL_ID) {
    MSG_INTERNAL_ERROR::report("gid != DEV_ILLEGAL_GLOBAL_ID", SETMAP_MODULE_NAME, FILE_NAME, __LINE__);
  }
  const std::uint32_t container_gid = ASM_MODEL::s_chip_model->get_container_gid(gid, HSSI_CONTAINER_KIND, -1);
  if (container_gid == DEV_ILLEGAL_GLOBAL_ID) {
    MSG_INTERNAL_ERROR::report("container_gid != DEV_ILLEGAL_GLOBAL_ID", SETMAP_MODULE_NAME, FILE_NAME, __LINE__);
  }
  unsigned long channel = ASM_MODEL::s_tq_model->get_28nm_base_model()->get_hssi_channel_index(gid);
  const DYGR_DIE_INFO* dygr_die_info = ASM_MODEL::s_ddb_proxy->ddb->get_die_info();
  if (dygr_die_info == nullptr) {
    MSG_INTERNAL_ERROR::report("dygr_die_info != NULL", SETMAP_MODULE_NAME, FILE_NAME, __LINE__);
  }
  const SETMAP_STRING name(dygr_die_info->get_place_info()->get_subblock_info(container_gid).name.c_str());
  const long pma_index = asm_get_index_from_string_at_end(name.c_str());
  // The host's answers are used as they come, but never wrap into an index: an index is a long.
  bool is_index = channel <= MAX_INDEX;
  if (contains(name, "PMA_R")) {
    const unsigned long pma_channels = get_pma_channel_number();
    is_index = is_index && pma_channels <= MAX_INDEX - channel;
    channel += pma_channels;
  }
  if (pma_index < 0) MSG_INTERNAL_ERROR::report("pma_index >= 0", SETMAP_MODULE_NAME, FILE_NAME, __LINE__);
  if (!is_index || static_cast<unsigned long>(pma_index) > (MAX_INDEX - channel) / 3) {
    MSG_INTERNAL_ERROR::report("pcs_index <= LONG_MAX", SETMAP_MODULE_NAME, FILE_NAME, __LINE__);
  }
  const unsigned long result = channel + 3 * static_cast<unsigned long>(pma_index);
  setmap_debug_message(
      "Processing corresponding PCS Index -> GID:%d, corresponding pcs_index: %d, pma_index: %d, "
      "pma_channel_index: %d",
      static_cast<int>(gid), static_cast<int>(result), static_cast<int>(pma_index), static_cast<int>(channel));
  return result;
}

bool setmap_debug_message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool shown = msg_local_vdebug(SETMAP_MODULE_NAME, MSG_D_LEVEL_2, format, args);
  va_end(args);
  return shown;
}
