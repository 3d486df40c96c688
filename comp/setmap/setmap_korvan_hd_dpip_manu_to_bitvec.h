// The hand-written transceiver models and their bit-pattern encoders.
#pragma once

#include <cstdint>

#include "setmap_model.h"
#include "zel_enum_type.h"

class CDB_ATOM_NODE;
class ZEL_BOOL_VECTOR;

// One bit vector per atom, assembled from a mode enumeration and one to five user settings by the
// encoder of the arch-group type, or from five 6-bit fields for the two 8G PIPE types.
class SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC : public SETMAP_MODEL {
 public:
  explicit SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_KORVAN_HD_DPIP_MANU_TO_BITVEC() override;

  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;

  // The encoders: each sizes and fills output from the mode value and the user values.
  // 8G PCS.
  void compute_digi_8g_rx_wa_clk_slip_spacing(int value, const ZEL_BOOL_VECTOR& wa_clk_slip_spacing_data,
                                              ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_runlength_check(int value, const ZEL_BOOL_VECTOR& runlength_val,
                                          ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_fixed_pat_det(int value, const ZEL_BOOL_VECTOR& fixed_pat_num, ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_dw_one_or_two_symbol_bo(int value, const ZEL_BOOL_VECTOR& bo_pattern,
                                                  ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_cid_pattern(int value, const ZEL_BOOL_VECTOR& cid_pattern_len, ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_tx_cid_pattern(int value, const ZEL_BOOL_VECTOR& cid_pattern_len, ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_cdr_ctrl(int value, const ZEL_BOOL_VECTOR& wait_cnt, const ZEL_BOOL_VECTOR& mask_cnt,
                                   ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_byte_order(int value, const ZEL_BOOL_VECTOR& bo_pattern, const ZEL_BOOL_VECTOR& bo_pad,
                                     ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_wa_sm_ctrl(int value, const ZEL_BOOL_VECTOR& knumber, const ZEL_BOOL_VECTOR& enumber,
                                     const ZEL_BOOL_VECTOR& gnumber, const ZEL_BOOL_VECTOR& osnumber,
                                     const ZEL_BOOL_VECTOR& vnumber, ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_auto_speed_nego(int value, const ZEL_BOOL_VECTOR& pma_done_count,
                                          ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_wa_pd(int value, const ZEL_BOOL_VECTOR& wa_pd_data, ZEL_BOOL_VECTOR& output) const;
  void compute_digi_8g_rx_rate_match(int value, const ZEL_BOOL_VECTOR& clkcmp_pattern_p,
                                     const ZEL_BOOL_VECTOR& clkcmp_pattern_n, ZEL_BOOL_VECTOR& output) const;
  // 10G PCS.
  void compute_pcs10g_rx_dispchk_rd_level(int value, const ZEL_BOOL_VECTOR& rd_level, ZEL_BOOL_VECTOR& output) const;
  void compute_pcs10g_rx_bitslip_wait_cnt_from_uint(int value, std::uint32_t wait_cnt, ZEL_BOOL_VECTOR& output) const;
  void compute_pcs10g_rx_bitslip_wait_cnt(int value, const ZEL_BOOL_VECTOR& wait_cnt, ZEL_BOOL_VECTOR& output) const;
  void compute_pcs10g_rx_ber_xus_timer_window(int value, const ZEL_BOOL_VECTOR& timer_window,
                                              ZEL_BOOL_VECTOR& output) const;
  void compute_pcs10g_tx_scrm_seed(int value, const ZEL_BOOL_VECTOR& seed, ZEL_BOOL_VECTOR& output) const;
  void compute_pcs10g_tx_frmgen_mfrm_length(int value, std::uint32_t length, ZEL_BOOL_VECTOR& output) const;
  void compute_pcs10g_rx_frmsync_mfrm_length(int value, std::uint32_t length, ZEL_BOOL_VECTOR& output) const;

 private:
  // Bits 0..width-1 of the bit-vector setting cga_id into output bits offset..offset+width-1.
  void place_bitvec_field(CDB_ATOM_NODE* atom, int cga_id, ZEL_BOOL_VECTOR& output, std::uint32_t offset,
                          std::uint32_t width) const;
};

// ---------------------------------------------------------------------------------------------
// Models that write at the index of the PCS block that belongs to a channel PLL atom.

// What one enable model writes: the enumeration setting of its own write, and the value whose user
// string goes to the related PCS index.
struct SETMAP_ENABLE_FORM {
  int cga_id;
  SETMAP_ENUM_HOLDER (*new_holder)(int initial, const char* file);
  const char* (*user_string)(int value);
  int related_value;
  // The debug message of a related index found from the PLL's gid. Null: the related-PCS write is
  // made only when the index comes from the host's index cache.
  const char* pll_gid_message;
};

// The family decides once how the related PCS index is found: from the channel PLL's gid, or by
// searching the host's index cache for the channel PLL atom.
class SETMAP_RELATED_PCS_MODEL : public SETMAP_MODEL {
 protected:
  // family_error: the internal error of a family that the model does not know.
  SETMAP_RELATED_PCS_MODEL(const ASMDB_ARCH_GROUP_BASE* arch_group, const char* family_error);

  // The index of the PCS block of a channel PLL atom; pll_gid_message reports an index found from the gid.
  long related_pcs_index(const CDB_ATOM_NODE* atom, const char* pll_gid_message);
  // The enable's own write at the current-atom index, then its write at the related PCS index of a
  // channel PLL atom that the hard IP drives.
  void process_enable(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, const SETMAP_ENABLE_FORM& form);

  const bool m_index_from_pll_gid;
};

// The reset-control configuration-user enable.
class SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU : public SETMAP_RELATED_PCS_MODEL {
 public:
  explicit SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFGUSR_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group);
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// The reset-control configuration enable.
class SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU : public SETMAP_RELATED_PCS_MODEL {
 public:
  explicit SETMAP_KORVAN_HD_DPIP_HRDRSTCTRL_EN_CFG_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group);
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// The hard-IP enable in one family, the TORIN interface enable in the other.
class SETMAP_KORVAN_HD_DPIP_TORIN_ENABLE_MANU : public SETMAP_RELATED_PCS_MODEL {
 public:
  explicit SETMAP_KORVAN_HD_DPIP_TORIN_ENABLE_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group);
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// The forced MDIO-disable control: value 1 at the related PCS index only.
class SETMAP_KORVAN_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU : public SETMAP_RELATED_PCS_MODEL {
 public:
  explicit SETMAP_KORVAN_HD_DPIP_FORCE_MDIO_DIS_CSR_CTRL_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group);
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// ---------------------------------------------------------------------------------------------
// Models gated by the current atom's block type.

// Four 10G PCS bit-vector settings copied as they are and two enumeration settings as user strings.
class SETMAP_KORVAN_HD_DPIP_PCS10G_MANU : public SETMAP_MODEL {
 public:
  using SETMAP_MODEL::SETMAP_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// The QIRN mode of the PCI Express gen3 hard IP as a plain value 0 or 1.
class SETMAP_KORVAN_HD_DPIP_QIRN_ENABLE_MANU : public SETMAP_MODEL {
 public:
  using SETMAP_MODEL::SETMAP_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};

// ---------------------------------------------------------------------------------------------
// The PPM selection of the common PCS-to-PMA interface, written again at the block that an ATT
// atom's site maps to.
class SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU : public SETMAP_MODEL {
 public:
  explicit SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_KORVAN_HD_DPIP_PPMSEL_MANU() override;

  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
  // The user string of the atom's PPM selection.
  SETMAP_STRING get_ppmsel_user_string(CDB_ATOM_NODE* atom) const;

  // ATT site gid -> index of the block that belongs to it.
  using GID_CONVERSION_MAP = SETMAP_MAP<std::uint32_t, long>;

 private:
  bool m_device_has_att;
  GID_CONVERSION_MAP m_gid_conversion_map;
  GID_CONVERSION_MAP::const_iterator m_gid_conversion_map_iter;
};
