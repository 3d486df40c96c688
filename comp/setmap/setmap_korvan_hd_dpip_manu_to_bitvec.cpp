// The hand-written transceiver models and their bit-pattern encoders.
#include "setmap_korvan_hd_dpip_manu_to_bitvec.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "asm_chip_model.h"
#include "asmdb_setting.h"
#include "cdb_atom.h"
#include "cga_interface.h"
#include "dev_device.h"
#include "setmap_bit_pattern.h"
#include "zel_bool_vector_sys.h"
#include "zel_enum_type.h"

namespace {

using namespace setmap_pattern;

// Turns transceiver settings of an atom into assembler mux writes, by fixed tables keyed on
// arch-group type. In the main model, process_atom resolves an index, finds the type's row, reads
// its mode and user settings, and lets the row's encoder build a bit vector from a table of bit
// segments. The enable, 10G PCS, QIRN and PPMSEL models further down write bit vectors,
// enumeration strings or plain numbers at the atom's own index, at the index of a related block,
// or both. They share the framework's statics for the setting reader, the device, the family and
// the current atom. An index of -1 means no write, while a setting that cannot be read is an
// internal error.
constexpr char FILE_NAME[] = "comp/setmap/setmap_korvan_hd_dpip_manu_to_bitvec.cpp";

using MODEL = SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC;

// An enumeration setting read into a fresh holder made with -1. A failed read is the internal error failure.
SETMAP_ENUM_HOLDER read_enum(SETMAP_ENUM_HOLDER (*new_holder)(int initial, const char* file), CDB_ATOM_NODE* atom,
                             int cga_id, const char* failure) {
  // The site recorded here is this line for every caller, so the failure text is what tells one
  // failed read from another. Give each call a text that names its setting.
  return setmap_read_enum(new_holder, -1, atom, cga_id, failure, SETMAP_SITE{FILE_NAME, __LINE__});
}

// The value of such a read; the holder is gone once the value is taken.
int read_enum_value(SETMAP_ENUM_HOLDER (*new_holder)(int initial, const char* file), CDB_ATOM_NODE* atom, int cga_id,
                    const char* failure) {
  // The holder is a temporary that lives to the end of this full expression, so get_int_value
  // still has an object to work on. Do not keep a pointer to the holder from here.
  return read_enum(new_holder, atom, cga_id, failure)->get_int_value();
}

// A linear search that stops at the first match. T is deduced from both arguments, so the list and
// the value must have the same type or the call does not compile.
template <class T, std::size_t N>
constexpr bool listed(const T (&list)[N], T value) {
  for (const T& item : list) {
    if (item == value) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC: the settings that each arch-group type reads.

enum class READ : std::uint8_t { NONE, BITS, UINT };

// One user setting of an encoder. READ::NONE is the zero enumerator, so entries that a table
// leaves out of a settings array become NONE with a null text, which marks the end of the list.
struct USER_SETTING {
  READ read;
  int cga_id;
  const char* failure;  // the internal error of a failed read
};

constexpr USER_SETTING bits_setting(int cga_id, const char* failure) {
  return USER_SETTING{READ::BITS, cga_id, failure};
}
constexpr USER_SETTING uint_setting(int cga_id, const char* failure) {
  return USER_SETTING{READ::UINT, cga_id, failure};
}

// The longest form is that of WA_SYNC_SM_CTRL with five reads. A form with more settings than this
// does not compile, because its initializer has too many entries.
constexpr std::size_t MAX_USER_SETTINGS = 5;

// What the reads of one atom give: the bit vectors in read order, and the unsigned number.
struct USER_VALUES {
  // Filled from index 0 upwards by the BITS settings alone, so the position here is the position
  // among the vector reads. call_encoder goes up to v[4], so the array needs at least five places.
  ZEL_BOOL_VECTOR vectors[MAX_USER_VECTORS];
  // There is one slot for an unsigned setting, so a second UINT read in one form would overwrite
  // the first. form_matches rules that out, since no encoder signature takes more than one number.
  std::uint32_t number = 0;
};

// An encoder as a row calls it, with the user values that it takes.
struct ENCODER_CALL {
  // A plain function pointer in front of the member functions, so that encoders with different
  // parameter lists fit in one table. It points to an instance of call_encoder.
  void (*call)(const MODEL& model, int value, const USER_VALUES& users, ZEL_BOOL_VECTOR& output);
  std::uint32_t vector_count;
  std::uint32_t number_count;
};

using BITS_1 = void (MODEL::*)(int, const ZEL_BOOL_VECTOR&, ZEL_BOOL_VECTOR&) const;
using BITS_2 = void (MODEL::*)(int, const ZEL_BOOL_VECTOR&, const ZEL_BOOL_VECTOR&, ZEL_BOOL_VECTOR&) const;
using BITS_5 = void (MODEL::*)(int, const ZEL_BOOL_VECTOR&, const ZEL_BOOL_VECTOR&, const ZEL_BOOL_VECTOR&,
                               const ZEL_BOOL_VECTOR&, const ZEL_BOOL_VECTOR&, ZEL_BOOL_VECTOR&) const;
using UINT_1 = void (MODEL::*)(int, std::uint32_t, ZEL_BOOL_VECTOR&) const;

// These overloads work out from the encoder's signature alone how many vectors and numbers it
// takes. The call pointer stays null here, and encoder() fills it in. An encoder with another
// signature needs its own alias, its own overload and its own branch in call_encoder.
constexpr ENCODER_CALL encoder_call(BITS_1) { return ENCODER_CALL{nullptr, 1, 0}; }
constexpr ENCODER_CALL encoder_call(BITS_2) { return ENCODER_CALL{nullptr, 2, 0}; }
constexpr ENCODER_CALL encoder_call(BITS_5) { return ENCODER_CALL{nullptr, 5, 0}; }
constexpr ENCODER_CALL encoder_call(UINT_1) { return ENCODER_CALL{nullptr, 0, 1}; }

// Unpacks the user values into the argument list of one encoder that is fixed at compile time. The
// vectors go in the order in which they were read, so the order of settings in a row must be the
// order of the encoder's parameters.
template <auto ENCODER>
void call_encoder(const MODEL& model, int value, const USER_VALUES& users, ZEL_BOOL_VECTOR& output) {
  const ZEL_BOOL_VECTOR* v = users.vectors;
  // The branch is chosen at compile time, and the others are discarded, as they would not compile
  // for this signature. The last branch takes whatever is left as five vectors, so a new vector
  // count without a branch of its own ends in a build error there.
  if constexpr (encoder_call(ENCODER).number_count == 1) {
    (model.*ENCODER)(value, users.number, output);
  } else if constexpr (encoder_call(ENCODER).vector_count == 1) {
    (model.*ENCODER)(value, v[0], output);
  } else if constexpr (encoder_call(ENCODER).vector_count == 2) {
    (model.*ENCODER)(value, v[0], v[1], output);
  } else {
    (model.*ENCODER)(value, v[0], v[1], v[2], v[3], v[4], output);
  }
}

// Joins the counts taken from the signature with the matching call_encoder instance. Counts and
// call come from the same template argument, so a row cannot pair one encoder with the counts of
// another.
template <auto ENCODER>
constexpr ENCODER_CALL encoder() {
  ENCODER_CALL call = encoder_call(ENCODER);
  call.call = &call_encoder<ENCODER>;
  return call;
}

// The user settings of a type in call order, and its encoder.
struct USER_FORM {
  // The encoder and its settings belong together: form_matches checks at compile time that the
  // number of BITS and UINT reads is what this encoder takes.
  ENCODER_CALL encoder;
  USER_SETTING settings[MAX_USER_SETTINGS];
};

// A type whose vector comes from an encoder: its enumeration setting and its user settings.
struct ENUM_ROW {
  int type;
  int enum_cga_id;
  SETMAP_ENUM_HOLDER (*new_holder)(int initial, const char* file);
  const char* enum_failure;
  USER_FORM form;
  // Replaces the whole form, both encoder and settings, and not just one read. It is a pointer to
  // a constant with static storage, so the row does not own it. The enumeration setting is read
  // the same way with either form.
  const USER_FORM* uint_device_form;  // the form on the devices of UINT_DEVICES, or null
};

// E fixes the holder type from which the mode setting is read. It must be the enumeration of
// enum_cga_id, because the table keeps only a function pointer and an int, and nothing later
// compares the two.
template <class E>
constexpr ENUM_ROW enum_row(int type, int enum_cga_id, const char* enum_failure, const USER_FORM& form,
                            const USER_FORM* uint_device_form = nullptr) {
  return ENUM_ROW{type, enum_cga_id, &setmap_new_enum_holder<E>, enum_failure, form, uint_device_form};
}

// Devices whose bit-slip wait count is an unsigned setting.
constexpr DEV_DEVICE_ENUM UINT_DEVICES[] = {413, 425, 427};

// The alternative for type 3750: on device 413, 425 or 427 the wait count is read as an unsigned
// number from setting 545, and on other devices as a bit vector from setting 3713. Both forms take
// the same mode value from setting 11795.
constexpr USER_FORM BITSLIP_WAIT_CNT_UINT_FORM = {
    encoder<&MODEL::compute_pcs10g_rx_bitslip_wait_cnt_from_uint>(),
    {uint_setting(545, "Failed to get pcs10g_rx BITSLIP_WAIT_CNT_USER uint data from atom.")}};

// Each row reads its mode setting first and then its user settings from left to right. For
// example, type 3597 reads mode 4775, then 2115 into vectors[0] and 2116 into vectors[1], which
// arrive in the encoder as clkcmp_pattern_p and clkcmp_pattern_n. User settings may be shared
// between rows: 2107 serves both 3606 and 3607.
constexpr ENUM_ROW ENUM_ROWS[] = {
    enum_row<CDB_HD_PCS8G_DIGI_TX_CID_PATTERN_ENUM>(
        3552, 4856, "Failed to get digi_tx_8g: CID_PATTERN enum data from atom",
        {encoder<&MODEL::compute_digi_8g_tx_cid_pattern>(),
         {bits_setting(2118, "Failed to get digi_tx_8g CID_PATTERN_LEN bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_WA_PD_ENUM>(
        3583, 4765, "Failed to get wa_pd enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_wa_pd>(),
         {bits_setting(2100, "Failed to get wa_pd_data bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_WA_SYNC_SM_CTRL_ENUM>(
        3584, 4768, "Failed to get sync_sm_ctrl enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_wa_sm_ctrl>(),
         {bits_setting(2101, "Failed to get knumber bitvec data from atom."),
          bits_setting(2102, "Failed to get enumber bitvec data from atom."),
          bits_setting(2103, "Failed to get gnumber bitvec data from atom."),
          bits_setting(2104, "Failed to get osnumber bitvec data from atom."),
          bits_setting(2112, "Failed to get vnumber bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_FIXED_PAT_DET_ENUM>(
        3586, 4824, "Failed to get FIXED_PAT_DET enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_fixed_pat_det>(),
         {bits_setting(2117, "Failed to get FIXED_PAT_NUM bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_WA_CLK_SLIP_SPACING_ENUM>(
        3590, 4771, "Failed to get WA_CLK_SLIP_SPACING enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_wa_clk_slip_spacing>(),
         {bits_setting(2105, "Failed to get WA_CLK_SLIP_SPACING_DATA bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK_ENUM>(
        3594, 4812, "Failed to get RUNLENGTH_CHECK enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_runlength_check>(),
         {bits_setting(2114, "Failed to get RUNLENGTH_VAL bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_RATE_MATCH_ENUM>(
        3597, 4775, "Failed to get RATE_MATCH enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_rate_match>(),
         {bits_setting(2115, "Failed to get CLKCMP_PATTERN_P bitvec data from atom."),
          bits_setting(2116, "Failed to get CLKCMP_PATTERN_N bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_BYTE_ORDER_ENUM>(
        3606, 4784, "Failed to get digi_rx_8g: BYTE_ORDER enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_byte_order>(),
         {bits_setting(2107, "Failed to get pcs_digi_rx BO_PATTERN bitvec data from atom."),
          bits_setting(2108, "Failed to get pcs_digi_rx BO_PAD bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_DW_ONE_OR_TWO_SYMBOL_BO_ENUM>(
        3607, 4799, "Failed to get digi_rx_8g: DW_ONE_OR_TWO_SYMBOL_BO enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_dw_one_or_two_symbol_bo>(),
         {bits_setting(2107, "Failed to get pcs_digi_rx BO_PATTERN bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_CID_PATTERN_ENUM>(
        3613, 4788, "Failed to get digi_rx_8g: CID_PATTERN enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_cid_pattern>(),
         {bits_setting(2109, "Failed to get pcs_digi_rx CID_PATTERN_LEN bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_CDR_CTRL_ENUM>(
        3616, 4790, "Failed to get digi_rx_8g: CDR_CTRL enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_cdr_ctrl>(),
         {bits_setting(2110, "Failed to get pcs_digi_rx WAIT_CNT bitvec data from atom."),
          bits_setting(2111, "Failed to get pcs_digi_rx MASK_CNT bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS8G_DIGI_RX_AUTO_SPEED_NEGO_ENUM>(
        3618, 4839, "Failed to get digi_rx_8g: AUTO_SPEED_NEGO enum data from atom",
        {encoder<&MODEL::compute_digi_8g_rx_auto_speed_nego>(),
         {bits_setting(2113, "Failed to get pcs_digi_rx pma_done_count bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS10G_RX_CHNL_BLKSYNC_BITSLIP_WAIT_CNT_ENUM>(
        3750, 11795, "Failed to get pcs10g_rx: BLKSYNC_BITSLIP_WAIT_CNT enum data from atom",
        {encoder<&MODEL::compute_pcs10g_rx_bitslip_wait_cnt>(),
         {bits_setting(3713, "Failed to get pcs10g_rx BITSLIP_WAIT_CNT_USER bitvec data from atom.")}},
        &BITSLIP_WAIT_CNT_UINT_FORM),
    enum_row<CDB_HD_PCS10G_RX_CHNL_DISPCHK_RD_LEVEL_ENUM>(
        3754, 11796, "Failed to get pcs10g_rx: DISPCHK_RD_LEVEL enum data from atom",
        {encoder<&MODEL::compute_pcs10g_rx_dispchk_rd_level>(),
         {bits_setting(3710, "Failed to get pcs10g_rx DISPCHK_RD_LEVEL_USER bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH_ENUM>(
        3760, 11798, "Failed to get pcs10g_rx: FRMGEN_MFRM_LENGTH enum data from atom",
        {encoder<&MODEL::compute_pcs10g_rx_frmsync_mfrm_length>(),
         {uint_setting(546, "Failed to get pcs10g_rx FRMGEN_MFRM_LENGTH_USER uint data from atom.")}}),
    enum_row<CDB_HD_PCS10G_RX_CHNL_BER_XUS_TIMER_WINDOW_ENUM>(
        3769, 11799, "Failed to get pcs10g_rx: BER_XUS_TIMER_WINDOW enum data from atom",
        {encoder<&MODEL::compute_pcs10g_rx_ber_xus_timer_window>(),
         {bits_setting(3712, "Failed to get pcs_digi10g_rx BER_XUS_TIMER_WINDOW_USER bitvec data from atom.")}}),
    enum_row<CDB_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH_ENUM>(
        3842, 11811, "Failed to get pcs10g_tx: FRMGEN_MFRM_LENGTH enum data from atom",
        {encoder<&MODEL::compute_pcs10g_tx_frmgen_mfrm_length>(),
         {uint_setting(555, "Failed to get pcs10g_tx FRMGEN_MFRM_LENGTH_USER uint data from atom.")}}),
    enum_row<CDB_HD_PCS10G_TX_CHNL_SCRM_SEED_ENUM>(
        3860, 11816, "Failed to get pcs10g_tx: SCRM_SEED enum data from atom",
        {encoder<&MODEL::compute_pcs10g_tx_scrm_seed>(),
         {bits_setting(3717, "Failed to get pcs10g_tx SCRM_SEED_USER bitvec data from atom.")}}),
};
// A new row goes at its place in type order, not at the end of the table, or the build stops here.
static_assert(setmap_types_rising(ENUM_ROWS), "enumeration rows by rising type");

// The reads of a form give exactly the user values that its encoder takes.
constexpr bool form_matches(const USER_FORM& form) {
  // Counts the reads by kind over the whole array, unused NONE entries included. read_user_values
  // stops at the first NONE, so settings must be packed from the front: a gap would pass these
  // counts and yet cut the reads short.
  std::uint32_t vectors = 0;
  std::uint32_t numbers = 0;
  for (const USER_SETTING& setting : form.settings) {
    if (setting.read == READ::BITS) ++vectors;
    if (setting.read == READ::UINT) ++numbers;
    // A real read must have a text to report, while the unused NONE entries keep their null text.
    if (setting.read != READ::NONE && setting.failure == nullptr) return false;
  }
  return vectors == form.encoder.vector_count && numbers == form.encoder.number_count;
}

// Checks the alternative form of a row as well as its main one, so both the vector and the number
// form of type 3750 are held to the signatures of their encoders.
template <std::size_t N>
constexpr bool forms_match(const ENUM_ROW (&rows)[N]) {
  for (const ENUM_ROW& row : rows) {
    if (!form_matches(row.form)) return false;
    if (row.uint_device_form != nullptr && !form_matches(*row.uint_device_form)) return false;
  }
  return true;
}
static_assert(forms_match(ENUM_ROWS), "every row reads what its encoder takes");

// The two 8G PIPE types: five 6-bit fields, from [29:24] down to [5:0].
constexpr std::size_t PIPE_FIELD_COUNT = 5;
constexpr std::uint32_t PIPE_FIELD_WIDTH = 6;
// Equals PIPE_FIELD_COUNT times PIPE_FIELD_WIDTH, 5 * 6 = 30, and the offsets step down by 6 so
// that the fields touch without overlap. Change these four constants together.
constexpr std::uint32_t PIPE_WIDTH = 30;
constexpr std::uint32_t PIPE_FIELD_OFFSETS[PIPE_FIELD_COUNT] = {24, 18, 12, 6, 0};

struct PIPE_ROW {
  int type;
  // The position in this array decides where a setting lands. For type 3539, setting 2132 goes to
  // [29:24] and setting 2130 to [5:0].
  int cga_ids[PIPE_FIELD_COUNT];  // in the order of PIPE_FIELD_OFFSETS
};

constexpr PIPE_ROW PIPE_ROWS[] = {
    {3539, {2132, 2122, 2124, 2127, 2130}},
    {3540, {2126, 2129, 2123, 2121, 2131}},
};
static_assert(setmap_types_rising(PIPE_ROWS), "PIPE rows by rising type");

// The class's two kinds of rows against the class list.
SETMAP_CHECK_CLASS(SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC, std::size(ENUM_ROWS) + std::size(PIPE_ROWS));
// Names the mode setting as the id of a row. User settings are left out, since two rows may well
// read the same one, as 3606 and 3607 do with 2107.
constexpr int setmap_row_cga_id(const ENUM_ROW& row) { return row.enum_cga_id; }
static_assert(setmap_cga_ids_once(ENUM_ROWS), "no mode setting read by two rows");

// The user settings in call order; the first failed read stops with its own text.
void read_user_values(const USER_FORM& form, CDB_ATOM_NODE* atom, USER_VALUES& users) {
  // Counts the vectors alone, apart from the position in the settings array, so that the vectors
  // stay without gaps even if a form were to mix number and vector reads.
  std::size_t vector = 0;
  for (const USER_SETTING& setting : form.settings) {
    bool found = true;
    switch (setting.read) {
      case READ::NONE:
        // NONE ends the list, and settings placed after it would not be read.
        return;
      case READ::BITS:
        found = ASM_MODEL::s_cga_interface->get_bitvec_data(atom, setting.cga_id, &users.vectors[vector++]);
        break;
      case READ::UINT:
        found = ASM_MODEL::s_cga_interface->get_cga_uint_data(atom, setting.cga_id, &users.number);
        break;
    }
    // The reported line is the same for all user settings, so the row's own text is what
    // identifies the setting. The report comes before the next read, so the first failure in call
    // order is the one seen.
    if (!found) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, setting.failure);
  }
}

// Reads the mode, picks the form, reads that form's settings and then encodes. Each user setting
// of the form is read whatever the mode is, so a failed read counts even in a mode that ignores
// the value. In WA_SYNC_SM_CTRL mode 0, for instance, all five numbers are still read though the
// pattern is fixed.
void encode_atom(const MODEL& model, const ENUM_ROW& row, CDB_ATOM_NODE* atom, ZEL_BOOL_VECTOR& output) {
  const int value = read_enum_value(row.new_holder, atom, row.enum_cga_id, row.enum_failure);
  const USER_FORM* form = &row.form;
  // The null test comes first, so the device is asked only for rows that have a second form.
  if (row.uint_device_form != nullptr && listed(UINT_DEVICES, ASM_MODEL::s_ddb_proxy->device_info->get_device_enum())) {
    form = row.uint_device_form;
  }
  // Made anew for each atom, so no vector or number from an earlier atom can reach the encoder.
  USER_VALUES users;
  read_user_values(*form, atom, users);
  form->encoder.call(model, value, users, output);
}

constexpr DEV_FAMILY_ENUM FAMILIES[] = {8, 17, 48};

}  // namespace

// The family is checked once, at construction, so process_atom can work from its tables without
// asking again.
SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_MODEL(arch_group) {
  if (!listed(FAMILIES, ASM_MODEL::s_base_family)) {
    setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown family for HSSI MANU_TO_BITVEC");
  }
}

SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::~SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC() = default;

// Handles one atom in three steps: resolve where to write, build the vector by one of the two
// kinds of rows, and write it. A type is expected in PIPE_ROWS or in ENUM_ROWS, and the search in
// ENUM_ROWS runs only when the first finds nothing.
void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  const int type = m_arch_group->get_type();
  long index = -1;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = 0;
  resolve_index(atom, &index, &block_type);
  // Nothing to write for this atom. Leaving before any setting is read matters, because a failed
  // read further down is an internal error.
  if (index == -1) return;

  ZEL_BOOL_VECTOR output;
  if (const PIPE_ROW* pipe = setmap_find_type(PIPE_ROWS, std::size(PIPE_ROWS), type)) {
    // The vector must have its full 30 bits before the fields are placed, since place_bitvec_field
    // copies into bits that are already there. Starting from false gives 0 wherever a setting is
    // too narrow.
    output.resize(PIPE_WIDTH, false);
    for (std::size_t i = 0; i < PIPE_FIELD_COUNT; ++i) {
      // Each field is placed on its own, without overlap, so the order of the five calls matters
      // only for which failed read is reported first.
      place_bitvec_field(atom, pipe->cga_ids[i], output, PIPE_FIELD_OFFSETS[i], PIPE_FIELD_WIDTH);
    }
  } else if (const ENUM_ROW* row = setmap_find_type(ENUM_ROWS, std::size(ENUM_ROWS), type)) {
    encode_atom(*this, *row, atom, output);
  } else {
    // Reached only for an atom whose index was resolved, so a type without a row shows up at the
    // first atom that would be written and not at construction.
    setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, SETMAP_UNKNOWN_TYPE_TEXT(SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC));
  }
  vector_mux_select(static_cast<unsigned long>(index), output, streams);
}

// A setting narrower than width gives 0 above its own bits; bits above width are not used. The
// field starts empty: the reader replaces a vector whole, so storage sized here would only be freed.
void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::place_bitvec_field(CDB_ATOM_NODE* atom, int cga_id, ZEL_BOOL_VECTOR& output,
                                                              std::uint32_t offset, std::uint32_t width) const {
  ZEL_BOOL_VECTOR field;
  if (!ASM_MODEL::s_cga_interface->get_bitvec_data(atom, cga_id, &field)) {
    setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "Failed to get RVOD pr RPRE_EMPH bitvec data from 8G PIPE atom.");
  }
  // Takes the low width bits of the setting. With offset 24 and width 6, field[5:0] goes to
  // output[29:24]. Width must be at least 1, because width - 1 is unsigned and would wrap for 0.
  copy_field(output, offset, field, width - 1, 0);
}

// ---------------------------------------------------------------------------------------------
// 8G PCS encoders.

namespace {
namespace wa_clk_slip_spacing {
// Value 0 gives 10 bits with bit 4 set, which is the number 16, and ignores the user's data. Value
// 1 has no segments and passes the user's vector on.
constexpr MODE MODES[] = {
    {0, 10, {text_at(4, "1")}},
    {1, COPY, {}},
};
// The second argument goes with the number of user vectors that the encoder hands over: 1 here, 2
// for the encoders with two vectors, 5 for WA_SYNC_SM_CTRL and 0 where the input is a number.
static_assert(modes_valid(MODES, 1), "WA_CLK_SLIP_SPACING modes");
}  // namespace wa_clk_slip_spacing
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_wa_clk_slip_spacing(
    int value, const ZEL_BOOL_VECTOR& wa_clk_slip_spacing_data, ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_WA_CLK_SLIP_SPACING",
               wa_clk_slip_spacing::MODES, value, vectors_in(wa_clk_slip_spacing_data), output);
}

namespace {
namespace runlength_check {
constexpr std::uint32_t RUNLENGTH_VAL = 0;
// Modes 1 and 2 differ in bit 5. Mode 1 fixes it to 0 and takes five bits of the user value, while
// mode 2 takes six. With a user value of 35, 100011 in binary, mode 1 gives 1000011 and mode 2
// gives 1100011.
constexpr MODE MODES[] = {
    {0, 7, {}},
    {1, 7, {text_at(5, "10"), field_at(0, RUNLENGTH_VAL, 4, 0)}},
    {2, 7, {text_at(6, "1"), field_at(0, RUNLENGTH_VAL, 5, 0)}},
};
static_assert(modes_valid(MODES, 1), "RUNLENGTH_CHECK modes");
}  // namespace runlength_check
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_runlength_check(int value,
                                                                              const ZEL_BOOL_VECTOR& runlength_val,
                                                                              ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_RUNLENGTH_CHECK",
               runlength_check::MODES, value, vectors_in(runlength_val), output);
}

namespace {
namespace fixed_pat_det {
constexpr std::uint32_t FIXED_PAT_NUM = 0;
// Mode 1 puts a 1 in bit 4 above the low four bits of the user value: 0110 becomes 10110. Mode 0
// does not use the value, though it has been read by then.
constexpr MODE MODES[] = {
    {0, 5, {}},
    {1, 5, {text_at(4, "1"), field_at(0, FIXED_PAT_NUM, 3, 0)}},
};
static_assert(modes_valid(MODES, 1), "FIXED_PAT_DET modes");
}  // namespace fixed_pat_det
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_fixed_pat_det(int value,
                                                                            const ZEL_BOOL_VECTOR& fixed_pat_num,
                                                                            ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_FIXED_PAT_DET",
               fixed_pat_det::MODES, value, vectors_in(fixed_pat_num), output);
}

namespace {
namespace dw_one_or_two_symbol_bo {
constexpr std::uint32_t BO_PATTERN = 0;
// Modes 2 to 4 take 8, 9 or 10 bits of BO_PATTERN from bit 10 upwards and place them from bit 1,
// between a prefix and a 1 in bit 0. The prefix shrinks as the field grows, so each adds up to 12
// bits: 3 + 8 + 1, 2 + 9 + 1 and 1 + 10 + 1.
constexpr MODE MODES[] = {
    {0, 12, {}},
    {1, 12, {text_at(11, "1"), text_at(0, "1")}},
    {2, 12, {text_at(9, "011"), field_at(1, BO_PATTERN, 17, 10), text_at(0, "1")}},
    {3, 12, {text_at(10, "01"), field_at(1, BO_PATTERN, 18, 10), text_at(0, "1")}},
    {4, 12, {text_at(11, "0"), field_at(1, BO_PATTERN, 19, 10), text_at(0, "1")}},
};
static_assert(modes_valid(MODES, 1), "DW_ONE_OR_TWO_SYMBOL_BO modes");
}  // namespace dw_one_or_two_symbol_bo
}  // namespace

// Uses the part of BO_PATTERN from bit 10 up, while compute_digi_8g_rx_byte_order uses the part
// below bit 10 of the same setting. A change to how setting 2107 is laid out touches both
// encoders.
void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_dw_one_or_two_symbol_bo(int value,
                                                                                      const ZEL_BOOL_VECTOR& bo_pattern,
                                                                                      ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_DW_ONE_OR_TWO_SYMBOL_BO",
               dw_one_or_two_symbol_bo::MODES, value, vectors_in(bo_pattern), output);
}

// Receive and transmit CID_PATTERN: [8] = the value, [7:0] = CID_PATTERN_LEN[7:0].
namespace {
namespace cid_pattern {
constexpr std::uint32_t CID_PATTERN_LEN = 0;
// The two modes differ only in bit 8. A length of 5 gives 000000101 in mode 0 and 100000101 in
// mode 1.
constexpr MODE MODES[] = {
    {0, 9, {text_at(8, "0"), field_at(0, CID_PATTERN_LEN, 7, 0)}},
    {1, 9, {text_at(8, "1"), field_at(0, CID_PATTERN_LEN, 7, 0)}},
};
static_assert(modes_valid(MODES, 1), "CID_PATTERN modes");
}  // namespace cid_pattern
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_cid_pattern(int value,
                                                                          const ZEL_BOOL_VECTOR& cid_pattern_len,
                                                                          ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_CID_PATTERN", cid_pattern::MODES,
               value, vectors_in(cid_pattern_len), output);
}

// Shares its mode table with the receive encoder and differs only in the error text, so an edit to
// cid_pattern::MODES changes both directions.
void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_tx_cid_pattern(int value,
                                                                          const ZEL_BOOL_VECTOR& cid_pattern_len,
                                                                          ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_TX_CID_PATTERN", cid_pattern::MODES,
               value, vectors_in(cid_pattern_len), output);
}

namespace {
namespace cdr_ctrl {
// Positions in the vectors_in call of the encoder below: the wait count is passed first and the
// mask count second. Swapping the arguments there without these constants would exchange the two
// fields silently.
constexpr std::uint32_t WAIT_CNT = 0;
constexpr std::uint32_t MASK_CNT = 1;
// Modes 1 and 2 place a two-bit code at [29:28], eight bits of the wait count at [27:20] and ten
// bits of the mask count at [19:10]. No segment covers [9:0]. The two modes differ only in bit 28.
constexpr MODE MODES[] = {
    {0, 30, {}},
    {1, 30, {text_at(28, "10"), field_at(20, WAIT_CNT, 7, 0), field_at(10, MASK_CNT, 9, 0)}},
    {2, 30, {text_at(28, "11"), field_at(20, WAIT_CNT, 7, 0), field_at(10, MASK_CNT, 9, 0)}},
};
static_assert(modes_valid(MODES, 2), "CDR_CTRL modes");
}  // namespace cdr_ctrl
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_cdr_ctrl(int value, const ZEL_BOOL_VECTOR& wait_cnt,
                                                                       const ZEL_BOOL_VECTOR& mask_cnt,
                                                                       ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_CDR_CTRL", cdr_ctrl::MODES,
               value, vectors_in(wait_cnt, mask_cnt), output);
}

// Mode bits [22:20], then n bits of BO_PATTERN at [9+n:10] and n bits of BO_PAD at [n-1:0].
namespace {
namespace byte_order {
constexpr std::uint32_t BO_PATTERN = 0;
constexpr std::uint32_t BO_PAD = 1;

// Builds one row from the mode bits and the symbol width n, so that pattern and pad have the same
// width. For n = 8 the pattern lands at [17:10] and the pad at [7:0], and no segment covers
// [19:18] or [9:8].
constexpr MODE mode_of(int value, const char* mode_bits, std::uint32_t n) {
  // Without user fields n is 0, and n - 1 would wrap to the largest unsigned value, so this case
  // must return before field_at is reached.
  if (n == 0) return MODE{value, 23, {text_at(20, mode_bits)}};
  return MODE{value, 23, {text_at(20, mode_bits), field_at(10, BO_PATTERN, n - 1, 0), field_at(0, BO_PAD, n - 1, 0)}};
}

// Each width occurs twice, with mode bits that differ: modes 1 and 4 take 8 bits, modes 2 and 5
// take 9, and modes 3 and 6 take 10.
constexpr MODE MODES[] = {
    mode_of(0, "000", 0), mode_of(1, "010", 8), mode_of(2, "100", 9),  mode_of(3, "110", 10),
    mode_of(4, "011", 8), mode_of(5, "101", 9), mode_of(6, "111", 10),
};
static_assert(modes_valid(MODES, 2), "BYTE_ORDER modes");
}  // namespace byte_order
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_byte_order(int value, const ZEL_BOOL_VECTOR& bo_pattern,
                                                                         const ZEL_BOOL_VECTOR& bo_pad,
                                                                         ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_BYTE_ORDER", byte_order::MODES,
               value, vectors_in(bo_pattern, bo_pad), output);
}

// Six fields: [37:30], [29:24], [23:16], [15:14], [13] and [12:0].
namespace {
namespace wa_sm_ctrl {
// These positions follow the parameter order of compute_digi_8g_rx_wa_sm_ctrl, which in turn
// follows the read order of settings 2101, 2102, 2103, 2104 and 2112 in the row of type 3584. All
// three places must change together.
constexpr std::uint32_t KNUMBER = 0;
constexpr std::uint32_t ENUMBER = 1;
constexpr std::uint32_t GNUMBER = 2;
constexpr std::uint32_t OSNUMBER = 3;
constexpr std::uint32_t VNUMBER = 4;

// The four fields that modes 5, 6 and 7 share. They fill [37:14] without a gap: 8 + 6 + 8 + 2 = 24
// bits. That leaves the lower 14 bits for what tells those modes apart.
constexpr SEGMENT K = field_at(30, KNUMBER, 7, 0);
constexpr SEGMENT E = field_at(24, ENUMBER, 5, 0);
constexpr SEGMENT G = field_at(16, GNUMBER, 7, 0);
constexpr SEGMENT OS = field_at(14, OSNUMBER, 1, 0);

// Modes 0 to 4 are fixed and modes 5 to 7 use the user's numbers. Mode 0 stands for K 3, E 3, G 3
// and OS 1, and mode 1 for 3, 16, 15 and 0. Only mode 6 uses VNUMBER, at [12:0], where mode 4 has
// the fixed number 4095. Mode 7 sets bit 13 instead.
constexpr MODE MODES[] = {
    {0, 38, {text_at(30, "00000011"), text_at(24, "000011"), text_at(16, "00000011"), text_at(14, "01")}},
    {1, 38, {text_at(30, "00000011"), text_at(24, "010000"), text_at(16, "00001111"), text_at(14, "00")}},
    {2, 38, {text_at(30, "00000011"), text_at(24, "000011"), text_at(16, "00000011"), text_at(14, "00")}},
    {3, 38, {text_at(30, "01111111"), text_at(24, "000011"), text_at(16, "11111111"), text_at(14, "00")}},
    {4,
     38,
     {text_at(30, "01111111"), text_at(24, "000011"), text_at(16, "11111111"), text_at(14, "00"),
      text_at(0, "0111111111111")}},
    {5, 38, {K, E, G, OS}},
    {6, 38, {K, E, G, OS, field_at(0, VNUMBER, 12, 0)}},
    {7, 38, {K, E, G, OS, text_at(13, "1")}},
};
static_assert(modes_valid(MODES, 5), "WA_SYNC_SM_CTRL modes");
}  // namespace wa_sm_ctrl
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_wa_sm_ctrl(
    int value, const ZEL_BOOL_VECTOR& knumber, const ZEL_BOOL_VECTOR& enumber, const ZEL_BOOL_VECTOR& gnumber,
    const ZEL_BOOL_VECTOR& osnumber, const ZEL_BOOL_VECTOR& vnumber, ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_WA_SYNC_SM_CTRL",
               wa_sm_ctrl::MODES, value, vectors_in(knumber, enumber, gnumber, osnumber, vnumber), output);
}

namespace {
namespace auto_speed_nego {
constexpr std::uint32_t PMA_DONE_COUNT = 0;
// In mode 1 the 18 bits of the user's count stand at [36:19], followed by fixed texts at [18:14],
// [13:7] and [6:1], so that the segments touch down to bit 1. Modes 0 and 2 ignore the count, and
// mode 2 sets only bit 39.
constexpr MODE MODES[] = {
    {0, 40, {}},
    {1, 37, {field_at(19, PMA_DONE_COUNT, 17, 0), text_at(14, "10100"), text_at(7, "0110100"), text_at(1, "100100")}},
    {2, 40, {text_at(39, "1")}},
};
static_assert(modes_valid(MODES, 1), "AUTO_SPEED_NEGO modes");
}  // namespace auto_speed_nego
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_auto_speed_nego(int value,
                                                                              const ZEL_BOOL_VECTOR& pma_done_count,
                                                                              ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_AUTO_SPEED_NEGO",
               auto_speed_nego::MODES, value, vectors_in(pma_done_count), output);
}

// A 3-bit code at [42:40] and a 40-bit pattern at [39:0]: fixed, or wa_pd_data[n-1:0].
namespace {
namespace wa_pd {
constexpr std::uint32_t WA_PD_DATA = 0;

// Takes the low n bits of the user's pattern, and bits of the setting above them are dropped. n
// must be at least 1, since n - 1 is unsigned, and at most 40, where the field meets the code at
// bit 40.
constexpr MODE user_pattern(int value, const char* code, std::uint32_t n) {
  return MODE{value, 43, {text_at(40, code), field_at(0, WA_PD_DATA, n - 1, 0)}};
}
// The pattern is written as all 40 digits, highest bit first, including leading zeros. The length
// is checked below the table, so a lost or doubled digit stops the build.
constexpr MODE fixed_pattern(int value, const char* code, const char* pattern) {
  return MODE{value, 43, {text_at(40, code), text_at(0, pattern)}};
}

// The 3-bit code alone does not identify a mode. Modes 7 and 8 both have 001 and differ in how
// much of the user's data they take: with data 0x1BC, mode 7 gives the pattern 0xBC and mode 8
// gives 0x01BC. Modes 16, 17 and 18 are the reverse, one pattern under three codes.
constexpr MODE MODES[] = {
    fixed_pattern(0, "000", "0000000000000000000000000000000000000000"),
    fixed_pattern(1, "001", "0000000000000000000000000000000000000000"),
    user_pattern(2, "000", 7),
    user_pattern(3, "010", 10),
    user_pattern(4, "100", 20),
    user_pattern(5, "110", 40),
    user_pattern(6, "011", 8),
    user_pattern(7, "001", 8),
    user_pattern(8, "001", 16),
    user_pattern(9, "011", 16),
    user_pattern(10, "101", 32),
    fixed_pattern(11, "000", "0000000000000000000000000000000001111100"),
    fixed_pattern(12, "010", "0000000000000000000000000000000101111100"),
    fixed_pattern(13, "001", "0000000000000000000000000001010001101111"),
    fixed_pattern(14, "011", "0000000000000000000000000001010001101111"),
    fixed_pattern(15, "101", "0000000000010100000101000110111101101111"),
    fixed_pattern(16, "001", "0000000000000000000000000111111111111111"),
    fixed_pattern(17, "011", "0000000000000000000000000111111111111111"),
    fixed_pattern(18, "100", "0000000000000000000000000111111111111111"),
    fixed_pattern(19, "001", "0000000000000000000000001111111111111111"),
    fixed_pattern(20, "011", "0000000000000000000000001111111111111111"),
    fixed_pattern(21, "010", "0000000000000000000000000000001111111111"),
    fixed_pattern(22, "110", "0000000001111111111111111111111111111111"),
    fixed_pattern(23, "001", "0000000000000000000000001111111101011010"),
    fixed_pattern(24, "010", "0000000000000000000000000000001111111111"),
    fixed_pattern(25, "001", "0000000000000000000000000011000001000000"),
    fixed_pattern(26, "010", "0000000000000000000000000011000001000000"),
    fixed_pattern(27, "100", "0000000000000000000000000011000001000000"),
    fixed_pattern(28, "001", "0000000000000000000001000011000001000000"),
    fixed_pattern(29, "101", "0000000000000000011111111111111111111111"),
    fixed_pattern(30, "110", "0000000000000000011111111111111111111111"),
};
static_assert(modes_valid(MODES, 1), "WA_PD modes");
// Guards the long literals: each text at bit 40 must have 3 digits and each text at bit 0 must
// have 40, so a pattern that is one digit short cannot shift unnoticed.
static_assert(texts_span(MODES, 40, 3) && texts_span(MODES, 0, 40), "WA_PD codes of 3 bits, patterns of 40");
}  // namespace wa_pd
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_wa_pd(int value, const ZEL_BOOL_VECTOR& wa_pd_data,
                                                                    ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_WA_PD", wa_pd::MODES, value,
               vectors_in(wa_pd_data), output);
}

// Fixed 68-bit patterns, and two values composed from the user patterns.
namespace {
namespace rate_match {
constexpr std::uint32_t WIDTH = 68;
// Values 5 and 8 have no row here on purpose of their composition: they are built by
// encode_composed, which the encoder passes along with this table. A new value goes either here or
// into COMPOSED_MODES.
constexpr MODE MODES[] = {
    {0, WIDTH, {}},
    {1, WIDTH, {text_at(0, "10000000000011010000110000000000001011110000111101011011011010010100")}},
    {2, WIDTH, {text_at(0, "11101000100101011111001010101101101000001100111101011011011010010100")}},
    {3, WIDTH, {text_at(0, "10110100001110100000110010111100010111110011011101011011011010010100")}},
    {4, WIDTH, {text_at(0, "10110100001110100000110010111100010111110011000000000001101010000000")}},
    {6, WIDTH, {text_at(0, "10110100001110100000110010111100010111110000011101011011011010010110")}},
    {7, WIDTH, {text_at(0, "10110100001110100000110010111100010111110000000000000001101010000010")}},
};
static_assert(modes_valid(MODES, 2), "RATE_MATCH modes");
static_assert(texts_span(MODES, 0, WIDTH), "RATE_MATCH patterns of 68 bits");

// "10", CLKCMP_PATTERN_P, CLKCMP_PATTERN_N, then COMPOSED_TAIL, all as text forms.
struct COMPOSED {
  int value;
  const char* size_error;  // the text form is not 68 characters long
};
// Both values are composed in the same way, and only the text for a wrong length differs.
constexpr COMPOSED COMPOSED_MODES[] = {
    {5, "Incorrect PCS8G_DIGI_RX_RATE_MATCH size in SW_BASIC mode"},
    {8, "Incorrect PCS8G_DIGI_RX_RATE_MATCH size in DW_BASIC mode"},
};
constexpr char COMPOSED_HEAD[] = "10";
constexpr char COMPOSED_TAIL[] = "01111101011011011010010100";
// Ties the fixed parts to WIDTH: 2 digits of head and 26 of tail leave 68 - 28 = 40 digits for the
// two user patterns, for example 20 each.
static_assert(text_length(COMPOSED_HEAD) + text_length(COMPOSED_TAIL) == 28, "40 bits left for the user patterns");

// The composed values: false for any other value.
bool encode_composed(int value, const INPUTS& inputs, ZEL_BOOL_VECTOR& output) {
  for (const COMPOSED& composed : COMPOSED_MODES) {
    if (composed.value != value) continue;
    // The parts are joined as text, so the widths of the user vectors decide where each part
    // lands. Nothing is cut or padded, unlike the field segments of the other modes, which take a
    // fixed range of bits.
    SETMAP_STRING text(COMPOSED_HEAD);
    text += inputs.vectors[0]->to_string();
    text += inputs.vectors[1]->to_string();
    text += COMPOSED_TAIL;
    // The length is tested on the joined text before output is assigned. With patterns of 20 and
    // 20 digits the sum is 2 + 20 + 20 + 26 = 68, while 10 and 20 give 58 and are reported with
    // the mode's own text.
    if (text.size() != WIDTH) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, composed.size_error);
    output = text.c_str();
    return true;
  }
  return false;
}
}  // namespace rate_match
}  // namespace

// The one encoder here that hands encode_value an extra function for values outside its table.
// Both user patterns are read in every mode, though only values 5 and 8 use them.
void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_digi_8g_rx_rate_match(int value,
                                                                         const ZEL_BOOL_VECTOR& clkcmp_pattern_p,
                                                                         const ZEL_BOOL_VECTOR& clkcmp_pattern_n,
                                                                         ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS8G_DIGI_RX_RATE_MATCH", rate_match::MODES,
               value, vectors_in(clkcmp_pattern_p, clkcmp_pattern_n), output, &rate_match::encode_composed);
}

// ---------------------------------------------------------------------------------------------
// 10G PCS encoders.

namespace {
namespace dispchk_rd_level {
// Modes 0 and 3 both pass the user's vector on, so its width is that of the setting. Modes 1 and 2
// are the fixed 8-bit numbers 1 and 255.
constexpr MODE MODES[] = {
    {0, COPY, {}},
    {1, 8, {text_at(0, "00000001")}},
    {2, 8, {text_at(0, "11111111")}},
    {3, COPY, {}},
};
static_assert(modes_valid(MODES, 1), "DISPCHK_RD_LEVEL modes");
}  // namespace dispchk_rd_level
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_pcs10g_rx_dispchk_rd_level(int value,
                                                                              const ZEL_BOOL_VECTOR& rd_level,
                                                                              ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_DISPCHK_RD_LEVEL",
               dispchk_rd_level::MODES, value, vectors_in(rd_level), output);
}

// The two forms of BLKSYNC_BITSLIP_WAIT_CNT: the user's 3 bits of a number, or the user's vector.
namespace {
namespace bitslip_wait_cnt {
// Modes 0 and 3 keep the low three bits of the number: 13, 1101 in binary, gives 101. Modes 1 and
// 2 are the fixed numbers 0 and 7 and ignore the user's setting.
constexpr MODE UINT_MODES[] = {
    {0, 3, {number_at(0, 2, 0)}},
    {1, 3, {text_at(0, "000")}},
    {2, 3, {text_at(0, "111")}},
    {3, 3, {number_at(0, 2, 0)}},
};
static_assert(modes_valid(UINT_MODES, 0), "BLKSYNC_BITSLIP_WAIT_CNT modes of the number");

// The same four modes as UINT_MODES with a vector as the source. Here modes 0 and 3 copy the
// vector without cutting it to 3 bits, so the output width follows the user's setting.
constexpr MODE BITS_MODES[] = {
    {0, COPY, {}},
    {1, 3, {text_at(0, "000")}},
    {2, 3, {text_at(0, "111")}},
    {3, COPY, {}},
};
static_assert(modes_valid(BITS_MODES, 1), "BLKSYNC_BITSLIP_WAIT_CNT modes of the vector");
}  // namespace bitslip_wait_cnt
}  // namespace

// Called only through BITSLIP_WAIT_CNT_UINT_FORM, thus on the devices of UINT_DEVICES. On other
// devices the row of type 3750 leads to the vector encoder below.
void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_pcs10g_rx_bitslip_wait_cnt_from_uint(int value,
                                                                                        std::uint32_t wait_cnt,
                                                                                        ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_BLKSYNC_BITSLIP_WAIT_CNT",
               bitslip_wait_cnt::UINT_MODES, value, number_in(wait_cnt), output);
}

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_pcs10g_rx_bitslip_wait_cnt(int value,
                                                                              const ZEL_BOOL_VECTOR& wait_cnt,
                                                                              ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_BLKSYNC_BITSLIP_WAIT_CNT",
               bitslip_wait_cnt::BITS_MODES, value, vectors_in(wait_cnt), output);
}

namespace {
namespace ber_xus_timer_window {
constexpr char DEFAULT_WINDOW[] = "000000100110001001010";  // 19530 in 21 bits
constexpr MODE MODES[] = {
    {0, 21, {text_at(0, DEFAULT_WINDOW)}},
    {1, COPY, {}},
};
// The text length is asserted as well because the window is typed as digits: it must fill the 21
// bits of mode 0 exactly.
static_assert(modes_valid(MODES, 1) && text_length(DEFAULT_WINDOW) == 21, "BER_XUS_TIMER_WINDOW modes");
}  // namespace ber_xus_timer_window
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_pcs10g_rx_ber_xus_timer_window(int value,
                                                                                  const ZEL_BOOL_VECTOR& timer_window,
                                                                                  ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_BER_XUS_TIMER_WINDOW",
               ber_xus_timer_window::MODES, value, vectors_in(timer_window), output);
}

// The user's seed, or one of the two fixed seeds of the transmit scrambler.
namespace {
namespace scrm_seed {
constexpr char FIXED_SEED_1[] = "1101110010011100000100111101110011110001010111011100001100";
constexpr char FIXED_SEED_2[] = "1000111000110110001111100100110010011011101010001010111100";
// Mode 0 takes the user's seed at its own width, while the two fixed seeds are exactly 58 digits
// long, which the assertion below checks.
constexpr MODE MODES[] = {
    {0, COPY, {}},
    {1, 58, {text_at(0, FIXED_SEED_1)}},
    {2, 58, {text_at(0, FIXED_SEED_2)}},
};
static_assert(modes_valid(MODES, 1) && texts_span(MODES, 0, 58), "SCRM_SEED modes");
}  // namespace scrm_seed
}  // namespace

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_pcs10g_tx_scrm_seed(int value, const ZEL_BOOL_VECTOR& seed,
                                                                       ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS10G_TX_CHNL_SCRM_SEED", scrm_seed::MODES,
               value, vectors_in(seed), output);
}

// Transmit FRMGEN and receive FRMSYNC MFRM_LENGTH: the user's 13 bits of a number, or fixed.
namespace {
namespace mfrm_length {
// Modes 0 and 3 keep the low 13 bits of the number, so 8191 is the largest length that comes
// through whole, and 8197 would give 5. Modes 1 and 2 are fixed at 5 and 8191.
constexpr MODE MODES[] = {
    {0, 13, {number_at(0, 12, 0)}},
    {1, 13, {text_at(0, "0000000000101")}},
    {2, 13, {text_at(0, "1111111111111")}},
    {3, 13, {number_at(0, 12, 0)}},
};
static_assert(modes_valid(MODES, 0), "MFRM_LENGTH modes");
}  // namespace mfrm_length
}  // namespace

// Shares its table with the receive encoder below, so a change to mfrm_length::MODES affects types
// 3842 and 3760 alike. The two differ in the settings they read and in the error text.
void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_pcs10g_tx_frmgen_mfrm_length(int value, std::uint32_t length,
                                                                                ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS10G_TX_CHNL_FRMGEN_MFRM_LENGTH",
               mfrm_length::MODES, value, number_in(length), output);
}

void SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC::compute_pcs10g_rx_frmsync_mfrm_length(int value, std::uint32_t length,
                                                                                 ZEL_BOOL_VECTOR& output) const {
  encode_value(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown ENUM on CDB_HD_PCS10G_RX_CHNL_FRMSYNC_MFRM_LENGTH",
               mfrm_length::MODES, value, number_in(length), output);
}

// ---------------------------------------------------------------------------------------------
// The enable models of the common PCS-to-core interface and the forced MDIO-disable control.

namespace {

// The input through which the hard IP drives a channel PLL atom.
constexpr DB_INPUT_PORT_TYPE HIP_DRIVER_PORT = 5907;
// Where the host's index cache lists the channel PLL gid of each COM_PLD_PCS block index.
constexpr int CDR_PLL_INDEX_CACHE = 23;
constexpr int COM_PLD_PCS_DDATA = 230;

// The block types for which process_enable may write at all, both at the atom's own index and at a
// related one.
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE ENABLE_BLOCK_TYPES[] = {389, 460};
constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE MDIO_BLOCK_TYPE = 382;
constexpr int FORCE_MDIO_SETTING = 590;

// Families whose related PCS index comes from the channel PLL's gid, and the one whose index
// comes from the index cache.
constexpr DEV_FAMILY_ENUM PLL_GID_FAMILIES[] = {8, 17};
constexpr DEV_FAMILY_ENUM INDEX_CACHE_FAMILY = 48;

// Sorts the family into one of the two ways to find a related index: true for 8 and 17, false for
// 48. Any other family is reported with the text of the model under construction.
bool index_from_pll_gid(const char* family_error) {
  const DEV_FAMILY_ENUM family = ASM_MODEL::s_base_family;
  if (listed(PLL_GID_FAMILIES, family)) return true;
  if (family != INDEX_CACHE_FAMILY) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, family_error);
  return false;
}

// Follows the net backwards from one input of the channel PLL to the atom that drives it. An input
// that is missing, unconnected or tied to a constant is an ordinary no. A connected input without
// a source or without a driving atom is an internal error.
bool is_channel_pll_driven_by_hip(const CDB_ATOM_NODE* atom) {
  if (!atom->is_channel_pll_atom()) return false;
  const CDB_ATOM_ITERM* iterm = atom->get_input_term_by_type(HIP_DRIVER_PORT, 0);
  // The order matters: the null test must precede the calls on the input, and a constant or open
  // input must leave here, before its missing source could be taken for an error below.
  if (iterm == nullptr || !iterm->is_connected() || iterm->is_vcc_or_gnd()) return false;
  const CDB_ATOM_OTERM* oterm = iterm->get_source();
  if (oterm == nullptr) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "oterm != NULL");
  const CDB_ATOM_NODE* drv_atom = oterm->get_my_node();
  if (drv_atom == nullptr) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "drv_atom != NULL");
  return drv_atom->is_driver_kind_one() || drv_atom->is_driver_kind_two();
}

// The position of the atom's gid in the index cache: the first entry that holds it.
long get_com_pld_pcs_index_from_cdr_pll(const ASMDB_DIRT* dirt, const CDB_ATOM_NODE* atom) {
  // The global id that is searched for in the cache. The search is linear and the result is the
  // position in the list, not a value stored in it: with the id in the third entry the result is
  // 2.
  const std::uint32_t gid = atom->get_location_index();
  if (dirt == nullptr) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "dirt != NULL");
  const ASMDB_INDEX_CACHE* index_cache = dirt->get_index_cache(CDR_PLL_INDEX_CACHE);
  if (index_cache == nullptr) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "index_cache != NULL");
  const ASMDB_INDEX_DDATA* ddata = index_cache->get_ddata(COM_PLD_PCS_DDATA);
  if (ddata == nullptr) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "ddata != NULL");
  const int count = ddata->get_count();
  for (int i = 0; i < count; ++i) {
    const std::uint32_t entry_gid = ddata->get_gid(i);
    // An illegal id counts as an error only when the search meets it. Entries behind the match are
    // not looked at.
    if (entry_gid == DEV_ILLEGAL_GLOBAL_ID)
      setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "gid != DEV_ILLEGAL_GLOBAL_ID");
    // Written for each entry visited and not just for the match, so the trace shows the whole path
    // of the search.
    setmap_debug_message("CDR_PLL_GID = %d  --> index = %d", static_cast<int>(entry_gid), i);
    if (entry_gid == gid) return i;
  }
  // An atom missing from the cache is an error, not a -1. The function has no return after this
  // call, so it relies on setmap_report not coming back.
  setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "Cannot find COM_PLD_PCS block index from CDR_PLL atom");
}

// Takes holder and user string from the same enumeration E, so the number read from a setting and
// the text written for it cannot come from different enumerations.
template <class E>
constexpr SETMAP_ENABLE_FORM enable_form(int cga_id, int related_value, const char* pll_gid_message) {
  return SETMAP_ENABLE_FORM{cga_id, &setmap_new_enum_holder<E>, &setmap_user_string<E>, related_value, pll_gid_message};
}

constexpr SETMAP_ENABLE_FORM HRDRSTCTRL_EN_CFGUSR = enable_form<CDB_HD_SMRT_COM_PCS_PLD_IF_HRDRSTCTRL_EN_CFGUSR_ENUM>(
    4898, 1, "Set (HRDRSTCTRL_EN_CFGUSR) based on Channel PLL ATOM GID (%d) -> %d");
// The null message has an effect: process_enable then makes no related write under the families
// that work from the channel PLL's global id. Only the own write remains there, while under family
// 48 both are possible.
constexpr SETMAP_ENABLE_FORM HRDRSTCTRL_EN_CFG =
    enable_form<CDB_HD_SMRT_COM_PCS_PLD_IF_HRDRSTCTRL_EN_CFG_ENUM>(4911, 1, nullptr);
constexpr SETMAP_ENABLE_FORM HIP_ENABLE = enable_form<CDB_HD_SMRT_COM_PCS_PLD_IF_HIP_ENABLE_ENUM>(
    4897, 1, "Set (HIP_ENABLE) based on corresponding Channel PLL ATOM GID (%d) -> %d");
// Only under the index-cache family, so without a message of its own.
constexpr SETMAP_ENABLE_FORM TORIN_ENABLE =
    enable_form<CDB_HD_SMRT_COM_PCS_PLD_IF_TORIN_ENABLE_ENUM>(11837, 0, nullptr);

// Both %d take an int: first the atom's global id, then the index found. The messages of the
// enable forms have the same shape, because related_pcs_index passes the same two arguments to
// each.
constexpr char FORCE_MDIO_MESSAGE[] = "Set (Force_MDIO) based on corresponding Channel PLL ATOM GID (%d) -> %d";

}  // namespace

// The family is judged once, at construction, and the answer is kept. The later choice between
// channel PLL id and index cache rests on this flag alone.
SETMAP_RELATED_PCS_MODEL::SETMAP_RELATED_PCS_MODEL(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* family_error)
    : SETMAP_MODEL(arch_group), m_index_from_pll_gid(index_from_pll_gid(family_error)) {}

// Gives the block index that belongs to a channel PLL atom. The message is used only on the path
// through the atom's global id, so a caller under the index-cache family may pass null.
long SETMAP_RELATED_PCS_MODEL::related_pcs_index(const CDB_ATOM_NODE* atom, const char* pll_gid_message) {
  if (!m_index_from_pll_gid) return get_com_pld_pcs_index_from_cdr_pll(ASM_MODEL::s_dirt, atom);
  const std::uint32_t gid = atom->get_location_index();
  const long index = static_cast<long>(get_corresponding_pcs_index(gid));
  setmap_debug_message(pll_gid_message, static_cast<int>(gid), static_cast<int>(index));
  return index;
}

// Makes up to two independent writes for one atom. The first puts the atom's own setting at its
// own index, and the second puts a fixed value at the index of the block related to a channel PLL
// that the hard IP drives. Either, both or neither may happen.
void SETMAP_RELATED_PCS_MODEL::process_enable(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                              const SETMAP_ENABLE_FORM& form) {
  const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = m_arch_group->get_block_type();
  const long own_index = ASM_MODEL::s_atom_asm_index;
  const ASMDB_ARCH_GROUP_BLOCK_TYPE atom_block_type = ASM_MODEL::s_atom_block_type;
  const bool enable_block = listed(ENABLE_BLOCK_TYPES, block_type);

  // All three conditions are needed: the atom has an index, the descriptor is one of the enable
  // blocks, and the atom's block type is that same one. An atom of type 389 under a descriptor of
  // type 460 therefore gets no own write.
  if (own_index != -1 && enable_block && atom_block_type == block_type) {
    // The holder is released after the write.
    const SETMAP_ENUM_HOLDER holder =
        read_enum(form.new_holder, atom, form.cga_id, "Failed to get enum data from COM_PCS_PLD_IF atom.");
    mux_select_cga_enum(static_cast<unsigned long>(own_index), SETMAP_STRING(form.user_string(holder->get_int_value())),
                        streams);
  }

  // Decided apart from the own write: the descriptor's block type alone gates it.
  if (!is_channel_pll_driven_by_hip(atom) || !enable_block) return;
  // This must come before related_pcs_index, which would hand the null message on as a format
  // string.
  if (m_index_from_pll_gid && form.pll_gid_message == nullptr) return;
  const long related_index = related_pcs_index(atom, form.pll_gid_message);
  // The cache search gives 0 or more or ends in a report, so -1 can come only from the path
  // through the global id. It must be stopped here, as the cast would turn it into a huge unsigned
  // index.
  if (related_index != -1) {
    // The value comes from the form and not from the atom: for HIP_ENABLE it is the string of 1
    // whatever the atom's own settings say.
    mux_select_cga_enum(static_cast<unsigned long>(related_index), SETMAP_STRING(form.user_string(form.related_value)),
                        streams);
  }
}

SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU::SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_RELATED_PCS_MODEL(arch_group, "unknown family for HSSI HRDRSTCTRL_EN_CFGUSR_MANU") {}

void SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU::process_atom(CDB_ATOM_NODE* atom,
                                                                   ASMDB_SETTING_STREAMS& streams) {
  process_enable(atom, streams, HRDRSTCTRL_EN_CFGUSR);
}

SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU::SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_RELATED_PCS_MODEL(arch_group, "unknown family for HSSI HRDRSTCTRL_EN_CFG_MANU") {}

void SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  process_enable(atom, streams, HRDRSTCTRL_EN_CFG);
}

SETMAP_KORVAN_HD_DPIP_TORIN_ENABLE_MANU::SETMAP_KORVAN_HD_DPIP_TORIN_ENABLE_MANU(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_RELATED_PCS_MODEL(arch_group, "unknown family for HSSI TORIN/HIP Enable") {}

void SETMAP_KORVAN_HD_DPIP_TORIN_ENABLE_MANU::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  // One arch group serves two enumerations. Families 8 and 17 use setting 4897 with related value
  // 1, and family 48 uses setting 11837 with related value 0. TORIN_ENABLE has no message, so it
  // must not be chosen while the flag is set.
  process_enable(atom, streams, m_index_from_pll_gid ? HIP_ENABLE : TORIN_ENABLE);
}

SETMAP_KORVAN_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU::SETMAP_KORVAN_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU(
    const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_RELATED_PCS_MODEL(arch_group, "unknown family for HSSI FORCE_MDIO_DIS_CSR_CTRL_MANU") {}

// Writes only when a channel PLL atom asks for it. A setting that is false leaves the mux
// untouched instead of writing a 0, and the atom's own index is not used.
void SETMAP_KORVAN_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU::process_atom(CDB_ATOM_NODE* atom,
                                                                      ASMDB_SETTING_STREAMS& streams) {
  if (!atom->is_channel_pll_atom()) return;
  bool force_mdio = false;
  // Read only after the atom is known to be a channel PLL, since a failed read is an internal
  // error and not a silent skip.
  if (!ASM_MODEL::s_cga_interface->get_bool_data(atom, FORCE_MDIO_SETTING, &force_mdio)) {
    setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "Failed to get bool data from atom");
  }
  if (!force_mdio) return;
  // The block type is a condition only under the index-cache family. Families 8 and 17 go on with
  // any block type that this model was made for.
  if (!m_index_from_pll_gid && m_arch_group->get_block_type() != MDIO_BLOCK_TYPE) return;
  const long related_index = related_pcs_index(atom, FORCE_MDIO_MESSAGE);
  // Selects input 1 by number, without an enumeration string. As in process_enable, -1 must not
  // reach the unsigned cast.
  if (related_index != -1) mux_select(static_cast<unsigned long>(related_index), 1, streams);
}

// ---------------------------------------------------------------------------------------------
// SETMAP_KORVAN_HD_DPIP_PCS10G_MANU and SETMAP_KORVAN_HD_DPIP_QIRN_ENABLE_MANU: the current-atom
// index, only for the block types that they expect.

namespace {

// A 10G PCS arch group and the atom block types that it acts for.
struct PCS10G_GATE {
  ASMDB_ARCH_GROUP_BLOCK_TYPE arch_group;
  ASMDB_ARCH_GROUP_BLOCK_TYPE atoms[2];
};

constexpr PCS10G_GATE PCS10G_GATES[] = {
    {398, {399, 400}},
    {430, {431, 432}},
};

// Looks at the atom types of the matching arch group only. An arch group of type 398 acts for
// atoms of type 399 or 400, not for 431, and an arch group without an entry acts for none.
bool pcs10g_gate_open(ASMDB_ARCH_GROUP_BLOCK_TYPE block_type, ASMDB_ARCH_GROUP_BLOCK_TYPE atom_block_type) {
  for (const PCS10G_GATE& gate : PCS10G_GATES) {
    if (gate.arch_group == block_type) return listed(gate.atoms, atom_block_type);
  }
  return false;
}

// A bit-vector setting (no holder) or an enumeration setting, by arch-group type.
struct PCS10G_ROW {
  int type;
  int cga_id;
  // Null marks a bit-vector row, in which user_string is null as well. process_atom tests this
  // pointer before it uses either one.
  SETMAP_ENUM_HOLDER (*new_holder)(int initial, const char* file);
  const char* (*user_string)(int value);
};

constexpr PCS10G_ROW pcs10g_bits_row(int type, int cga_id) { return PCS10G_ROW{type, cga_id, nullptr, nullptr}; }

template <class E>
constexpr PCS10G_ROW pcs10g_enum_row(int type, int cga_id) {
  return PCS10G_ROW{type, cga_id, &setmap_new_enum_holder<E>, &setmap_user_string<E>};
}

// Types 3732 to 3735 are written as bit vectors and types 3736 and 3737 by enumeration string. The
// choice between pcs10g_bits_row and pcs10g_enum_row settles which read and which write
// process_atom uses.
constexpr PCS10G_ROW PCS10G_ROWS[] = {
    pcs10g_bits_row(3732, 3706),
    pcs10g_bits_row(3733, 3707),
    pcs10g_bits_row(3734, 3708),
    pcs10g_bits_row(3735, 3709),
    pcs10g_enum_row<CDB_HD_PCS10G_SKIP_CTRL_ENUM>(3736, 11792),
    pcs10g_enum_row<CDB_HD_PCS10G_TEST_BUS_MODE_ENUM>(3737, 8632),
};
SETMAP_CHECK_ROWS(SETMAP_KORVAN_HD_DPIP_PCS10G_MANU, PCS10G_ROWS);

constexpr ASMDB_ARCH_GROUP_BLOCK_TYPE HARD_IP_ATOM_BLOCK_TYPE = 406;
constexpr int QIRN_MODE_SETTING = 12169;

}  // namespace

// Takes the index from the framework's static for the current atom, without a call to
// resolve_index. The gate then keeps out atoms whose index belongs to another kind of block.
void SETMAP_KORVAN_HD_DPIP_PCS10G_MANU::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  const ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = m_arch_group->get_block_type();
  const int type = m_arch_group->get_type();
  const long index = ASM_MODEL::s_atom_asm_index;
  // Both tests precede the row lookup, so an unknown type is reported only for an atom that would
  // be written.
  if (index == -1 || !pcs10g_gate_open(block_type, ASM_MODEL::s_atom_block_type)) return;

  const PCS10G_ROW* row = setmap_find_type(PCS10G_ROWS, std::size(PCS10G_ROWS), type);
  if (row == nullptr) {
    setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "unknown arch_type for SETMAP_HD_PCS10G_MANU archgroup");
  }
  // A bit-vector row must finish inside this branch, because the code after it calls through
  // new_holder and user_string, both null for such a row.
  if (row->new_holder == nullptr) {
    ZEL_BOOL_VECTOR bits;
    if (!ASM_MODEL::s_cga_interface->get_bitvec_data(atom, row->cga_id, &bits)) {
      setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "Failed to get bitvec data from pcs10g atom.");
    }
    vector_mux_select(static_cast<unsigned long>(index), bits, streams);
    return;
  }
  // The holder stays alive until the end of the function, past the write that uses its value.
  const SETMAP_ENUM_HOLDER holder =
      read_enum(row->new_holder, atom, row->cga_id, "Failed to get enum data from 10g pcs atom.");
  mux_select_cga_enum(static_cast<unsigned long>(index), SETMAP_STRING(row->user_string(holder->get_int_value())),
                      streams);
}

void SETMAP_KORVAN_HD_DPIP_QIRN_ENABLE_MANU::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  const long index = ASM_MODEL::s_atom_asm_index;
  // Checked before the read, so atoms of other block types are skipped without asking them for a
  // setting that they may not have.
  if (ASM_MODEL::s_atom_block_type != HARD_IP_ATOM_BLOCK_TYPE || index == -1) return;
  const SETMAP_ENUM_HOLDER holder = read_enum(&setmap_new_enum_holder<CDB_HD_KESPE3_HIP_GEN3_IN_QIRN_MODE_ENUM>, atom,
                                              QIRN_MODE_SETTING, "Failed to get enum data from atom.");
  const int mode = holder->get_int_value();
  // The mode is used directly as the number of the mux input, so only 0 and 1 may pass. This also
  // stops the holder's initial -1 from turning into a huge unsigned number.
  if (mode != 0 && mode != 1) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "Unexpected QIRN_MODE ");
  mux_select(static_cast<unsigned long>(index), static_cast<unsigned long>(mode), streams);
}

// ---------------------------------------------------------------------------------------------
// SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU.

namespace {

constexpr int PPMSEL_SETTING = 4885;

// Families and devices with ATT-placed channels.
constexpr DEV_FAMILY_ENUM NO_ATT_FAMILY = 8;
constexpr DEV_FAMILY_ENUM ATT_FAMILY = 48;
constexpr DEV_DEVICE_ENUM ATT_DEVICES[] = {422, 423, 424, 425, 427};

// An ATT site (kind 1857) owns the element of kind 1776 at the same component 13 whose component
// 14 is ATT_BLOCK_OFFSET above its own; ATT sites stand only at the listed component 14 values.
constexpr DEV_ELEMENT_ENUM ATT_BLOCK_KIND = 1776;
constexpr DEV_ELEMENT_ENUM ATT_SITE_KIND = 1857;
constexpr DEV_LOCATION_ENUM SHARED_COMPONENT = 13;
constexpr DEV_LOCATION_ENUM OFFSET_COMPONENT = 14;
// Each listed site position pairs with a block 5 above it: 34 with 39, 58 with 63, 82 with 87 and
// 106 with 111.
constexpr long long ATT_BLOCK_OFFSET = 5;
constexpr int ATT_SITE_OFFSETS[] = {34, 58, 82, 106};
// The block type by which the chip model numbers the ATT blocks.
constexpr int ATT_BLOCK_TYPE = 386;

// Answers from family and device together. Family 8 is a plain no, and any family other than 8 and
// 48 is reported. Within family 48 only the listed devices have ATT.
bool device_has_att() {
  const DEV_DEVICE_ENUM device = ASM_MODEL::s_ddb_proxy->device_info->get_device_enum();
  const DEV_FAMILY_ENUM family = ASM_MODEL::s_base_family;
  // Must stay ahead of the family test below, which would report family 8 as unexpected.
  if (family == NO_ATT_FAMILY) return false;
  if (family != ATT_FAMILY) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "Unexpected Device using ATT");
  return listed(ATT_DEVICES, device);
}

// A device without a description of either kind has no placement to read: stop rather than
// pass a null description on.
const DEV_ELEMENT_DESC* att_element(DEV_ELEMENT_ENUM kind, const char* missing) {
  const DEV_ELEMENT_DESC* desc = ASM_MODEL::s_ddb_proxy->device_info->get_element_by_enum(kind);
  if (desc == nullptr) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, missing);
  return desc;
}

// Maps the global id of each ATT site to the block index of the ATT block that owns it, by
// comparing each block with each site. Sites without a matching block get no entry, which
// process_atom reports when it meets such an atom.
void build_gid_conversion_map(SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU::GID_CONVERSION_MAP& map) {
  const DDB_QUERY* ddb = ASM_MODEL::s_ddb_proxy->ddb;
  const DEV_ELEMENT_DESC* blocks = att_element(ATT_BLOCK_KIND, "elem_desc_1776 != NULL");
  const DEV_ELEMENT_DESC* sites = att_element(ATT_SITE_KIND, "elem_desc_1857 != NULL");
  const unsigned block_count = ddb->get_element_count(blocks);
  const unsigned site_count = ddb->get_element_count(sites);
  for (unsigned i = 0; i < block_count; ++i) {
    const std::uint32_t block_gid = ddb->get_element_gid(blocks, i);
    DEV_LOCATION block_location;
    ddb->get_location(block_gid, &block_location);
    for (unsigned j = 0; j < site_count; ++j) {
      const std::uint32_t site_gid = ddb->get_element_gid(sites, j);
      DEV_LOCATION site_location;
      ddb->get_location(site_gid, &site_location);
      const int site_offset = site_location[OFFSET_COMPONENT];
      // A site belongs to a block when component 13 is equal and component 14 of the block is
      // exactly 5 higher. A site at 58 thus matches a block at 63 with the same component 13.
      if (site_location[SHARED_COMPONENT] == block_location[SHARED_COMPONENT] &&
          block_location[OFFSET_COMPONENT] == site_offset + ATT_BLOCK_OFFSET) {
        // The key is the site and the value comes from the block. A negative index is stored as it
        // is and is caught in process_atom, so a block without an index matters only if an atom
        // uses it.
        map[site_gid] = ASM_MODEL::s_chip_model->get_block_index_of_gid(block_gid, ATT_BLOCK_TYPE);
      }
      // Applied to each site compared, matched or not, so one site outside 34, 58, 82 and 106
      // stops the build of the map. The fixed offset of 5 is tied to these positions.
      if (!listed(ATT_SITE_OFFSETS, site_offset)) {
        setmap_report(SETMAP_SITE{FILE_NAME, __LINE__},
                      "Error; ATT placement change detected. Need to update ASM hack!");
      }
    }
  }
}

}  // namespace

// device_has_att runs in the initializer list, so an unexpected family is reported before the map
// is touched. The iterator is set from the map's end(), so the map has to be declared ahead of the
// iterator in the class, as members are built in that order.
SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU::SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_MODEL(arch_group),
      m_device_has_att(device_has_att()),
      m_gid_conversion_map_iter(m_gid_conversion_map.end()) {
  // Built once per model and only on devices with ATT, because att_element reports a device that
  // does not describe both element kinds.
  if (m_device_has_att) build_gid_conversion_map(m_gid_conversion_map);
}

SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU::~SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU() = default;

// Reads the setting anew at each call and gives back the user string of its value. Both writes of
// process_atom go through here, so they cannot differ in how the value becomes a string.
SETMAP_STRING SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU::get_ppmsel_user_string(CDB_ATOM_NODE* atom) const {
  const int value = read_enum_value(&setmap_new_enum_holder<CDB_HD_SMRT_COM_PCS_PMA_IF_PPMSEL_ENUM>, atom,
                                    PPMSEL_SETTING, "Failed to get enum data from atom.");
  return SETMAP_STRING(setmap_user_string<CDB_HD_SMRT_COM_PCS_PMA_IF_PPMSEL_ENUM>(value));
}

// Makes up to two writes: one at the index resolved for the atom and, for an ATT atom, one at the
// index of the block that owns its site. An index of -1 skips only the first write, so the ATT
// part still runs.
void SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU::process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) {
  long index = -1;
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = 0;
  resolve_index(atom, &index, &block_type);
  if (index != -1) mux_select_cga_enum(static_cast<unsigned long>(index), get_ppmsel_user_string(atom), streams);

  if (!atom->is_att_atom()) return;
  // On a device without ATT the map was not built, so an ATT atom there is reported as a
  // contradiction instead of as a missing entry.
  if (!m_device_has_att) setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "m_device_has_att");
  const SETMAP_STRING user_string = get_ppmsel_user_string(atom);
  // The atom's location is the site's global id, which is the key that build_gid_conversion_map
  // used. The member iterator holds just the result of this search and is set anew for each ATT
  // atom.
  m_gid_conversion_map_iter = m_gid_conversion_map.find(atom->get_location_index());
  if (m_gid_conversion_map_iter == m_gid_conversion_map.end()) {
    setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "m_gid_conversion_map_iter != m_gid_conversion_map.end()");
  }
  // The chip model gives -1 for an ATT block without a block index: never a place to write.
  if (m_gid_conversion_map_iter->second < 0) {
    setmap_report(SETMAP_SITE{FILE_NAME, __LINE__}, "m_gid_conversion_map_iter->second >= 0");
  }
  // The two tests above must come first: the iterator has to point at an entry, and its index must
  // not be negative when it is cast to unsigned.
  mux_select_cga_enum(static_cast<unsigned long>(m_gid_conversion_map_iter->second), user_string, streams);
}
