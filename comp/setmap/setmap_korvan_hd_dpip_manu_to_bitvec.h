// The hand-written transceiver models and their bit-pattern encoders.
#pragma once

#include <cstdint>

#include "setmap_model.h"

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
