// The hand-written enable, PCS10G, QIRN and PPM selection models, through the factory.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "astr_strings.h"
#include "cdb_atom.h"
#include "mem_memory.h"
#include "msg_message.h"
#include "setmap_test_support.h"

namespace {

using setmap_test::bits_written;
using setmap_test::HostTest;
using setmap_test::internal_error_of;
using setmap_test::make_model;
using setmap_test::MODEL_PTR;
using setmap_test::outcome_name;
using setmap_test::writes_of;
using LOG = std::vector<std::string>;

constexpr char MODEL_FILE[] = "comp/setmap/setmap_korvan_hd_dpip_manu_to_bitvec.cpp";

constexpr int HIP_PORT = 5907;
constexpr std::uint32_t PLL_GID = 17;
// Differs from both related indexes the fixture can give, 7 through the gid and 1 through the
// cache, so the index in a logged write tells which of the two writes made it.
constexpr long OWN_INDEX = 4;

// Types of the four models that write at a channel PLL's PCS block.
constexpr int CFGUSR = 3526;
constexpr int CFG = 3525;
constexpr int TORIN = 3511;
// Behaves like TORIN in the cases below; both types share one error text and one pair of settings.
constexpr int TORIN_HIGH = 4477;
// The lowest type used for the MDIO control; the tests also use 3484 (MDIO + 2) and 3486.
constexpr int MDIO = 3482;

// The debug messages of the library, in order.
LOG debug_texts() {
  LOG texts;
  for (const asmhost::MSG_DEBUG_RECORD& record : asmhost::msg_debug_messages()) {
    // EXPECT rather than ASSERT: this function returns a value, and the texts are still collected
    // when a module or level differs.
    EXPECT_EQ(record.module, "SETMAP");
    EXPECT_EQ(record.level, 2);
    texts.push_back(record.text);
  }
  return texts;
}

bool log_has_prefix(const std::string& prefix) {
  const LOG& log = asmhost::call_log();
  // rfind with position 0 can match only at the start of the line, so this is a starts-with test.
  return std::any_of(log.begin(), log.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// The call log from the read of cga_id on: the holder of that read ends right after the write that follows it.
void expect_holder_ends_after_write(int cga_id, const std::string& write) {
  const LOG& log = asmhost::call_log();
  const auto read = std::find_if(log.begin(), log.end(), [&](const std::string& line) {
    // The spaces around the id keep 4898 from matching inside a longer number.
    return line.rfind("get_enum_data", 0) == 0 && line.find(" " + std::to_string(cga_id) + " ") != std::string::npos;
  });
  // Leaves the function when the read is not in the log; otherwise the iterator arithmetic below
  // would start from end().
  ASSERT_NE(read, log.end());
  // Compares the two lines that follow the read. Another call between the write and the destruct
  // line, or the two in reverse order, fails the test.
  EXPECT_EQ(LOG(read + 1, std::min(read + 3, log.end())), (LOG{write, "destruct ZEL_ENUM_BASE"}));
}

// The line number is only checked to be positive, so edits that shift lines in the model's source
// do not break the tests.
void expect_internal_error(const MSG_INTERNAL_ERROR_EXCEPTION& error, const std::string& text) {
  EXPECT_EQ(error.text(), text);
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), MODEL_FILE);
  EXPECT_GT(error.line(), 0);
}

// One model of the factory at a time, and the atom it gets.
class ManuModelTest : public HostTest {
 protected:
  // The writes of one atom through the factory's model of type; the host's current atom is
  // (asm_index, atom_block_type) and the atom resolves to index.
  LOG run(asmhost::ATOM& atom, int type, int block_type, long asm_index, int atom_block_type, long index = -1) {
    // Declared before the model and so destroyed after it. The model still reads the descriptor
    // while it processes an atom, as the test that changes the type after construction shows.
    asmhost::ARCH_GROUP_DESC descriptor(type, block_type);
    // With the default of -1 no index is set for the atom, which is how the tests ask for a run
    // without a resolved index.
    if (index != -1) descriptor.set_index(&atom, index);
    // A new model for each run, because family and device are looked at during construction. A
    // test must therefore set them on the host before it calls run.
    const MODEL_PTR model = make_model(descriptor);
    if (model == nullptr) {
      // ASSERT macros cannot be used in a function that returns a value, so the failure is
      // recorded and an empty log returned.
      ADD_FAILURE() << "type " << type << " gives no model";
      return {};
    }
    // Comes after make_model, so the call log of a run holds the calls of process_atom and not
    // those of the constructor. Tests about construction clear the log and build the model
    // themselves.
    prepare(asm_index, atom_block_type);
    model->process_atom(&atom, streams);
    return writes_of(streams);
  }

  // The internal error of such a run.
  MSG_INTERNAL_ERROR_EXCEPTION error_of(asmhost::ATOM& atom, int type, int block_type, long asm_index,
                                        int atom_block_type, long index = -1) {
    // What was written before the throw stays in streams, so callers can check afterwards how far
    // the model got.
    return internal_error_of([&] { run(atom, type, block_type, asm_index, atom_block_type, index); });
  }

