// The factory's dispatch and the base class's shared helpers.
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_setting.h"
#include "setmap.h"
#include "setmap_korvan_hd_dpip_smrt12ep_ag_search_manu.h"
#include "setmap_korvan_hd_dpip_smrt12ep_supported_arch_groups_search_auto_asm.h"
#include "setmap_korvan_pl_ffpll_supported_arch_groups_search_auto_asm.h"
#include "setmap_outcome.h"
#include "setmap_test_support.h"
#include "zel_bool_vector_sys.h"

namespace {

using setmap_test::HostTest;
using setmap_test::internal_error_of;
using setmap_test::make_model;
using setmap_test::outcome_name;
using LOG = std::vector<std::string>;

// The model classes of the list, as the factory's objects name them.
struct LISTED_CLASS {
  SETMAP_OUTCOME outcome;
  const char* name;
  SETMAP_SEARCH search;
  int types;
};

constexpr LISTED_CLASS CLASSES[] = {
#define X(SEARCH, CLASS, TYPES, STEM) {SETMAP_OUTCOME::CLASS, #CLASS, SETMAP_SEARCH::SEARCH, TYPES},
#include "setmap_classes.def"
#undef X
};

constexpr int FIRST_TYPE = 3156;
constexpr int LAST_TYPE = 4477;

// The outcome of every type of the window, from the searches' rows.
std::vector<SETMAP_OUTCOME> row_outcomes() {
  std::vector<SETMAP_OUTCOME> outcomes(LAST_TYPE - FIRST_TYPE + 1, SETMAP_OUTCOME::NONE);
  const auto add = [&](const auto& rows) {
    for (const SETMAP_SEARCH_ROW& row : rows) {
      for (int type = row.first; type <= row.last; ++type) outcomes[type - FIRST_TYPE] = row.outcome;
    }
  };
  add(SETMAP_CLOCK_SEARCH_ROWS);
  add(SETMAP_TRANSCEIVER_SEARCH_ROWS);
  add(SETMAP_MANU_SEARCH_ROWS);
  return outcomes;
}

std::string name_of(SETMAP_OUTCOME outcome) {
  if (outcome == SETMAP_OUTCOME::NONE) return "null";
  if (outcome == SETMAP_OUTCOME::PLAIN) return "ASM_ARCH_GROUP";
  for (const LISTED_CLASS& listed : CLASSES) {
    if (listed.outcome == outcome) return listed.name;
  }
  return "unlisted";
}

std::string outcome_of(int type) {
  const asmhost::ARCH_GROUP_DESC arch_group(type, 0);
  return outcome_name(make_model(arch_group).get());
}

class FactoryTest : public HostTest {};

TEST_F(FactoryTest, WindowEdgesAndInterleavedRuns) {
  struct CASE {
    int type;
    const char* outcome;
  };
  const CASE cases[] = {
      {3155, "null"},
      {4478, "null"},
      {-1, "null"},
      {-3000, "null"},
      {0x7FFFFFFF, "null"},
      {3156, "ASM_ARCH_GROUP"},
      {3157, "null"},
      {3920, "ASM_ARCH_GROUP"},
      {4477, "SETMAP_KORVAN_HD_DPIP_TORIN_ENABLE_MANU"},
      {4476, "null"},
      {3196, "SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR"},
      {3925, "null"},
      {3923, "SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR"},
      {4151, "SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR"},
      {4158, "SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR"},
      {4150, "SETMAP_HD_KESPE3_HIP_BITVEC_TO_BITVEC"},
      {4152, "SETMAP_HD_KESPE3_HIP_BITVEC_TO_BITVEC"},
      {4157, "SETMAP_HD_KESPE3_HIP_BITVEC_TO_BITVEC"},
      {4346, "SETMAP_HD_KESPE3_HIP_BITVEC_TO_BITVEC"},
      {4347, "SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR"},
      {3498, "SETMAP_HD_SMRT_COM_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR"},
      {3499, "SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU"},
      {3511, "SETMAP_KORVAN_HD_DPIP_TORIN_ENABLE_MANU"},
      {3512, "SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR"},
      {3684, "SETMAP_HD_G3PCS_TX_CHNL_BITVEC_TO_BITVEC"},
      {3685, "SETMAP_HD_G3PCS_TX_CHNL_CGA_ENUM_TO_ENUM_STR"},
      {3727, "SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC"},
      {3729, "SETMAP_HD_G3PCS_PIPE_INTF_CGA_ENUM_TO_ENUM_STR"},
      {3537, "SETMAP_HD_PCS8G_PIPE_INTERFACE_TOP_BITVEC_TO_BITVEC"},
  };
  for (const CASE& c : cases) EXPECT_EQ(outcome_of(c.type), c.outcome) << "type " << c.type;
}

TEST_F(FactoryTest, EveryTypeGivesTheClassOfItsRow) {
  const std::vector<SETMAP_OUTCOME> outcomes = row_outcomes();
  for (int type = FIRST_TYPE; type <= LAST_TYPE; ++type) {
    EXPECT_EQ(outcome_of(type), name_of(outcomes[type - FIRST_TYPE])) << "type " << type;
  }
}

TEST_F(FactoryTest, EveryClassHasItsNumberOfTypes) {
  std::map<std::string, int> expected = {{"null", 268}, {"ASM_ARCH_GROUP", 32}};
  std::map<SETMAP_SEARCH, std::pair<int, int>> searches;  // classes, types
  for (const LISTED_CLASS& listed : CLASSES) {
    expected[listed.name] = listed.types;
    ++searches[listed.search].first;
    searches[listed.search].second += listed.types;
  }
  std::map<std::string, int> seen;
  for (int type = FIRST_TYPE; type <= LAST_TYPE; ++type) ++seen[outcome_of(type)];
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(searches[SETMAP_SEARCH::CLOCK], std::make_pair(14, 79));
  EXPECT_EQ(searches[SETMAP_SEARCH::TRANSCEIVER], std::make_pair(25, 905));
  EXPECT_EQ(searches[SETMAP_SEARCH::MANU], std::make_pair(8, 38));
}

TEST_F(FactoryTest, EveryClassWithTypeRowsReportsAnotherTypeByItsOwnName) {
  // Open every gate: an index, a family that the SMRT PLD-side and hand-written models accept, and
  // a hard-IP atom of a hard-IP arch group at a current index.
  host.set_family(48);
  host.set_current_atom(3, 406);
  asmhost::ATOM atom("a0", 17);
  const std::vector<SETMAP_OUTCOME> outcomes = row_outcomes();
  for (const LISTED_CLASS& listed : CLASSES) {
    // The gated hand-written models but the multi-setting one have no type rows or another text.
    if (listed.search == SETMAP_SEARCH::MANU &&
        listed.outcome != SETMAP_OUTCOME::SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC) {
      continue;
    }
    SCOPED_TRACE(listed.name);
    int type = FIRST_TYPE;
    while (outcomes[type - FIRST_TYPE] != listed.outcome) ++type;
    asmhost::ARCH_GROUP_DESC arch_group(type, 380);
    arch_group.set_index(&atom, 3);
    setmap_test::MODEL_PTR model = make_model(arch_group);
    ASSERT_EQ(outcome_name(model.get()), listed.name);
    arch_group.set_type(3157);
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&atom, streams); });
    EXPECT_EQ(error.text(), "unknown arch_type for " + std::string(listed.name) + " archgroup");
    EXPECT_EQ(error.file(), setmap_outcome_info(listed.outcome).file);
  }
}

