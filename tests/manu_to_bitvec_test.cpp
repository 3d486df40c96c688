// SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC and its 8G and 10G PCS encoders, through the factory.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "cdb_atom.h"
#include "mem_memory.h"
#include "setmap_test_support.h"

namespace {

using setmap_test::bits_written;
using setmap_test::HostTest;
using setmap_test::internal_error_of;
using setmap_test::make_model;
using setmap_test::MODEL_PTR;
using setmap_test::outcome_name;

constexpr char MODEL_NAME[] = "SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC";
constexpr char MODEL_FILE[] = "comp/setmap/setmap_korvan_hd_dpip_manu_to_bitvec.cpp";
constexpr long INDEX = 2;

// The model's source file, found from this file's place in the source tree.
std::string model_source() {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / MODEL_FILE, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Line `line` of a text, counted from 1, without its end.
std::string line_of(const std::string& text, int line) {
  std::size_t start = 0;
  for (int i = 1; i < line && start != std::string::npos; ++i) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return "";
  const std::string rest = text.substr(start, text.find('\n', start) - start);
  return rest.empty() || rest.back() != '\r' ? rest : rest.substr(0, rest.size() - 1);
}

// An internal error names the line of its report: the line that builds the report's site, and the
// one whose site the text follows when the report spells the text out.
void expect_report_line(const std::string& text, int line) {
  const std::string source = model_source();
  ASSERT_FALSE(source.empty()) << "cannot read " << MODEL_FILE;
  const std::string reported = line_of(source, line);
  EXPECT_NE(reported.find("__LINE__"), std::string::npos) << "line " << line << ": " << reported;
  const std::string spelled = "__LINE__}, \"" + text + '"';
  if (source.find(spelled) != std::string::npos) {
    EXPECT_NE(reported.find(spelled), std::string::npos) << "line " << line << ": " << reported;
  }
}

std::string zeros(std::size_t n) { return std::string(n, '0'); }
std::string ones(std::size_t n) { return std::string(n, '1'); }
// The low n bits of a text form.
std::string low(const std::string& bits, std::size_t n) { return bits.substr(bits.size() - n); }

// A user setting's value: a bit vector in its text form, or an unsigned number.
struct USER {
  USER(const char* text) : bits(text) {}
  USER(std::string text) : bits(std::move(text)) {}
  USER(unsigned value) : is_uint(true), number(value) {}

  bool is_uint = false;
  std::string bits;
  unsigned number = 0;
};

// An encoder as the model reaches it: arch-group type, enumeration setting, user settings in
// call order, and the device it runs on.
struct ENCODER {
  int type;
  int enum_cga_id;
  std::vector<int> user_cga_ids;
  int device = 0;
};

const ENCODER TX_CID_PATTERN{3552, 4856, {2118}};
const ENCODER WA_PD{3583, 4765, {2100}};
const ENCODER WA_SYNC_SM_CTRL{3584, 4768, {2101, 2102, 2103, 2104, 2112}};
const ENCODER FIXED_PAT_DET{3586, 4824, {2117}};
const ENCODER WA_CLK_SLIP_SPACING{3590, 4771, {2105}};
const ENCODER RUNLENGTH_CHECK{3594, 4812, {2114}};
const ENCODER RATE_MATCH{3597, 4775, {2115, 2116}};
const ENCODER RX_BYTE_ORDER{3606, 4784, {2107, 2108}};
const ENCODER DW_ONE_OR_TWO_SYMBOL_BO{3607, 4799, {2107}};
const ENCODER RX_CID_PATTERN{3613, 4788, {2109}};
const ENCODER CDR_CTRL{3616, 4790, {2110, 2111}};
const ENCODER AUTO_SPEED_NEGO{3618, 4839, {2113}};
const ENCODER BITSLIP_WAIT_CNT_BITS{3750, 11795, {3713}, 424};
const ENCODER BITSLIP_WAIT_CNT_UINT{3750, 11795, {545}, 425};
const ENCODER DISPCHK_RD_LEVEL{3754, 11796, {3710}};
const ENCODER FRMSYNC_MFRM_LENGTH{3760, 11798, {546}};
const ENCODER BER_XUS_TIMER_WINDOW{3769, 11799, {3712}};
const ENCODER FRMGEN_MFRM_LENGTH{3842, 11811, {555}};
const ENCODER SCRM_SEED{3860, 11816, {3717}};

// The two fixed seeds of the transmit scrambler.
constexpr char FIXED_SEED_1[] = "1101110010011100000100111101110011110001010111011100001100";
constexpr char FIXED_SEED_2[] = "1000111000110110001111100100110010011011101010001010111100";

struct CASE {
  int value;
  std::vector<USER> users;
  std::string expected;  // the bits written, most significant first
};

// One atom of one arch group, its index resolving to INDEX.
struct ATOM_RUN {
  explicit ATOM_RUN(int type) : group(type, 0) { group.set_index(&atom, INDEX); }

  asmhost::ARCH_GROUP_DESC group;
  asmhost::ATOM atom{"a0", 1};
};

void put_users(asmhost::ATOM& atom, const ENCODER& encoder, const std::vector<USER>& users) {
  ASSERT_EQ(users.size(), encoder.user_cga_ids.size());
  for (std::size_t i = 0; i < users.size(); ++i) {
    if (users[i].is_uint) {
      atom.set_uint(encoder.user_cga_ids[i], users[i].number);
    } else {
      atom.set_bits(encoder.user_cga_ids[i], users[i].bits);
    }
  }
}

// The host calls other than the bit writes.
std::vector<std::string> calls_but_writes() {
  std::vector<std::string> calls;
  for (const std::string& call : asmhost::call_log()) {
    if (call.rfind("mux_select", 0) != 0 && call.rfind("construct", 0) != 0) calls.push_back(call);
  }
  return calls;
}

bool log_has(const std::string& line) {
  const std::vector<std::string>& log = asmhost::call_log();
  return std::find(log.begin(), log.end(), line) != log.end();
}

class ManuToBitvecTest : public HostTest {
 protected:
  // The bits that the model writes for one atom with these settings.
  std::string encode(const ENCODER& encoder, int value, const std::vector<USER>& users) {
    host.device_info().set_device(encoder.device);
    ATOM_RUN run(encoder.type);
    run.atom.set_enum(encoder.enum_cga_id, value);
    put_users(run.atom, encoder, users);
    const MODEL_PTR model = make_model(run.group);
    if (outcome_name(model.get()) != MODEL_NAME) {
      ADD_FAILURE() << "type " << encoder.type << " gives " << outcome_name(model.get());
      return "";
    }
    streams.clear();
    model->process_atom(&run.atom, streams);
    for (const ASMDB_SETTING_STREAMS::WRITE& write : streams.writes()) {
      EXPECT_EQ(write.op, ASMDB_SETTING_STREAMS::OP::BIT);
      EXPECT_EQ(write.index, static_cast<unsigned long>(INDEX));
    }
    return bits_written(streams);
  }

  void expect_cases(const ENCODER& encoder, const std::vector<CASE>& cases) {
    for (const CASE& c : cases) {
      SCOPED_TRACE("type " + std::to_string(encoder.type) + " value " + std::to_string(c.value));
      EXPECT_EQ(encode(encoder, c.value, c.users), c.expected);
    }
  }

  // The internal error of an atom: the text, and nothing written.
  void expect_error(const ENCODER& encoder, int value, const std::vector<USER>& users, const std::string& text) {
    SCOPED_TRACE("type " + std::to_string(encoder.type) + " value " + std::to_string(value));
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { encode(encoder, value, users); });
    EXPECT_EQ(error.text(), text);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), MODEL_FILE);
    expect_report_line(text, error.line());
    EXPECT_TRUE(streams.writes().empty());
  }
};