  void prepare(long asm_index, int atom_block_type) {
    streams.clear();
    asmhost::clear_call_log();
    asmhost::msg_clear_debug_messages();
    host.set_current_atom(asm_index, atom_block_type);
  }
};

// ---------------------------------------------------------------------------------------------
// The enable models and the forced MDIO-disable control.

// The PCS index of the channel PLL from its gid: channel 1 in container "PMA_L2" gives 1 + 3 * 2.
constexpr long PLL_GID_INDEX = 7;
// Logged by the lookup through the gid, ahead of the model's own "Set (...)" message.
const std::string PLL_GID_DEBUG =
    "Processing corresponding PCS Index -> GID:17, corresponding pcs_index: 7, pma_index: 2, pma_channel_index: 1";
// The index cache lists the channel PLL second.
constexpr long CACHE_INDEX = 1;
// One message for each cache entry looked at, up to and including the match: entry 0 holds gid 30
// and is passed by, entry 1 holds 17 and gives the index.
const LOG CACHE_DEBUG = {"CDR_PLL_GID = 30  --> index = 0", "CDR_PLL_GID = 17  --> index = 1"};

// Fixture with one channel PLL that a hard IP drives, and with data for both ways of finding the
// related PCS index. Changing the family alone moves the related write between index 7 (families 8
// and 17) and index 1 (family 48).
class EnableTest : public ManuModelTest {
 protected:
  EnableTest() {
    // Each enumeration gets its own word, so the text of a write shows which setting's enumeration
    // was used as well as its value.
    name_values("CDB_HD_SMRT_COM_PCS_PLD_IF_HRDRSTCTRL_EN_CFGUSR_ENUM", "usr");
    name_values("CDB_HD_SMRT_COM_PCS_PLD_IF_HRDRSTCTRL_EN_CFG_ENUM", "cfg");
    name_values("CDB_HD_SMRT_COM_PCS_PLD_IF_HIP_ENABLE_ENUM", "hip");
    name_values("CDB_HD_SMRT_COM_PCS_PLD_IF_TORIN_ENABLE_ENUM", "torin");

    // Of the four flags, the first marks a channel PLL, the second an ATT atom, and the third and
    // fourth the two kinds of hard IP that count as drivers.
    hip.set_flags(false, false, true, false);
    pll = channel_pll("pll0");
    pll->add_input(HIP_PORT, 0, &hip);

    // The gid lookup goes from PLL_GID to container 900 and takes the 2 at the end of its name as
    // the PMA index. With channel index 1 that gives 1 + 3 * 2 = 7.
    host.chip_model().set_container(PLL_GID, 819, 900);
    host.tq_model().set_channel_index(PLL_GID, 1);
    host.ddb().set_subblock_name(900, "PMA_L2");
    set_cache({30, PLL_GID});
  }

  static void name_values(const char* enumeration, const std::string& word) {
    // Value 0 reads as "<word>_dis" and value 1 as "<word>_en".
    asmhost::astr_set_user_string(enumeration, 0, word + "_dis");
    asmhost::astr_set_user_string(enumeration, 1, word + "_en");
  }

  // A channel PLL atom at PLL_GID whose own settings read as 0 ("*_dis"), but TORIN_ENABLE as 1.
  std::unique_ptr<asmhost::ATOM> channel_pll(const char* name) {
    auto atom = std::make_unique<asmhost::ATOM>(name, PLL_GID);
    atom->set_flags(true, false, false, false);
    // 4898 is the setting of the CFGUSR enable, 4911 of the CFG enable, 4897 of the hard-IP enable
    // and 11837 of the TORIN enable. Setting 590, which the MDIO control reads, is left unset;
    // tests that need it set it themselves.
    atom->set_enum(4898, 0);
    atom->set_enum(4911, 0);
    atom->set_enum(4897, 0);
    // The related TORIN write has value 0, so an own value of 1 keeps the two writes apart:
    // "torin_en" at index 4, "torin_dis" at index 1.
    atom->set_enum(11837, 1);
    return atom;
  }

  // The models look under exactly these two keys: another first key ends in "index_cache != NULL",
  // another second key in "ddata != NULL".
  void set_cache(const std::vector<std::uint32_t>& gids) { host.dirt().set_ddata(23, 230, gids); }