TEST_F(FactoryTest, EveryCallGivesANewObjectAndReadsOnlyTheType) {
  const asmhost::ARCH_GROUP_DESC arch_group(3684, 380);
  asmhost::clear_call_log();
  setmap_test::MODEL_PTR first = make_model(arch_group);
  setmap_test::MODEL_PTR second = make_model(arch_group);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(asmhost::call_log(), (LOG{"get_type", "construct ASM_ARCH_GROUP", "get_type", "construct ASM_ARCH_GROUP"}));
  EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, 2);
}

TEST_F(FactoryTest, FailedAllocationGivesNullWithoutAConstructor) {
  for (int type : {3156, 3691, 3707, 3661, 3684, 3537, 3196, 3932}) {
    SCOPED_TRACE(type);
    const asmhost::ARCH_GROUP_DESC arch_group(type, 0);
    asmhost::clear_call_log();
    asmhost::mem_fail_nth(1);
    EXPECT_EQ(make_model(arch_group), nullptr);
    EXPECT_EQ(asmhost::call_log(), LOG{"get_type"});
    asmhost::mem_fail_reset();
  }
}

TEST_F(FactoryTest, AllocationSitesNameTheirClassAndTheirSearch) {
  const std::map<SETMAP_SEARCH, std::string> files = {
      {SETMAP_SEARCH::CLOCK, "comp/setmap/setmap_korvan_pl_ffpll_supported_arch_groups_search_auto_asm.cpp"},
      {SETMAP_SEARCH::TRANSCEIVER,
       "comp/setmap/setmap_korvan_hd_dpip_smrt12ep_supported_arch_groups_search_auto_asm.cpp"},
      {SETMAP_SEARCH::MANU, "comp/setmap/setmap_korvan_hd_dpip_smrt12ep_ag_search_manu.cpp"},
  };
  // The first type of every outcome but null.
  const std::vector<SETMAP_OUTCOME> outcomes = row_outcomes();
  std::map<SETMAP_OUTCOME, int> first_types;
  for (int type = LAST_TYPE; type >= FIRST_TYPE; --type) first_types[outcomes[type - FIRST_TYPE]] = type;
  first_types.erase(SETMAP_OUTCOME::NONE);
  ASSERT_EQ(first_types.size(), std::size(CLASSES) + 1);
  for (const auto& [outcome, type] : first_types) {
    SCOPED_TRACE(type);
    const asmhost::ARCH_GROUP_DESC arch_group(type, 0);
    setmap_test::MODEL_PTR model = make_model(arch_group);
    std::vector<asmhost::MEM_BLOCK_INFO> objects;
    for (const asmhost::MEM_BLOCK_INFO& block : asmhost::mem_live_blocks(SETMAP_MODULE_NAME)) {
      if (!block.file.empty()) objects.push_back(block);  // containers filled by a constructor pass no file
    }
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].class_name, name_of(outcome));
    EXPECT_EQ(objects[0].file,
              files.at(outcome == SETMAP_OUTCOME::PLAIN ? SETMAP_SEARCH::MANU : setmap_outcome_info(outcome).search));
    EXPECT_GT(objects[0].line, 0);
  }
}