// ---------------------------------------------------------------------------------------------
// 8G PCS encoders.

TEST_F(ManuToBitvecTest, TxCidPattern) {
  expect_cases(TX_CID_PATTERN, {
                                   {0,
                                    {"10110010"},
                                    "0"
                                    "10110010"},
                                   {1,
                                    {"10110010"},
                                    "1"
                                    "10110010"},
                                   {1,
                                    {"0111001101"},
                                    "1"
                                    "11001101"},  // bits above 7 dropped
                                   {0,
                                    {"101"},
                                    "0"
                                    "00000101"},  // a narrow vector reads as 0 above
                               });
  expect_error(TX_CID_PATTERN, 2, {"10110010"}, "unknown ENUM on CDB_HD_PCS8G_DIGI_TX_CID_PATTERN");
}

TEST_F(ManuToBitvecTest, RxCidPattern) {
  expect_cases(RX_CID_PATTERN, {
                                   {1, {"00000101"}, "100000101"},
                                   {0, {"00000101"}, "000000101"},
                                   {0,
                                    {"10110010"},
                                    "0"
                                    "10110010"},
                                   {1,
                                    {"10110010"},
                                    "1"
                                    "10110010"},
                                   {1,
                                    {"0111001101"},
                                    "1"
                                    "11001101"},
                               });
  expect_error(RX_CID_PATTERN, 2, {"00000101"}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_CID_PATTERN");
}

TEST_F(ManuToBitvecTest, WaPd) {
  const std::string data =
      "1011001110"
      "0011010111"
      "1100101000"
      "0110111001";
  expect_cases(WA_PD, {
                          {0, {data}, "000" + zeros(40)},
                          {1, {data}, "001" + zeros(40)},
                          {2, {data}, "000" + zeros(33) + low(data, 7)},
                          {3, {data}, "010" + zeros(30) + low(data, 10)},
                          {4, {data}, "100" + zeros(20) + low(data, 20)},
                          {5, {data}, "110" + data},
                          {6, {data}, "011" + zeros(32) + low(data, 8)},
                          {7, {data}, "001" + zeros(32) + low(data, 8)},
                          {8, {data}, "001" + zeros(24) + low(data, 16)},
                          {9, {data}, "011" + zeros(24) + low(data, 16)},
                          {10, {data}, "101" + zeros(8) + low(data, 32)},
                          {11,
                           {data},
                           "000"
                           "0000000000000000000000000000000001111100"},
                          {12,
                           {data},
                           "010"
                           "0000000000000000000000000000000101111100"},
                          {13,
                           {data},
                           "001"
                           "0000000000000000000000000001010001101111"},
                          {14,
                           {data},
                           "011"
                           "0000000000000000000000000001010001101111"},
                          {15,
                           {data},
                           "101"
                           "0000000000010100000101000110111101101111"},
                          {16,
                           {data},
                           "001"
                           "0000000000000000000000000111111111111111"},
                          {17,
                           {data},
                           "011"
                           "0000000000000000000000000111111111111111"},
                          {18,
                           {data},
                           "100"
                           "0000000000000000000000000111111111111111"},
                          {19,
                           {data},
                           "001"
                           "0000000000000000000000001111111111111111"},
                          {20,
                           {data},
                           "011"
                           "0000000000000000000000001111111111111111"},
                          {21,
                           {data},
                           "010"
                           "0000000000000000000000000000001111111111"},
                          {22,
                           {data},
                           "110"
                           "0000000001111111111111111111111111111111"},
                          {23,
                           {data},
                           "001"
                           "0000000000000000000000001111111101011010"},
                          {24,
                           {data},
                           "010"
                           "0000000000000000000000000000001111111111"},
                          {25,
                           {data},
                           "001"
                           "0000000000000000000000000011000001000000"},
                          {26,
                           {data},
                           "010"
                           "0000000000000000000000000011000001000000"},
                          {27,
                           {data},
                           "100"
                           "0000000000000000000000000011000001000000"},
                          {28,
                           {data},
                           "001"
                           "0000000000000000000001000011000001000000"},
                          {29,
                           {data},
                           "101"
                           "0000000000000000011111111111111111111111"},
                          {30,
                           {data},
                           "110"
                           "0000000000000000011111111111111111111111"},
                          {2, {ones(40)}, "000" + zeros(33) + ones(7)},
                          {5, {"1101"}, "110" + zeros(36) + "1101"},
                      });
  expect_error(WA_PD, 31, {data}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_WA_PD");
  expect_error(WA_PD, -1, {data}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_WA_PD");
}

TEST_F(ManuToBitvecTest, WaSyncSmCtrl) {
  const std::string k = "10110011";
  const std::string e = "110100";
  const std::string g = "01101110";
  const std::string os = "10";
  const std::string v = "1011001110001";
  const std::vector<USER> users = {k, e, g, os, v};
  expect_cases(WA_SYNC_SM_CTRL, {
                                    {0, users,
                                     "00000011"
                                     "000011"
                                     "00000011"
                                     "01"
                                     "0" +
                                         zeros(13)},
                                    {1, users,
                                     "00000011"
                                     "010000"
                                     "00001111"
                                     "00"
                                     "0" +
                                         zeros(13)},
                                    {2, users,
                                     "00000011"
                                     "000011"
                                     "00000011"
                                     "00"
                                     "0" +
                                         zeros(13)},
                                    {3, users,
                                     "01111111"
                                     "000011"
                                     "11111111"
                                     "00"
                                     "0" +
                                         zeros(13)},
                                    {4, users,
                                     "01111111"
                                     "000011"
                                     "11111111"
                                     "00"
                                     "0"
                                     "0111111111111"},
                                    {5, users, k + e + g + os + "0" + zeros(13)},
                                    {6, users, k + e + g + os + "0" + v},
                                    {7, users, k + e + g + os + "1" + zeros(13)},
                                    {5, {"110011", e, g, os, v}, "00110011" + e + g + os + "0" + zeros(13)},
                                });
  expect_error(WA_SYNC_SM_CTRL, 8, users, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_WA_SYNC_SM_CTRL");
}

TEST_F(ManuToBitvecTest, WaSyncSmCtrlValueZeroSetsItsSevenBits) {
  const std::string bits = encode(WA_SYNC_SM_CTRL, 0, {"10110011", "110100", "01101110", "10", "1011001110001"});
  ASSERT_EQ(bits.size(), 38u);
  std::vector<std::size_t> set;
  for (std::size_t bit = 0; bit < bits.size(); ++bit) {
    if (bits[bits.size() - 1 - bit] == '1') set.push_back(bit);
  }
  EXPECT_EQ(set, (std::vector<std::size_t>{14, 16, 17, 24, 25, 30, 31}));
}

TEST_F(ManuToBitvecTest, FixedPatDet) {
  expect_cases(FIXED_PAT_DET, {
                                  {0, {"1011"}, "00000"},
                                  {1,
                                   {"1011"},
                                   "1"
                                   "1011"},
                                  {1,
                                   {"0110"},
                                   "1"
                                   "0110"},
                                  {1,
                                   {"111000"},
                                   "1"
                                   "1000"},
                                  {1,
                                   {"10"},
                                   "1"
                                   "0010"},
                              });
  expect_error(FIXED_PAT_DET, 2, {"1011"}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_FIXED_PAT_DET");
}

TEST_F(ManuToBitvecTest, WaClkSlipSpacing) {
  expect_cases(WA_CLK_SLIP_SPACING, {
                                        {0, {"101100111011"}, "0000010000"},
                                        {1, {"101100111011"}, "101100111011"},
                                        {1, {"110"}, "110"},
                                    });
  expect_error(WA_CLK_SLIP_SPACING, 2, {"1011"}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_WA_CLK_SLIP_SPACING");
}

TEST_F(ManuToBitvecTest, RunlengthCheck) {
  expect_cases(RUNLENGTH_CHECK, {
                                    {0, {"110110"}, "0000000"},
                                    {1,
                                     {"110110"},
                                     "1"
                                     "0"
                                     "10110"},
                                    {2,
                                     {"110110"},
                                     "1"
                                     "110110"},
                                    {2,
                                     {"1011"},
                                     "1"
                                     "001011"},
                                    {1,
                                     {"11101101"},
                                     "1"
                                     "0"
                                     "01101"},
                                });
  expect_error(RUNLENGTH_CHECK, 3, {"110110"}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK");
}

TEST_F(ManuToBitvecTest, RateMatch) {
  const std::string p = "10110011100011110000";
  const std::string n = "11010010001110110001";
  const std::string tail = "01111101011011011010010100";
  expect_cases(RATE_MATCH, {
                               {0, {p, n}, zeros(68)},
                               {1, {p, n}, "10000000000011010000110000000000001011110000111101011011011010010100"},
                               {2, {p, n}, "11101000100101011111001010101101101000001100111101011011011010010100"},
                               {3, {p, n}, "10110100001110100000110010111100010111110011011101011011011010010100"},
                               {4, {p, n}, "10110100001110100000110010111100010111110011000000000001101010000000"},
                               {5, {p, n}, "10" + p + n + tail},
                               {6, {p, n}, "10110100001110100000110010111100010111110000011101011011011010010110"},
                               {7, {p, n}, "10110100001110100000110010111100010111110000000000000001101010000010"},
                               {8, {p, n}, "10" + p + n + tail},
                               // Only the total of 40 bits counts.
                               {8,
                                {"1011001110", "110100100011101100011010010011"},
                                "10"
                                "1011001110"
                                "110100100011101100011010010011" +
                                    tail},
                               {5, {"", p + n}, "10" + p + n + tail},
                           });
  expect_error(RATE_MATCH, 8, {p + "1", n}, "Incorrect PCS8G_DIGI_RX_RATE_MATCH size in DW_BASIC mode");
  expect_error(RATE_MATCH, 5, {p, n.substr(1)}, "Incorrect PCS8G_DIGI_RX_RATE_MATCH size in SW_BASIC mode");
  expect_error(RATE_MATCH, 9, {p, n}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_RATE_MATCH");
}

TEST_F(ManuToBitvecTest, ByteOrder) {
  const std::string pattern = "1101100101";
  const std::string pad = "1001110100";
  const std::vector<USER> users = {pattern, pad};
  expect_cases(RX_BYTE_ORDER, {
                                  {0, users, zeros(23)},
                                  {1, users,
                                   "010"
                                   "00"
                                   "01100101"
                                   "00"
                                   "01110100"},
                                  {2, users,
                                   "100"
                                   "0"
                                   "101100101"
                                   "0"
                                   "001110100"},
                                  {3, users,
                                   "110"
                                   "1101100101"
                                   "1001110100"},
                                  {4, users,
                                   "011"
                                   "00"
                                   "01100101"
                                   "00"
                                   "01110100"},
                                  {5, users,
                                   "101"
                                   "0"
                                   "101100101"
                                   "0"
                                   "001110100"},
                                  {6, users,
                                   "111"
                                   "1101100101"
                                   "1001110100"},
                                  {4,
                                   {ones(10), ones(10)},
                                   "011"
                                   "00"
                                   "11111111"
                                   "00"
                                   "11111111"},
                              });
  expect_error(RX_BYTE_ORDER, 7, users, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_BYTE_ORDER");
}

TEST_F(ManuToBitvecTest, DwOneOrTwoSymbolBo) {
  // [19:10] = "0011011001"; the low ten bits are never used.
  const std::string pattern =
      "0011011001"
      "0111001010";
  expect_cases(DW_ONE_OR_TWO_SYMBOL_BO, {
                                            {0, {pattern}, zeros(12)},
                                            {1,
                                             {pattern},
                                             "1"
                                             "0000000000"
                                             "1"},
                                            {2,
                                             {pattern},
                                             "011"
                                             "11011001"
                                             "1"},
                                            {3,
                                             {pattern},
                                             "01"
                                             "011011001"
                                             "1"},
                                            {4,
                                             {pattern},
                                             "0"
                                             "0011011001"
                                             "1"},
                                        });
  expect_error(DW_ONE_OR_TWO_SYMBOL_BO, 5, {pattern}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_DW_ONE_OR_TWO_SYMBOL_BO");
}

TEST_F(ManuToBitvecTest, CdrCtrl) {
  const std::string wait = "10110010";
  const std::string mask = "1100111010";
  expect_cases(CDR_CTRL, {
                             {0, {wait, mask}, zeros(30)},
                             {1, {wait, mask}, "10" + wait + mask + zeros(10)},
                             {2, {wait, mask}, "11" + wait + mask + zeros(10)},
                         });
  expect_error(CDR_CTRL, 3, {wait, mask}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_CDR_CTRL");
}

TEST_F(ManuToBitvecTest, AutoSpeedNego) {
  const std::string count = "101100111000101101";
  expect_cases(AUTO_SPEED_NEGO, {
                                    {0, {count}, zeros(40)},
                                    {1,
                                     {count},
                                     count + "10100"
                                             "0110100"
                                             "100100"
                                             "0"},
                                    {1,
                                     {ones(18)},
                                     ones(18) + "10100"
                                                "0110100"
                                                "100100"
                                                "0"},
                                    {2, {count}, "1" + zeros(39)},
                                });
  expect_error(AUTO_SPEED_NEGO, 3, {count}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_AUTO_SPEED_NEGO");
}

TEST_F(ManuToBitvecTest, AutoSpeedNegoValueOneWritesThirtySevenBits) {
  encode(AUTO_SPEED_NEGO, 1, {"101100111000101101"});
  EXPECT_EQ(streams.writes().size(), 37u);
  for (const ASMDB_SETTING_STREAMS::WRITE& write : streams.writes()) EXPECT_LT(write.bit, 37u);
}

// ---------------------------------------------------------------------------------------------
// 10G PCS encoders.

TEST_F(ManuToBitvecTest, BitslipWaitCntFromVector) {
  expect_cases(BITSLIP_WAIT_CNT_BITS, {
                                          {0, {"10110"}, "10110"},
                                          {1, {"10110"}, "000"},
                                          {2, {"10110"}, "111"},
                                          {3, {"1101"}, "1101"},
                                      });
  expect_error(BITSLIP_WAIT_CNT_BITS, 4, {"101"}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_BLKSYNC_BITSLIP_WAIT_CNT");
}

TEST_F(ManuToBitvecTest, BitslipWaitCntFromNumber) {
  expect_cases(BITSLIP_WAIT_CNT_UINT, {
                                          {0, {13u}, "101"},
                                          {3, {13u}, "101"},
                                          {0, {6u}, "110"},
                                          {1, {6u}, "000"},
                                          {2, {0u}, "111"},
                                      });
  expect_error(BITSLIP_WAIT_CNT_UINT, 4, {5u}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_BLKSYNC_BITSLIP_WAIT_CNT");
}

TEST_F(ManuToBitvecTest, DispchkRdLevel) {
  expect_cases(DISPCHK_RD_LEVEL, {
                                     {0, {"1011001110"}, "1011001110"},
                                     {1, {"1011001110"}, "00000001"},
                                     {2, {"1011001110"}, "11111111"},
                                     {3, {"110"}, "110"},
                                 });
  expect_error(DISPCHK_RD_LEVEL, 4, {"110"}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_DISPCHK_RD_LEVEL");
}

TEST_F(ManuToBitvecTest, BerXusTimerWindow) {
  expect_cases(BER_XUS_TIMER_WINDOW, {
                                         // 19530: bits 14, 11, 10, 6, 3 and 1.
                                         {0,
                                          {"10110011101"},
                                          "000000"
                                          "100110001001010"},
                                         {1, {"10110011101"}, "10110011101"},
                                     });
  expect_error(BER_XUS_TIMER_WINDOW, 2, {"101"}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_BER_XUS_TIMER_WINDOW");
}

TEST_F(ManuToBitvecTest, ScrmSeed) {
  expect_cases(SCRM_SEED, {
                              {0, {"1011001"}, "1011001"},
                              {0, {""}, ""},
                              {1, {"1011001"}, FIXED_SEED_1},
                              {2, {"1011001"}, FIXED_SEED_2},
                          });
  expect_error(SCRM_SEED, 3, {"1011001"}, "unknown ENUM on CDB_HD_PCS10G_TX_CHNL_SCRM_SEED");
}

TEST_F(ManuToBitvecTest, MfrmLengthOfBothDirections) {
  // 4973 = "1001101101101"; 13165 and 8197 add bit 13, which is dropped.
  const std::vector<CASE> cases = {
      {0, {5u}, "0000000000101"},     {0, {8197u}, "0000000000101"}, {0, {4973u}, "1001101101101"},
      {3, {13165u}, "1001101101101"}, {3, {0xFFFFFFFFu}, ones(13)},  {1, {4973u}, "0000000000101"},
      {2, {0u}, "1111111111111"},
  };
  expect_cases(FRMGEN_MFRM_LENGTH, cases);
  expect_cases(FRMSYNC_MFRM_LENGTH, cases);
  expect_error(FRMGEN_MFRM_LENGTH, 4, {5u}, "unknown ENUM on CDB_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH");
  expect_error(FRMSYNC_MFRM_LENGTH, 4, {5u}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH");
}

// ---------------------------------------------------------------------------------------------
// The model.

TEST_F(ManuToBitvecTest, FactoryCreatesTheModelForItsTwentyTypes) {
  for (const int type : {3539, 3540, 3552, 3583, 3584, 3586, 3590, 3594, 3597, 3606,
                         3607, 3613, 3616, 3618, 3750, 3754, 3760, 3769, 3842, 3860}) {
    const asmhost::ARCH_GROUP_DESC group(type, 0);
    EXPECT_EQ(outcome_name(make_model(group).get()), MODEL_NAME) << "type " << type;
  }
}

TEST_F(ManuToBitvecTest, PipeFieldsAreSixBitsSideBySide) {
  struct PIPE_CASE {
    int type;
    std::vector<std::pair<int, std::string>> settings;  // in field order, [29:24] first
    std::string expected;
  };
  const PIPE_CASE cases[] = {
      {3539,
       {{2132, "000001"}, {2122, "000000"}, {2124, "000000"}, {2127, "000000"}, {2130, "000000"}},
       "000001" + zeros(24)},
      {3540,
       {{2126, "000000"}, {2129, "000000"}, {2123, "000000"}, {2121, "000000"}, {2131, "100000"}},
       zeros(24) + "100000"},
      {3539,
       {{2132, "101100"}, {2122, "110010"}, {2124, "011101"}, {2127, "100011"}, {2130, "001011"}},
       "101100"
       "110010"
       "011101"
       "100011"
       "001011"},
      {3540,
       {{2126, "101100"}, {2129, "110010"}, {2123, "011101"}, {2121, "100011"}, {2131, "001011"}},
       "101100"
       "110010"
       "011101"
       "100011"
       "001011"},
      // A narrow setting gives 0 above its bits; a wide one gives its low six bits.
      {3539,
       {{2132, "101"}, {2122, "000000"}, {2124, "000000"}, {2127, "000000"}, {2130, "11000111"}},
       "000101" + zeros(18) + "000111"},
  };
  for (const PIPE_CASE& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " expected " + c.expected);
    ATOM_RUN run(c.type);
    std::vector<std::string> reads;
    for (const auto& setting : c.settings) {
      run.atom.set_bits(setting.first, setting.second);
      reads.push_back("get_bitvec_data a0 " + std::to_string(setting.first) + " -> true");
    }
    const MODEL_PTR model = make_model(run.group);
    streams.clear();
    asmhost::clear_call_log();
    model->process_atom(&run.atom, streams);
    EXPECT_EQ(bits_written(streams), c.expected);
    std::vector<std::string> expected_calls = {"get_type", "resolve_index a0 -> 2"};
    expected_calls.insert(expected_calls.end(), reads.begin(), reads.end());
    EXPECT_EQ(calls_but_writes(), expected_calls);
  }
}

TEST_F(ManuToBitvecTest, PipeFieldReadFailureStopsTheReads) {
  ATOM_RUN run(3540);
  for (const int cga_id : {2126, 2129, 2121, 2131}) run.atom.set_bits(cga_id, "101100");
  const MODEL_PTR model = make_model(run.group);
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&run.atom, streams); });
  EXPECT_EQ(error.text(), "Failed to get RVOD pr RPRE_EMPH bitvec data from 8G PIPE atom.");
  EXPECT_EQ(error.file(), MODEL_FILE);
  EXPECT_TRUE(log_has("get_bitvec_data a0 2123 -> false"));
  EXPECT_FALSE(log_has("get_bitvec_data a0 2121 -> true"));
  EXPECT_TRUE(streams.writes().empty());
}

// Per atom the model allocates only storage it uses: the output and what each read fills
// (the reader replaces a vector whole, so storage sized before a read would only be freed).
TEST_F(ManuToBitvecTest, AtomAllocatesOnlyTheStorageItUses) {
  struct STORAGE_CASE {
    int type;
    std::vector<std::pair<int, std::string>> bits;
    int enum_cga_id;  // 0: none
    long allocations;
  };
  const STORAGE_CASE cases[] = {
      // The output and the five fields.
      {3539, {{2132, "101100"}, {2122, "1"}, {2124, "011101"}, {2127, "100011"}, {2130, "001011"}}, 0, 6},
      // The holder, the user pattern and the output.
      {3583, {{2100, "10111100"}}, 4765, 3},
  };
  for (const STORAGE_CASE& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    ATOM_RUN run(c.type);
    for (const auto& setting : c.bits) run.atom.set_bits(setting.first, setting.second);
    if (c.enum_cga_id != 0) run.atom.set_enum(c.enum_cga_id, 6);
    const MODEL_PTR model = make_model(run.group);
    const long before = asmhost::mem_stats("SETMAP").total_allocations;
    model->process_atom(&run.atom, streams);
    EXPECT_EQ(asmhost::mem_stats("SETMAP").total_allocations - before, c.allocations);
    EXPECT_FALSE(streams.writes().empty());
  }
}

TEST_F(ManuToBitvecTest, BitslipWaitCntReadsTheSettingOfItsDevice) {
  struct DEVICE_CASE {
    int device;
    std::string read;
    std::string not_read;
    std::string expected;
  };
  const DEVICE_CASE cases[] = {
      {413, "get_cga_uint_data a0 545 -> true", "3713", "110"},
      {425, "get_cga_uint_data a0 545 -> true", "3713", "110"},
      {427, "get_cga_uint_data a0 545 -> true", "3713", "110"},
      {424, "get_bitvec_data a0 3713 -> true", "545", "10011"},
      {426, "get_bitvec_data a0 3713 -> true", "545", "10011"},
  };
  for (const DEVICE_CASE& c : cases) {
    SCOPED_TRACE("device " + std::to_string(c.device));
    host.device_info().set_device(c.device);
    ATOM_RUN run(3750);
    run.atom.set_enum(11795, 0);
    run.atom.set_uint(545, 6);
    run.atom.set_bits(3713, "10011");
    const MODEL_PTR model = make_model(run.group);
    streams.clear();
    asmhost::clear_call_log();
    model->process_atom(&run.atom, streams);
    EXPECT_EQ(bits_written(streams), c.expected);
    const std::vector<std::string> expected_calls = {"get_type", "resolve_index a0 -> 2",
                                                     "get_enum_data a0 11795 -> true", "get_device_enum", c.read};
    EXPECT_EQ(calls_but_writes(), expected_calls);
    for (const std::string& call : asmhost::call_log()) {
      EXPECT_EQ(call.find(" " + c.not_read + " "), std::string::npos) << call;
    }
  }
}

TEST_F(ManuToBitvecTest, FailedReadInTheMiddleStopsTheReads) {
  ATOM_RUN run(3584);
  run.atom.set_enum(4768, 5);
  run.atom.set_bits(2101, "10110011");
  run.atom.set_bits(2102, "110100");
  run.atom.set_bits(2104, "10");
  run.atom.set_bits(2112, "1011001110001");
  const MODEL_PTR model = make_model(run.group);
  asmhost::clear_call_log();
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&run.atom, streams); });
  EXPECT_EQ(error.text(), "Failed to get gnumber bitvec data from atom.");
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), MODEL_FILE);
  const std::vector<std::string> expected_calls = {
      "get_type",
      "resolve_index a0 -> 2",
      "get_enum_data a0 4768 -> true",
      "get_bitvec_data a0 2101 -> true",
      "get_bitvec_data a0 2102 -> true",
      "get_bitvec_data a0 2103 -> false",
  };
  EXPECT_EQ(asmhost::call_log(), expected_calls);
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(ManuToBitvecTest, EveryReadFailureHasItsText) {
  struct FAILURE {
    const ENCODER* encoder;
    int missing;  // the cga_id of the setting left out
    const char* text;
  };
  const FAILURE failures[] = {
      {&TX_CID_PATTERN, 4856, "Failed to get digi_tx_8g: CID_PATTERN enum data from atom"},
      {&TX_CID_PATTERN, 2118, "Failed to get digi_tx_8g CID_PATTERN_LEN bitvec data from atom."},
      {&WA_PD, 4765, "Failed to get wa_pd enum data from atom"},
      {&WA_PD, 2100, "Failed to get wa_pd_data bitvec data from atom."},
      {&WA_SYNC_SM_CTRL, 4768, "Failed to get sync_sm_ctrl enum data from atom"},
      {&WA_SYNC_SM_CTRL, 2101, "Failed to get knumber bitvec data from atom."},
      {&WA_SYNC_SM_CTRL, 2102, "Failed to get enumber bitvec data from atom."},
      {&WA_SYNC_SM_CTRL, 2103, "Failed to get gnumber bitvec data from atom."},
      {&WA_SYNC_SM_CTRL, 2104, "Failed to get osnumber bitvec data from atom."},
      {&WA_SYNC_SM_CTRL, 2112, "Failed to get vnumber bitvec data from atom."},
      {&FIXED_PAT_DET, 4824, "Failed to get FIXED_PAT_DET enum data from atom"},
      {&FIXED_PAT_DET, 2117, "Failed to get FIXED_PAT_NUM bitvec data from atom."},
      {&WA_CLK_SLIP_SPACING, 4771, "Failed to get WA_CLK_SLIP_SPACING enum data from atom"},
      {&WA_CLK_SLIP_SPACING, 2105, "Failed to get WA_CLK_SLIP_SPACING_DATA bitvec data from atom."},
      {&RUNLENGTH_CHECK, 4812, "Failed to get RUNLENGTH_CHECK enum data from atom"},
      {&RUNLENGTH_CHECK, 2114, "Failed to get RUNLENGTH_VAL bitvec data from atom."},
      {&RATE_MATCH, 4775, "Failed to get RATE_MATCH enum data from atom"},
      {&RATE_MATCH, 2115, "Failed to get CLKCMP_PATTERN_P bitvec data from atom."},
      {&RATE_MATCH, 2116, "Failed to get CLKCMP_PATTERN_N bitvec data from atom."},
      {&RX_BYTE_ORDER, 4784, "Failed to get digi_rx_8g: BYTE_ORDER enum data from atom"},
      {&RX_BYTE_ORDER, 2107, "Failed to get pcs_digi_rx BO_PATTERN bitvec data from atom."},
      {&RX_BYTE_ORDER, 2108, "Failed to get pcs_digi_rx BO_PAD bitvec data from atom."},
      {&DW_ONE_OR_TWO_SYMBOL_BO, 4799, "Failed to get digi_rx_8g: DW_ONE_OR_TWO_SYMBOL_BO enum data from atom"},
      {&DW_ONE_OR_TWO_SYMBOL_BO, 2107, "Failed to get pcs_digi_rx BO_PATTERN bitvec data from atom."},
      {&RX_CID_PATTERN, 4788, "Failed to get digi_rx_8g: CID_PATTERN enum data from atom"},
      {&RX_CID_PATTERN, 2109, "Failed to get pcs_digi_rx CID_PATTERN_LEN bitvec data from atom."},
      {&CDR_CTRL, 4790, "Failed to get digi_rx_8g: CDR_CTRL enum data from atom"},
      {&CDR_CTRL, 2110, "Failed to get pcs_digi_rx WAIT_CNT bitvec data from atom."},
      {&CDR_CTRL, 2111, "Failed to get pcs_digi_rx MASK_CNT bitvec data from atom."},
      {&AUTO_SPEED_NEGO, 4839, "Failed to get digi_rx_8g: AUTO_SPEED_NEGO enum data from atom"},
      {&AUTO_SPEED_NEGO, 2113, "Failed to get pcs_digi_rx pma_done_count bitvec data from atom."},
      {&BITSLIP_WAIT_CNT_UINT, 11795, "Failed to get pcs10g_rx: BLKSYNC_BITSLIP_WAIT_CNT enum data from atom"},
      {&BITSLIP_WAIT_CNT_UINT, 545, "Failed to get pcs10g_rx BITSLIP_WAIT_CNT_USER uint data from atom."},
      {&BITSLIP_WAIT_CNT_BITS, 3713, "Failed to get pcs10g_rx BITSLIP_WAIT_CNT_USER bitvec data from atom."},
      {&DISPCHK_RD_LEVEL, 11796, "Failed to get pcs10g_rx: DISPCHK_RD_LEVEL enum data from atom"},
      {&DISPCHK_RD_LEVEL, 3710, "Failed to get pcs10g_rx DISPCHK_RD_LEVEL_USER bitvec data from atom."},
      {&FRMSYNC_MFRM_LENGTH, 11798, "Failed to get pcs10g_rx: FRMGEN_MFRM_LENGTH enum data from atom"},
      {&FRMSYNC_MFRM_LENGTH, 546, "Failed to get pcs10g_rx FRMGEN_MFRM_LENGTH_USER uint data from atom."},
      {&BER_XUS_TIMER_WINDOW, 11799, "Failed to get pcs10g_rx: BER_XUS_TIMER_WINDOW enum data from atom"},
      {&BER_XUS_TIMER_WINDOW, 3712, "Failed to get pcs_digi10g_rx BER_XUS_TIMER_WINDOW_USER bitvec data from atom."},
      {&FRMGEN_MFRM_LENGTH, 11811, "Failed to get pcs10g_tx: FRMGEN_MFRM_LENGTH enum data from atom"},
      {&FRMGEN_MFRM_LENGTH, 555, "Failed to get pcs10g_tx FRMGEN_MFRM_LENGTH_USER uint data from atom."},
      {&SCRM_SEED, 11816, "Failed to get pcs10g_tx: SCRM_SEED enum data from atom"},
      {&SCRM_SEED, 3717, "Failed to get pcs10g_tx SCRM_SEED_USER bitvec data from atom."},
  };
  for (const FAILURE& failure : failures) {
    SCOPED_TRACE("type " + std::to_string(failure.encoder->type) + " without " + std::to_string(failure.missing));
    host.device_info().set_device(failure.encoder->device);
    ATOM_RUN run(failure.encoder->type);
    if (failure.missing != failure.encoder->enum_cga_id) run.atom.set_enum(failure.encoder->enum_cga_id, 0);
    for (const int cga_id : failure.encoder->user_cga_ids) {
      if (cga_id == failure.missing) continue;
      run.atom.set_bits(cga_id, "0");
      run.atom.set_uint(cga_id, 0);
    }
    const MODEL_PTR model = make_model(run.group);
    streams.clear();
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&run.atom, streams); });
    EXPECT_EQ(error.text(), failure.text);
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), MODEL_FILE);
    EXPECT_TRUE(streams.writes().empty());
  }
}

TEST_F(ManuToBitvecTest, FailedEncoderWritesNothingAfterAllReads) {
  ATOM_RUN run(3597);
  run.atom.set_enum(4775, 8);
  run.atom.set_bits(2115, "10110011100011110000");
  run.atom.set_bits(2116, "1101001000111011000");
  const MODEL_PTR model = make_model(run.group);
  asmhost::clear_call_log();
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&run.atom, streams); });
  EXPECT_EQ(error.text(), "Incorrect PCS8G_DIGI_RX_RATE_MATCH size in DW_BASIC mode");
  const std::vector<std::string> expected_calls = {"get_type", "resolve_index a0 -> 2", "get_enum_data a0 4775 -> true",
                                                   "get_bitvec_data a0 2115 -> true",
                                                   "get_bitvec_data a0 2116 -> true"};
  EXPECT_EQ(asmhost::call_log(), expected_calls);
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(ManuToBitvecTest, IndexMinusOneReadsAndWritesNothing) {
  for (const int type : {3539, 3584, 3750, 3860, 3541}) {
    SCOPED_TRACE("type " + std::to_string(type));
    asmhost::ARCH_GROUP_DESC group(3584, 0);
    asmhost::ATOM atom("a0", 1);
    atom.set_enum(4768, 0);
    atom.set_enum(11795, 0);
    const MODEL_PTR model = make_model(group);
    group.set_type(type);  // 3541 is not a type of the model
    asmhost::clear_call_log();
    model->process_atom(&atom, streams);
    EXPECT_EQ(asmhost::call_log(), (std::vector<std::string>{"get_type", "resolve_index a0 -> -1"}));
    EXPECT_TRUE(streams.writes().empty());
  }
}

TEST_F(ManuToBitvecTest, UnknownArchTypeIsReportedBeforeAnyRead) {
  ATOM_RUN run(3552);
  run.atom.set_enum(4856, 1);
  run.atom.set_bits(2118, "10110010");
  const MODEL_PTR model = make_model(run.group);
  run.group.set_type(3553);
  asmhost::clear_call_log();
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&run.atom, streams); });
  EXPECT_EQ(error.text(), "unknown arch_type for SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC archgroup");
  EXPECT_EQ(error.module(), "SETMAP");
  EXPECT_EQ(error.file(), MODEL_FILE);
  EXPECT_EQ(asmhost::call_log(), (std::vector<std::string>{"get_type", "resolve_index a0 -> 2"}));
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(ManuToBitvecTest, AcceptedFamilies) {
  for (const int family : {8, 17, 48}) {
    SCOPED_TRACE("family " + std::to_string(family));
    host.set_family(family);
    EXPECT_EQ(encode(TX_CID_PATTERN, 1, {"10110010"}), "110110010");
  }
}

