// SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR: the FIFO thresholds of the 10G PCS transmit channel.
#pragma once

#include "setmap_pcs10g.h"

class SETMAP_HD_PCS10G_TX_CHNL_CGA_UINT_TO_ENUM_STR : public SETMAP_PCS10G_FIFO_MODEL {
 public:
  using SETMAP_PCS10G_FIFO_MODEL::SETMAP_PCS10G_FIFO_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