  // Declared before pll, whose input points at it, so it is destroyed after pll.
  asmhost::ATOM hip{"hip0", 5};
  std::unique_ptr<asmhost::ATOM> pll;
};

TEST_F(EnableTest, FamilyChoosesHowTheRelatedPcsIndexIsFound) {
  // Expected writes are in order: the own one at index 4 with the atom's setting, then the related
  // one with the fixed value of the model.
  const struct {
    int type;
    int family;
    LOG writes;
    LOG debug;
  } cases[] = {
      {CFGUSR,
       8,
       {"string 4 usr_dis", "string 7 usr_en"},
       {PLL_GID_DEBUG, "Set (HRDRSTCTRL_EN_CFGUSR) based on Channel PLL ATOM GID (17) -> 7"}},
      {CFGUSR,
       17,
       {"string 4 usr_dis", "string 7 usr_en"},
       {PLL_GID_DEBUG, "Set (HRDRSTCTRL_EN_CFGUSR) based on Channel PLL ATOM GID (17) -> 7"}},
      {CFGUSR, 48, {"string 4 usr_dis", "string 1 usr_en"}, CACHE_DEBUG},
      // Under the gid families the configuration enable has no related-PCS write.
      {CFG, 8, {"string 4 cfg_dis"}, {}},
      {CFG, 17, {"string 4 cfg_dis"}, {}},
      {CFG, 48, {"string 4 cfg_dis", "string 1 cfg_en"}, CACHE_DEBUG},
      // The hard-IP enable under the gid families, the TORIN enable (related value 0) under 48.
      {TORIN,
       8,
       {"string 4 hip_dis", "string 7 hip_en"},
       {PLL_GID_DEBUG, "Set (HIP_ENABLE) based on corresponding Channel PLL ATOM GID (17) -> 7"}},
      {TORIN_HIGH,
       17,
       {"string 4 hip_dis", "string 7 hip_en"},
       {PLL_GID_DEBUG, "Set (HIP_ENABLE) based on corresponding Channel PLL ATOM GID (17) -> 7"}},
      {TORIN, 48, {"string 4 torin_en", "string 1 torin_dis"}, CACHE_DEBUG},
      {TORIN_HIGH, 48, {"string 4 torin_en", "string 1 torin_dis"}, CACHE_DEBUG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " family " + std::to_string(c.family));
    host.set_family(c.family);
    EXPECT_EQ(run(*pll, c.type, 389, OWN_INDEX, 389), c.writes);
    // Has to follow the run, which clears the messages of the case before.
    EXPECT_EQ(debug_texts(), c.debug);
  }
}

TEST_F(EnableTest, ConfigurationEnableUnderGidFamilyNeverLooksForTheRelatedIndex) {
  host.set_family(8);
  // The index of -1 rules out the own write, and this type has no related write under family 8, so
  // nothing is left to write. The log checks then show that neither lookup was even started.
  EXPECT_EQ(run(*pll, CFG, 460, -1, 460), LOG{});
  EXPECT_FALSE(log_has_prefix("get_container_gid"));
  EXPECT_FALSE(log_has_prefix("get_index_cache"));
}

// It still asks whether the hard IP drives the channel PLL before it passes the related write by.
TEST_F(EnableTest, ConfigurationEnableUnderGidFamilyStillAsksForTheHardIpDriver) {
  for (const int family : {8, 17}) {
    SCOPED_TRACE(family);
    host.set_family(family);
    const std::unique_ptr<asmhost::ATOM> atom = channel_pll("p");
    // A term without a source makes the question about the driver fail, so the error proves that
    // the question was asked although no related write would follow.
    atom->add_sourceless_input(HIP_PORT, 0);
    expect_internal_error(error_of(*atom, CFG, 389, OWN_INDEX, 389), "oterm != NULL");
    EXPECT_EQ(writes_of(streams), LOG{"string 4 cfg_dis"});
  }
}

TEST_F(EnableTest, OwnWriteIsMadeBeforeItsHolderEnds) {
  // Needed for the "destruct ZEL_ENUM_BASE" line the helper looks for.
  asmhost::set_holder_log_enabled(true);
  // One family for each way of finding the related index; the own write is the same under both.
  for (const int family : {8, 48}) {
    SCOPED_TRACE(family);
    host.set_family(family);
    run(*pll, CFGUSR, 389, OWN_INDEX, 389);
    expect_holder_ends_after_write(4898, "mux_select_cga_enum 4 usr_dis");
  }
}

TEST_F(EnableTest, UnknownFamilyStopsTheConstruction) {
  const struct {
    int type;
    const char* text;
  } cases[] = {
      {CFGUSR, "unknown family for HSSI HRDRSTCTRL_EN_CFGUSR_MANU"},
      {CFG, "unknown family for HSSI HRDRSTCTRL_EN_CFG_MANU"},
      {TORIN, "unknown family for HSSI TORIN/HIP Enable"},
      {TORIN_HIGH, "unknown family for HSSI TORIN/HIP Enable"},
      {MDIO, "unknown family for HSSI FORCE_MDIO_DIS_CSR_CTRL_MANU"},
      {3486, "unknown family for HSSI FORCE_MDIO_DIS_CSR_CTRL_MANU"},
  };
  // None of these is 8, 17 or 48, the families the enable models know.
  for (const int family : {30, 9, 0}) {
    host.set_family(family);
    for (const auto& c : cases) {
      SCOPED_TRACE("type " + std::to_string(c.type) + " family " + std::to_string(family));
      const asmhost::ARCH_GROUP_DESC descriptor(c.type, 389);
      // Only the construction runs here: the family is rejected before the model is given an atom.
      expect_internal_error(internal_error_of([&] { make_model(descriptor); }), c.text);
    }
  }
}

// The own write needs a current index other than -1 and a current block type equal to the
// descriptor's. The related write needs only a descriptor block type of 389 or 460. So index 4
// with types 389 and 460 gives just the related write at 7, while type 382 on both sides gives
// nothing.
TEST_F(EnableTest, OwnAndRelatedWritesAreDecidedApart) {
  const struct {
    long asm_index;
    int block_type;
    int atom_block_type;
    LOG writes;
  } cases[] = {
      {4, 389, 389, {"string 4 usr_dis", "string 7 usr_en"}},
      {4, 460, 460, {"string 4 usr_dis", "string 7 usr_en"}},
      {-1, 389, 389, {"string 7 usr_en"}},
      {-1, 460, 460, {"string 7 usr_en"}},
      {4, 389, 460, {"string 7 usr_en"}},
      {4, 460, 389, {"string 7 usr_en"}},
      {4, 382, 382, {}},
      {4, 0, 389, {}},
  };
  host.set_family(8);
  for (const auto& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.asm_index) + " block types " + std::to_string(c.block_type) + "/" +
                 std::to_string(c.atom_block_type));
    EXPECT_EQ(run(*pll, CFGUSR, c.block_type, c.asm_index, c.atom_block_type), c.writes);
  }
}

TEST_F(EnableTest, OnlyAHardIpDriverAtPort5907IndexZeroCounts) {
  // No flag set: an atom that is connected at the right port but is no hard IP.
  asmhost::ATOM neither("neither", 6);
  asmhost::ATOM kind_two("kind_two", 7);
  kind_two.set_flags(false, false, false, true);
  const struct {
    const char* what;
    // Changes the wiring of an atom that channel_pll has just made, so no input of one case
    // carries over to the next.
    std::function<void(asmhost::ATOM&)> wire;
    bool driven;
  } cases[] = {
      {"driver of kind one", [&](asmhost::ATOM& a) { a.add_input(HIP_PORT, 0, &hip); }, true},
      {"driver of kind two", [&](asmhost::ATOM& a) { a.add_input(HIP_PORT, 0, &kind_two); }, true},
      {"driver of neither kind", [&](asmhost::ATOM& a) { a.add_input(HIP_PORT, 0, &neither); }, false},
      {"no input term", [](asmhost::ATOM&) {}, false},
      {"driver at index 1 only", [&](asmhost::ATOM& a) { a.add_input(HIP_PORT, 1, &hip); }, false},
      {"driver at another port", [&](asmhost::ATOM& a) { a.add_input(HIP_PORT + 1, 0, &hip); }, false},
      {"unconnected", [](asmhost::ATOM& a) { a.add_unconnected_input(HIP_PORT, 0); }, false},
      {"tied off", [](asmhost::ATOM& a) { a.add_vcc_or_gnd_input(HIP_PORT, 0); }, false},
      {"not a channel PLL",
       [&](asmhost::ATOM& a) {
         // Clears the channel PLL flag that channel_pll set. The hard IP is still wired, so the
         // missing related write is due to the flag alone.
         a.set_flags(false, false, false, false);
         a.add_input(HIP_PORT, 0, &hip);
       },
       false},
  };
  host.set_family(48);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<asmhost::ATOM> atom = channel_pll("p");
    c.wire(*atom);
    // The own write does not depend on the driver, so it is expected in each case; a counted
    // driver adds the related write at cache index 1.
    LOG expected = {"string 4 usr_dis"};
    if (c.driven) expected.push_back("string 1 usr_en");
    EXPECT_EQ(run(*atom, CFGUSR, 389, OWN_INDEX, 389), expected);
  }
}