TEST_F(FactoryTest, PlainGroupKeepsTheHostOperations) {
  const asmhost::ARCH_GROUP_DESC arch_group(3287, 0);
  setmap_test::MODEL_PTR plain = make_model(arch_group);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(outcome_name(plain.get()), "ASM_ARCH_GROUP");
  EXPECT_EQ(plain->query_atom(), 0);
  EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, 1) << "allocated under the library's module";
  plain.reset();
  EXPECT_EQ(asmhost::mem_stats(SETMAP_MODULE_NAME).live_allocations, 0);
}

TEST_F(FactoryTest, NullDescriptorIsAnInternalError) {
  const MSG_INTERNAL_ERROR_EXCEPTION error =
      internal_error_of([] { SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(nullptr); });
  EXPECT_EQ(error.text(), "arch_group != NULL");
  EXPECT_EQ(error.file(), "comp/setmap/setmap.cpp");
}

// Reaches the base class's protected helpers, as a model does.
class PROBE : public SETMAP_ARCH_GROUP {
 public:
  using SETMAP_ARCH_GROUP::get_corresponding_pcs_index;
  using SETMAP_ARCH_GROUP::get_pma_channel_number;
  using SETMAP_ARCH_GROUP::SETMAP_ARCH_GROUP;
  using SETMAP_ARCH_GROUP::vector_mux_select;
};