TEST_F(ManuToBitvecTest, OtherFamiliesAreRejectedAtConstruction) {
  for (const int family : {9, 0, 47}) {
    SCOPED_TRACE("family " + std::to_string(family));
    host.set_family(family);
    const asmhost::ARCH_GROUP_DESC group(3552, 0);
    const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { make_model(group); });
    EXPECT_EQ(error.text(), "unknown family for HSSI MANU_TO_BITVEC");
    EXPECT_EQ(error.module(), "SETMAP");
    EXPECT_EQ(error.file(), MODEL_FILE);
    expect_report_line(error.text(), error.line());
  }
}

TEST_F(ManuToBitvecTest, HolderWithoutMemoryIsReported) {
  ATOM_RUN run(3552);
  run.atom.set_enum(4856, 1);
  run.atom.set_bits(2118, "10110010");
  const MODEL_PTR model = make_model(run.group);
  asmhost::mem_fail_class("ZEL_ENUM_TYPE");
  asmhost::clear_call_log();
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] { model->process_atom(&run.atom, streams); });
  asmhost::mem_fail_reset();
  EXPECT_EQ(error.text(), "enum_base != NULL");
  EXPECT_EQ(error.file(), MODEL_FILE);
  EXPECT_FALSE(log_has("get_enum_data a0 4856 -> true"));
  EXPECT_TRUE(streams.writes().empty());
}

TEST_F(ManuToBitvecTest, OneModelServesEveryAtomOfItsGroup) {
  asmhost::ARCH_GROUP_DESC group(3616, 0);
  asmhost::ATOM first("a0", 1);
  asmhost::ATOM second("a1", 2);
  first.set_enum(4790, 2);
  first.set_bits(2110, "10110010");
  first.set_bits(2111, "1100111010");
  second.set_enum(4790, 0);
  second.set_bits(2110, "10110010");
  second.set_bits(2111, "1100111010");
  group.set_index(&first, 4);
  group.set_index(&second, 7);
  const MODEL_PTR model = make_model(group);
  model->process_atom(&first, streams);
  model->process_atom(&second, streams);
  ASSERT_EQ(streams.writes().size(), 60u);
  std::string at_four;
  std::string at_seven;
  for (const ASMDB_SETTING_STREAMS::WRITE& write : streams.writes()) {
    (write.index == 4 ? at_four : at_seven).insert(0, 1, write.value != 0 ? '1' : '0');
  }
  EXPECT_EQ(at_four,
            "11"
            "10110010"
            "1100111010" +
                zeros(10));
  EXPECT_EQ(at_seven, zeros(30));
}

}  // namespace