// A port that is unconnected or tied off merely counts as not driven. A term that is connected but
// leads to no source or no node is an error instead.
TEST_F(EnableTest, ConnectedTermWithoutDriverStopsAfterTheOwnWrite) {
  const struct {
    const char* what;
    // A pointer to member function, so that both ways of wiring a broken input go through the same
    // loop body.
    void (asmhost::ATOM::*wire)(DB_INPUT_PORT_TYPE, unsigned short);
    const char* text;
  } cases[] = {
      {"no source term", &asmhost::ATOM::add_sourceless_input, "oterm != NULL"},
      {"source term without a node", &asmhost::ATOM::add_nodeless_input, "drv_atom != NULL"},
  };
  host.set_family(8);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<asmhost::ATOM> atom = channel_pll("p");
    ((*atom).*c.wire)(HIP_PORT, 0);
    expect_internal_error(error_of(*atom, TORIN, 389, OWN_INDEX, 389), c.text);
    // Under family 8 this type writes the hard-IP enable, so the own write has the text of setting
    // 4897.
    EXPECT_EQ(writes_of(streams), LOG{"string 4 hip_dis"});
    // Asked before the descriptor's block type is looked at.
    expect_internal_error(error_of(*atom, TORIN, 382, OWN_INDEX, 382), c.text);
    // Block type 382 allows neither write, yet the error is the same; only the own write of the
    // run before is gone.
    EXPECT_EQ(writes_of(streams), LOG{});
  }
}

TEST_F(EnableTest, FailedOwnReadStopsBeforeTheRelatedWrite) {
  const struct {
    int type;
    int family;
    int cga_id;  // the setting the atom lacks
  } cases[] = {{CFGUSR, 8, 4898}, {CFG, 48, 4911}, {TORIN, 17, 4897}, {TORIN_HIGH, 48, 11837}};
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " family " + std::to_string(c.family));
    host.set_family(c.family);
    asmhost::ATOM atom("p", PLL_GID);
    atom.set_flags(true, false, false, false);
    // With the hard IP wired a related write would be due, so its absence below comes from the
    // failed read.
    atom.add_input(HIP_PORT, 0, &hip);
    // The other three settings are readable, so a model that read the wrong one would meet no
    // error and fail the test.
    for (const int cga_id : {4898, 4911, 4897, 11837}) {
      if (cga_id != c.cga_id) atom.set_enum(cga_id, 1);
    }
    expect_internal_error(error_of(atom, c.type, 460, OWN_INDEX, 460),
                          "Failed to get enum data from COM_PCS_PLD_IF atom.");
    EXPECT_EQ(writes_of(streams), LOG{});
    // No message either: the search for the related index had not begun.
    EXPECT_EQ(debug_texts(), LOG{});
  }
}

TEST_F(EnableTest, IndexCacheSearchStopsAtTheFirstMatch) {
  // An entry with this gid is an error only if the search reaches it. {17, ILLEGAL} matches at
  // index 0 and stops; {30, ILLEGAL, 17} fails at index 1, without a message for that entry and
  // without getting to the 17.
  const std::uint32_t ILLEGAL = 0xFFFFFFFFu;
  const struct {
    std::vector<std::uint32_t> gids;
    LOG writes;
    const char* error;  // null: no error
    LOG debug;
  } cases[] = {
      {{30, PLL_GID, PLL_GID, 31}, {"string 1 usr_en"}, nullptr, CACHE_DEBUG},
      {{PLL_GID, ILLEGAL}, {"string 0 usr_en"}, nullptr, {"CDR_PLL_GID = 17  --> index = 0"}},
      {{30, 31},
       {},
       "Cannot find COM_PLD_PCS block index from CDR_PLL atom",
       {"CDR_PLL_GID = 30  --> index = 0", "CDR_PLL_GID = 31  --> index = 1"}},
      {{}, {}, "Cannot find COM_PLD_PCS block index from CDR_PLL atom", {}},
      {{30, ILLEGAL, PLL_GID}, {}, "gid != DEV_ILLEGAL_GLOBAL_ID", {"CDR_PLL_GID = 30  --> index = 0"}},
  };
  host.set_family(48);
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.gids));
    set_cache(c.gids);
    if (c.error == nullptr) {
      // The current index of -1 removes the own write, so a result such as "string 1 usr_en" is
      // the related write alone.
      EXPECT_EQ(run(*pll, CFGUSR, 389, -1, 389), c.writes);
    } else {
      expect_internal_error(error_of(*pll, CFGUSR, 389, -1, 389), c.error);
      EXPECT_EQ(writes_of(streams), c.writes);
    }
    EXPECT_EQ(debug_texts(), c.debug);
  }
}