class BaseClassTest : public HostTest {
 protected:
  BaseClassTest() : arch_group(3684, 0), probe(&arch_group) {}

  // A device whose HSSI containers (element kind 819) carry these die sub-block names.
  void containers(const std::map<std::uint32_t, std::string>& names) {
    for (const auto& container : names) {
      host.device_info().element_gids(819).push_back(container.first);
      host.ddb().set_subblock_name(container.first, container.second);
    }
  }
  // Element gid lies in channel `channel` of container `container`.
  void element(std::uint32_t gid, std::uint32_t container, unsigned long channel) {
    host.chip_model().set_container(gid, 819, container);
    host.tq_model().set_channel_index(gid, channel);
  }

  asmhost::ARCH_GROUP_DESC arch_group;
  PROBE probe;
};

TEST_F(BaseClassTest, PcsIndexFromContainerNameAndChannel) {
  containers(
      {{500, "HSSI_PMA_L2"}, {501, "HSSI_PMA_R2"}, {502, "HSSI_PMA_L0"}, {503, "hssi_pma_l3"}, {504, "HSSI_PMA_R0"}});
  element(10, 500, 1);
  element(11, 501, 1);
  element(12, 502, 2);
  element(13, 504, 2);
  // Two "PMA_L" containers (the lower-case name does not count): six channels before the "PMA_R" ones.
  EXPECT_EQ(probe.get_pma_channel_number(), 6u);
  EXPECT_EQ(probe.get_corresponding_pcs_index(10), 7u);
  EXPECT_EQ(probe.get_corresponding_pcs_index(11), 13u);
  EXPECT_EQ(probe.get_corresponding_pcs_index(12), 2u);
  EXPECT_EQ(probe.get_corresponding_pcs_index(13), 8u);
}

TEST_F(BaseClassTest, PcsIndexReportsItsDebugMessage) {
  containers({{500, "PMA_R1"}});
  element(10, 500, 2);
  asmhost::msg_clear_debug_messages();
  EXPECT_EQ(probe.get_corresponding_pcs_index(10), 5u) << "no PMA_L containers: no channels before PMA_R";
  const std::vector<asmhost::MSG_DEBUG_RECORD> messages = asmhost::msg_debug_messages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].module, "SETMAP");
  EXPECT_EQ(messages[0].level, 2);
  EXPECT_EQ(messages[0].text,
            "Processing corresponding PCS Index -> GID:10, corresponding pcs_index: 5, pma_index: 1, "
            "pma_channel_index: 2");
}

TEST_F(BaseClassTest, PcsIndexFailures) {
  containers({{500, "PMA_R1"}});
  element(10, 500, 2);

  asmhost::clear_call_log();
  MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { probe.get_corresponding_pcs_index(0xFFFFFFFFu); });
  EXPECT_EQ(error.text(), "gid != DEV_ILLEGAL_GLOBAL_ID");
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), "comp/setmap/setmap.cpp");
  EXPECT_TRUE(asmhost::call_log().empty()) << "reported before any host query";

  error = internal_error_of([&] { probe.get_corresponding_pcs_index(30); });
  EXPECT_EQ(error.text(), "container_gid != DEV_ILLEGAL_GLOBAL_ID");

  host.ddb().set_has_die_info(false);
  error = internal_error_of([&] { probe.get_corresponding_pcs_index(10); });
  EXPECT_EQ(error.text(), "dygr_die_info != NULL");
  error = internal_error_of([&] { probe.get_pma_channel_number(); });
  EXPECT_EQ(error.text(), "dygr_die_info != NULL");
}