TEST_F(EnableTest, IndexCacheServicesThatAreMissing) {
  host.set_family(48);
  // The MDIO control reads this setting before it searches; if it were unset, the run would end in
  // a different error.
  pll->set_bool(590, true);
  // Drops the cache the fixture stored. The next line stores one under first key 24, where the
  // models do not look.
  host.dirt() = asmhost::DIRT();
  host.dirt().set_ddata(24, 230, {PLL_GID});
  expect_internal_error(error_of(*pll, CFGUSR, 389, -1, 389), "index_cache != NULL");
  // Now the first key is right and the second is not, so the failure moves one step on, from the
  // cache to its data.
  host.dirt().set_ddata(23, 231, {PLL_GID});
  expect_internal_error(error_of(*pll, MDIO, 382, -1, 382), "ddata != NULL");
  // Comes last because it takes away the object that the steps above store into.
  host.remove_dirt();
  expect_internal_error(error_of(*pll, TORIN, 460, -1, 460), "dirt != NULL");
  EXPECT_EQ(writes_of(streams), LOG{});
  EXPECT_EQ(debug_texts(), LOG{});
}

// The control writes the number 1, not an enumeration text, and has no own write: OWN_INDEX is
// passed in but appears in no expected result. Under family 48 block type 389 stops the write;
// under family 8 block type 0 does not.
TEST_F(EnableTest, ForceMdioWritesOneAtTheRelatedIndexOnly) {
  const std::string MDIO_DEBUG = "Set (Force_MDIO) based on corresponding Channel PLL ATOM GID (17) -> 7";
  const struct {
    int family;
    int block_type;
    bool channel_pll;
    bool force;
    LOG writes;
    LOG debug;
  } cases[] = {
      {8, 0, true, true, {"value 7 1"}, {PLL_GID_DEBUG, MDIO_DEBUG}},
      {17, 382, true, true, {"value 7 1"}, {PLL_GID_DEBUG, MDIO_DEBUG}},
      {48, 382, true, true, {"value 1 1"}, CACHE_DEBUG},
      {48, 389, true, true, {}, {}},
      {8, 382, true, false, {}, {}},
      {48, 382, false, true, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("family " + std::to_string(c.family) + " block type " + std::to_string(c.block_type));
    host.set_family(c.family);
    // No input at port 5907: the MDIO control does not ask for the hard IP.
    asmhost::ATOM atom("mdio_pll", PLL_GID);
    atom.set_flags(c.channel_pll, false, false, false);
    atom.set_bool(590, c.force);
    // A type between the two ends 3482 and 3486.
    EXPECT_EQ(run(atom, MDIO + 2, c.block_type, OWN_INDEX, c.block_type), c.writes);
    EXPECT_EQ(debug_texts(), c.debug);
    // In the case of family 48 with block type 389 the setting is read although no write follows,
    // so the read does not wait for the block type.
    EXPECT_EQ(log_has_prefix("get_bool_data"), c.channel_pll) << "setting 590 read only for a channel PLL atom";
  }

  asmhost::ATOM unset("unset", PLL_GID);
  unset.set_flags(true, false, false, false);
  // A missing setting is an error; it is not taken as false.
  expect_internal_error(error_of(unset, MDIO, 382, OWN_INDEX, 382), "Failed to get bool data from atom");
  EXPECT_EQ(writes_of(streams), LOG{});
}

// A container name without a trailing number gives no PCS index: the run stops after the own write,
// before any write at the related index.
TEST_F(EnableTest, ContainerNameWithoutNumberStopsBeforeTheRelatedWrite) {
  host.ddb().set_subblock_name(900, "PMA_L");
  // Without a true value here the MDIO control would not get as far as the container name.
  pll->set_bool(590, true);
  const struct {
    int type;
    int family;
    LOG writes;
  } cases[] = {
      {CFGUSR, 8, {"string 4 usr_dis"}},
      {TORIN_HIGH, 17, {"string 4 hip_dis"}},
      {MDIO, 8, {}},
      {MDIO, 17, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " family " + std::to_string(c.family));
    host.set_family(c.family);
    const MSG_INTERNAL_ERROR_EXCEPTION error = error_of(*pll, c.type, 389, OWN_INDEX, 389);
    // Checked by hand because this error is raised in setmap.cpp, while expect_internal_error
    // insists on the model's own file.
    EXPECT_EQ(error.text(), "pma_index >= 0");
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), "comp/setmap/setmap.cpp");
    EXPECT_EQ(writes_of(streams), c.writes);
    // The message of the gid lookup is logged only once an index has been worked out.
    EXPECT_EQ(debug_texts(), LOG{});
  }
}

// ---------------------------------------------------------------------------------------------
// SETMAP_KORVAN_HD_DPIP_PCS10G_MANU and SETMAP_KORVAN_HD_DPIP_QIRN_ENABLE_MANU.

class GatedTest : public ManuModelTest {
 protected:
  // The four vectors have widths 1 to 4 with a single one at the top, so the number of writes
  // alone tells which setting a type read. The last character is bit 0: "10" is written as bit 0 =
  // 0, bit 1 = 1.
  GatedTest() {
    atom.set_bits(3706, "1");
    atom.set_bits(3707, "10");
    atom.set_bits(3708, "100");
    atom.set_bits(3709, "1000");
    atom.set_enum(11792, 2);
    // No user string is set for this enumeration, so its write shows the plain form
    // "CDB_HD_PCS10G_TEST_BUS_MODE_ENUM=1".
    atom.set_enum(8632, 1);
    asmhost::astr_set_user_string("CDB_HD_PCS10G_SKIP_CTRL_ENUM", 2, "skip_ctrl_2");
  }

  asmhost::ATOM atom{"pcs10g0", 40};
};

// Descriptor type 398 goes with current block types 399 and 400, and 430 with 431 and 432. Crossed
// pairs such as 398 with 431, equal pairs such as 398 with 398, and a current index of -1 leave
// the gate closed.
TEST_F(GatedTest, Pcs10gActsOnlyForMatchingBlockTypes) {
  const struct {
    int block_type;
    int atom_block_type;
    long asm_index;
    bool acts;
  } cases[] = {
      {398, 399, 5, true},  {398, 400, 5, true},   {430, 431, 5, true},   {430, 432, 5, true},  {398, 431, 5, false},
      {398, 432, 5, false}, {430, 399, 5, false},  {430, 400, 5, false},  {398, 398, 5, false}, {399, 399, 5, false},
      {0, 400, 5, false},   {398, 400, -1, false}, {430, 432, -1, false}, {398, 401, 5, false}, {431, 431, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("block types " + std::to_string(c.block_type) + "/" + std::to_string(c.atom_block_type) + " index " +
                 std::to_string(c.asm_index));
    // The atom also resolves to 9, so a write at the wrong index would show as "bit 9".
    const LOG writes = run(atom, 3732, c.block_type, c.asm_index, c.atom_block_type, 9);
    EXPECT_EQ(writes, c.acts ? LOG{"bit 5 0 1"} : LOG{});
    // Behind a closed gate the setting is not read at all.
    EXPECT_EQ(log_has_prefix("get_bitvec_data"), c.acts);
    EXPECT_FALSE(log_has_prefix("resolve_index")) << "the current-atom index, never the resolved one";
  }
}

TEST_F(GatedTest, Pcs10gTypesReadTheirOwnSetting) {
  const struct {
    int type;
    LOG writes;
  } cases[] = {
      {3732, {"bit 5 0 1"}},
      {3733, {"bit 5 0 0", "bit 5 1 1"}},
      {3734, {"bit 5 0 0", "bit 5 1 0", "bit 5 2 1"}},
      {3735, {"bit 5 0 0", "bit 5 1 0", "bit 5 2 0", "bit 5 3 1"}},
      {3736, {"string 5 skip_ctrl_2"}},
      {3737, {"string 5 CDB_HD_PCS10G_TEST_BUS_MODE_ENUM=1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(run(atom, c.type, 430, 5, 431), c.writes);
  }
}

TEST_F(GatedTest, Pcs10gWritesTheVectorWithTheWidthRead) {
  // 37 characters, more than 32 bits. The ones stand at bits 0, 28, 29, 31 and 36, so a value cut
  // to 32 bits would lose the top one and a value widened from bit 31 would fill the zeros at 32
  // to 35.
  const std::string wide = "1" + std::string(4, '0') + "1011" + std::string(27, '0') + "1";
  ASSERT_EQ(wide.size(), 37u);
  // The empty vector is a valid read that leads to no writes.
  for (const std::string& bits : {std::string(), std::string("10110"), wide}) {
    SCOPED_TRACE(bits.size());
    atom.set_bits(3709, bits);
    run(atom, 3735, 398, 5, 400);
    // One write for each bit, leading zeros included.
    EXPECT_EQ(streams.writes().size(), bits.size());
    EXPECT_EQ(bits_written(streams), bits);
  }
}

TEST_F(GatedTest, Pcs10gFailuresWriteNothing) {
  // Has no settings, so each read fails; block types 398 and 399 open the gate, so the read does
  // take place.
  asmhost::ATOM bare("bare", 41);
  for (const int type : {3732, 3735}) {
    expect_internal_error(error_of(bare, type, 398, 5, 399), "Failed to get bitvec data from pcs10g atom.");
    EXPECT_EQ(writes_of(streams), LOG{});
  }
  for (const int type : {3736, 3737}) {
    expect_internal_error(error_of(bare, type, 398, 5, 399), "Failed to get enum data from 10g pcs atom.");
    EXPECT_EQ(writes_of(streams), LOG{});
  }
}

TEST_F(GatedTest, Pcs10gTypeOutsideItsTableIsReportedOnceTheGateOpens) {
  asmhost::ARCH_GROUP_DESC descriptor(3732, 398);
  const MODEL_PTR model = make_model(descriptor);
  ASSERT_EQ(outcome_name(model.get()), "SETMAP_KORVAN_HD_DPIP_PCS10G_MANU");
  // One past the last type, 3737. The change is made after construction and the model notices it,
  // so the type is looked up for each atom rather than kept from the constructor.
  descriptor.set_type(3738);

  // 398 does not go with 431, so the gate stays closed and the unknown type passes without an
  // error.
  prepare(5, 431);
  model->process_atom(&atom, streams);
  EXPECT_EQ(writes_of(streams), LOG{});

  // 398 goes with 400, so the gate opens and the type is checked, before a setting is read.
  prepare(5, 400);
  expect_internal_error(internal_error_of([&] { model->process_atom(&atom, streams); }),
                        "unknown arch_type for SETMAP_HD_PCS10G_MANU archgroup");
  EXPECT_FALSE(log_has_prefix("get_bitvec_data"));
  EXPECT_FALSE(log_has_prefix("get_enum_data"));
}

TEST_F(GatedTest, WritesAreMadeBeforeTheirHolderEnds) {
  asmhost::set_holder_log_enabled(true);
  run(atom, 3736, 398, 5, 399, 9);
  expect_holder_ends_after_write(11792, "mux_select_cga_enum 5 skip_ctrl_2");
  asmhost::ATOM hip("hip0", 50);
  hip.set_enum(12169, 1);
  // The descriptor's block type may be 0, since this model does not consult it. The write goes to
  // the current index 3, not to the resolved 8.
  run(hip, 3921, 0, 3, 406, 8);
  expect_holder_ends_after_write(12169, "mux_select 3 1");
}

// The gate is a current block type of 406 and an index other than -1. Behind it modes 0 and 1 are
// written as numbers, and the two values just outside, -1 and 2, are errors.
TEST_F(GatedTest, QirnWritesItsModeForHardIpAtomsOnly) {
  const struct {
    int atom_block_type;
    long asm_index;
    int mode;  // -2: not set
    LOG writes;
    const char* error;
  } cases[] = {
      {406, 3, 0, {"value 3 0"}, nullptr},
      {406, 3, 1, {"value 3 1"}, nullptr},
      {405, 3, 1, {}, nullptr},
      {380, 3, 1, {}, nullptr},
      {406, -1, 1, {}, nullptr},
      {406, 3, 2, {}, "Unexpected QIRN_MODE "},
      {406, 3, -1, {}, "Unexpected QIRN_MODE "},
      {406, 3, -2, {}, "Failed to get enum data from atom."},
  };
  for (const int type : {3921, 3922}) {
    for (const auto& c : cases) {
      SCOPED_TRACE("type " + std::to_string(type) + " block type " + std::to_string(c.atom_block_type) + " index " +
                   std::to_string(c.asm_index) + " mode " + std::to_string(c.mode));
      asmhost::ATOM hip("hip0", 50);
      // -2 marks a setting that is left out, because -1 is itself a value under test.
      if (c.mode != -2) hip.set_enum(12169, c.mode);
      if (c.error == nullptr) {
        EXPECT_EQ(run(hip, type, 0, c.asm_index, c.atom_block_type, 8), c.writes);
      } else {
        expect_internal_error(error_of(hip, type, 0, c.asm_index, c.atom_block_type, 8), c.error);
        EXPECT_EQ(writes_of(streams), LOG{});
      }
      // Holds for the failing cases too: there the read is made, and its result is what gets
      // rejected.
      const bool acts = c.atom_block_type == 406 && c.asm_index != -1;
      EXPECT_EQ(log_has_prefix("get_enum_data"), acts);
      EXPECT_FALSE(log_has_prefix("get_block_type")) << "the descriptor is not consulted";
      EXPECT_FALSE(log_has_prefix("get_type"));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU.

constexpr int PPMSEL = 3499;
constexpr std::uint32_t BLOCK_GID = 910;
constexpr std::uint32_t SITE_GID = 920;
// Differs from the index 6 the ATT atom resolves to, so its two writes can be told apart.
constexpr long MAPPED_INDEX = 3;

// Fixture with a device that has ATT and with one ATT site paired with one block. The model pairs
// them in its constructor, in a map from the site's gid to the block's index, and uses the map
// when an ATT atom is processed.
class PpmselTest : public ManuModelTest {
 protected:
  PpmselTest() {
    asmhost::astr_set_user_string("CDB_HD_SMRT_COM_PCS_PMA_IF_PPMSEL_ENUM", 1, "ppm_100");
    host.set_family(48);
    // With family 48 this is one of the devices that have ATT.
    host.device_info().set_device(427);
    // The ATT site at (2, 34) owns the block at (2, 39), block index 3.
    host.device_info().element_gids(1776) = {BLOCK_GID};
    // Elements of kind 1776 are the blocks and those of kind 1857 the ATT sites.
    host.device_info().element_gids(1857) = {SITE_GID};
    place(BLOCK_GID, 2, 39);
    place(SITE_GID, 2, 34);
    host.chip_model().set_block_index(BLOCK_GID, 386, MAPPED_INDEX);

    // The second flag makes this an ATT atom. The plain atom has the same setting but no flag, so
    // it gets only the own write.
    att.set_flags(false, true, false, false);
    att.set_enum(4885, 1);
    plain.set_enum(4885, 1);
  }

  void place(std::uint32_t gid, int shared, int offset) {
    // Property 13 has to be equal for a site and its block; property 14 has to differ by five.
    host.ddb().set_location(gid, 13, shared);
    host.ddb().set_location(gid, 14, offset);
  }

  // The ATT atom at index 6: both writes, or the error.
  void expect_att_writes(long mapped_index) {
    // This model takes its own index from the atom, here 6. The current index and both block types
    // play no part, hence -1 and 0.
    EXPECT_EQ(run(att, PPMSEL, 0, -1, 0, 6),
              (LOG{"string 6 ppm_100", "string " + std::to_string(mapped_index) + " ppm_100"}));
  }
  void expect_att_error(const char* text) {
    expect_internal_error(error_of(att, PPMSEL, 0, -1, 0, 6), text);
    EXPECT_EQ(writes_of(streams), LOG{"string 6 ppm_100"}) << "the own write comes first";
  }
  void expect_construction_error(const char* text) {
    const asmhost::ARCH_GROUP_DESC descriptor(PPMSEL, 0);
    // Placement is examined while the model is built, so a bad layout is reported before an atom
    // is processed.
    expect_internal_error(internal_error_of([&] { make_model(descriptor); }), text);
  }

  // Has the gid of the site, because that is the key under which the map is searched.
  asmhost::ATOM att{"att0", SITE_GID};
  asmhost::ATOM plain{"ppm0", 930};
};

// Family 8 has no ATT whatever the device. Family 48 has it for devices 422 to 425 and 427, but
// not for 426, 428 or 0.
TEST_F(PpmselTest, FamilyAndDeviceDecideAtt) {
  const struct {
    int family;
    int device;
    bool att;
  } cases[] = {
      {8, 424, false}, {8, 427, false}, {48, 422, true},  {48, 423, true},  {48, 424, true},
      {48, 425, true}, {48, 427, true}, {48, 426, false}, {48, 428, false}, {48, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("family " + std::to_string(c.family) + " device " + std::to_string(c.device));
    host.set_family(c.family);
    host.device_info().set_device(c.device);
    if (c.att) {
      expect_att_writes(MAPPED_INDEX);
    } else {
      // The model is still built for such a device; the error comes when an ATT atom turns up.
      expect_att_error("m_device_has_att");
    }
    EXPECT_EQ(run(plain, PPMSEL, 0, -1, 0, 2), LOG{"string 2 ppm_100"}) << "every device has the own write";
  }
}

TEST_F(PpmselTest, OtherFamiliesStopTheConstructionAfterTheDeviceIsAsked) {
  // 17 is a family the enable models accept, but this model does not.
  for (const int family : {17, 30}) {
    SCOPED_TRACE(family);
    host.set_family(family);
    // The calls of interest are made by the constructor, and run would clear them.
    asmhost::clear_call_log();
    expect_construction_error("Unexpected Device using ATT");
    EXPECT_TRUE(log_has_prefix("get_device_enum"));
    EXPECT_FALSE(log_has_prefix("get_element_by_enum"));
  }
}

TEST_F(PpmselTest, DevicesWithoutAttReadNoPlacement) {
  host.set_family(8);
  const asmhost::ARCH_GROUP_DESC descriptor(PPMSEL, 0);
  asmhost::clear_call_log();
  const MODEL_PTR model = make_model(descriptor);
  EXPECT_FALSE(log_has_prefix("get_element_by_enum"));
  EXPECT_FALSE(log_has_prefix("get_location"));
}

TEST_F(PpmselTest, AttAtomWritesAtItsIndexThenAtTheMappedBlock) {
  expect_att_writes(MAPPED_INDEX);
  const LOG& log = asmhost::call_log();
  // Once for each write. The count has to be taken before the next run, because log refers to the
  // live call log, which each run clears.
  EXPECT_EQ(std::count(log.begin(), log.end(), "get_enum_data att0 4885 -> true"), 2) << "the setting is read again";

  // Here the current index is 6 and the atom resolves to none, which shows that the current index
  // is no substitute for the own one.
  EXPECT_EQ(run(att, PPMSEL, 0, 6, 0), LOG{"string 3 ppm_100"}) << "no own index: only the ATT write";
  EXPECT_EQ(run(plain, PPMSEL, 0, 6, 0), LOG{}) << "neither";
  EXPECT_EQ(run(plain, PPMSEL, 0, -1, 0, 2), LOG{"string 2 ppm_100"});
}

// A pair has equal first coordinates and a block offset equal to the site offset plus 5, as in 63
// = 58 + 5. Six above (40 and 34), five below (53 and 58) or another first coordinate gives no
// pair.
TEST_F(PpmselTest, AnAttSiteOwnsTheBlockBesideItFiveAbove) {
  const struct {
    int block_shared, block_offset, site_shared, site_offset;
    bool paired;
  } cases[] = {
      {2, 39, 2, 34, true},  {7, 63, 7, 58, true},  {0, 111, 0, 106, true}, {2, 39, 3, 34, false},
      {2, 40, 2, 34, false}, {2, 53, 2, 58, false}, {2, 87, 2, 82, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "block (" << c.block_shared << ", " << c.block_offset << "), site ("
                                      << c.site_shared << ", " << c.site_offset << ")");
    place(BLOCK_GID, c.block_shared, c.block_offset);
    place(SITE_GID, c.site_shared, c.site_offset);
    if (c.paired) {
      expect_att_writes(MAPPED_INDEX);
    } else {
      // The site's row is a known one in these cases, so construction succeeds and the missing
      // pair is found only when the atom is looked up.
      expect_att_error("m_gid_conversion_map_iter != m_gid_conversion_map.end()");
    }
  }
}

TEST_F(PpmselTest, LaterBlockOfTheSameSiteWins) {
  // Block 911 stands where BLOCK_GID does, so its index 8 replaces 3. Block 912 comes last but has
  // another first coordinate, so its index 9 must not be taken.
  host.device_info().element_gids(1776) = {BLOCK_GID, 911, 912};
  place(911, 2, 39);
  place(912, 5, 39);
  host.chip_model().set_block_index(911, 386, 8);
  host.chip_model().set_block_index(912, 386, 9);
  expect_att_writes(8);
}

TEST_F(PpmselTest, AttSiteOffTheKnownRowsStopsTheConstruction) {
  // 35 is one off the known row 34, and 46 lies midway between the rows 34 and 58. The two
  // extremes try the ends of int, where INT_MAX plus 5 would overflow.
  for (const int offset : {46, 35, 0, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(offset);
    // Unpaired, and beside a site that is fine: the first block already meets it.
    host.device_info().element_gids(1857) = {SITE_GID, 921};
    place(921, 4, offset);
    expect_construction_error("Error; ATT placement change detected. Need to update ASM hack!");
  }
  // Without blocks the sites are not examined, so the bad row of site 921 goes unnoticed; the
  // model is built with an empty map and the ATT atom finds no entry.
  host.device_info().element_gids(1776) = {};
  expect_att_error("m_gid_conversion_map_iter != m_gid_conversion_map.end()");
}

TEST_F(PpmselTest, MissingPlacementDataStopsWithItsOwnError) {
  // Drops the index of the block. The pair is still entered in the map, and the missing index is
  // reported as a negative one when the atom is processed.
  host.chip_model() = asmhost::CHIP_MODEL();
  expect_att_error("m_gid_conversion_map_iter->second >= 0");
  host.chip_model().set_block_index(BLOCK_GID, 386, -4);
  expect_att_error("m_gid_conversion_map_iter->second >= 0");
  // 0 is the lowest index accepted.
  host.chip_model().set_block_index(BLOCK_GID, 386, 0);
  expect_att_writes(0);

  host.device_info() = asmhost::DEVICE_INFO();  // no description of either kind
  // Another device with ATT; without one the constructor would not ask for the elements.
  host.device_info().set_device(424);
  expect_construction_error("elem_desc_1776 != NULL");
  // With the blocks described the constructor gets as far as the sites, which are asked for
  // second.
  host.device_info().element_gids(1776) = {BLOCK_GID};
  expect_construction_error("elem_desc_1857 != NULL");
}

TEST_F(PpmselTest, FailedReadStopsBeforeAnyWrite) {
  asmhost::ATOM unset("unset", SITE_GID);
  unset.set_flags(false, true, false, false);
  // With index 6 the own write is due; with -1 only the ATT write is, and its read fails with the
  // same text.
  for (const long index : {6L, -1L}) {
    SCOPED_TRACE(index);
    expect_internal_error(error_of(unset, PPMSEL, 0, -1, 0, index), "Failed to get enum data from atom.");
    EXPECT_EQ(writes_of(streams), LOG{});
  }
}

TEST_F(PpmselTest, ConstructionThatRunsOutOfMemoryFreesEverything) {
  const asmhost::ARCH_GROUP_DESC descriptor(PPMSEL, 0);
  // After the object, the map's one node.
  EXPECT_EQ(setmap_test::constructor_allocation_failures(descriptor), 1);
}

}  // namespace