// A name without a trailing number, or a sum beyond the largest index, is an internal error after the
// host's answers and before the debug message: never an index that has wrapped.
TEST_F(BaseClassTest, PcsIndexThatCannotBeAnIndexIsAnInternalError) {
  const unsigned long max = static_cast<unsigned long>(std::numeric_limits<long>::max());
  const struct {
    const char* name;
    unsigned long channel;
    const char* error;  // null: the index
    unsigned long index;
  } cases[] = {
      {"PMA_L", 1, "pma_index >= 0", 0},
      {"HSSI_PMA_R", 1, "pma_index >= 0", 0},
      {"PMA_L0", max, nullptr, max},
      {"PMA_L1", max - 3, nullptr, max},
      {"PMA_L1", max - 2, "pcs_index <= LONG_MAX", 0},
      {"PMA_L0", max + 1, "pcs_index <= LONG_MAX", 0},
      {"PMA_L0", ~0ul, "pcs_index <= LONG_MAX", 0},
      // Three "PMA_L" channels come before a "PMA_R" container.
      {"PMA_R0", max - 3, nullptr, max},
      {"PMA_R0", max - 2, "pcs_index <= LONG_MAX", 0},
      {"PMA_R1", max - 6, nullptr, max},
      {"PMA_R1", max - 5, "pcs_index <= LONG_MAX", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " channel " + std::to_string(c.channel));
    host.device_info().element_gids(819).clear();
    containers({{500, c.name}, {501, "PMA_L7"}});
    element(10, 500, c.channel);
    asmhost::msg_clear_debug_messages();
    if (c.error == nullptr) {
      EXPECT_EQ(probe.get_corresponding_pcs_index(10), c.index);
      EXPECT_EQ(asmhost::msg_debug_messages().size(), 1u);
      continue;
    }
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { probe.get_corresponding_pcs_index(10); });
    EXPECT_EQ(error.text(), c.error);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), "comp/setmap/setmap.cpp");
    EXPECT_TRUE(asmhost::msg_debug_messages().empty());
  }
}

TEST_F(BaseClassTest, PcsIndexQueriesTheHostInOrder) {
  containers({{500, "PMA_R1"}, {501, "PMA_L0"}});
  element(10, 500, 2);
  asmhost::clear_call_log();
  EXPECT_EQ(probe.get_corresponding_pcs_index(10), 8u);
  EXPECT_EQ(asmhost::call_log(),
            (LOG{"get_container_gid 10 819", "get_hssi_channel_index 10", "get_die_info", "get_subblock_info 500",
                 // the "PMA_L" channels before a "PMA_R" container
                 "get_element_by_enum 819", "get_die_info", "get_element_count 819", "get_element_gid 819 0",
                 "get_subblock_info 500", "get_element_gid 819 1", "get_subblock_info 501"}));
}

TEST_F(BaseClassTest, PmaChannelNumberNeedsTheContainerKindFirst) {
  host.ddb().set_has_die_info(false);
  asmhost::clear_call_log();
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { probe.get_pma_channel_number(); });
  EXPECT_EQ(error.text(), "elem_desc != NULL");
  EXPECT_EQ(asmhost::call_log(), LOG{"get_element_by_enum 819"});
}

TEST_F(BaseClassTest, PmaChannelNumberNeedsTheContainerKind) {
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { probe.get_pma_channel_number(); });
  EXPECT_EQ(error.text(), "elem_desc != NULL");
}

TEST_F(BaseClassTest, VectorMuxSelectWritesEveryBitFromBitZero) {
  ZEL_BOOL_VECTOR bits;
  probe.vector_mux_select(3, bits, streams);
  EXPECT_TRUE(streams.writes().empty());
  bits =
      "1"
      "00000000000000000000000000000010";
  probe.vector_mux_select(3, bits, streams);
  EXPECT_EQ(setmap_test::writes_of(streams).front(), "bit 3 0 0");
  EXPECT_EQ(setmap_test::bits_written(streams), bits.to_string().c_str());
  EXPECT_EQ(bits.size(), 33u) << "the vector is not changed";
}

}  // namespace
