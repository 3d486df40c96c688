// SETMAP_HD_G3PCS_RX_CHNL_BITVEC_TO_BITVEC: the bit-vector settings of the Gen3 PCS receive channel.
#pragma once

#include "setmap_transceiver.h"

class SETMAP_HD_G3PCS_RX_CHNL_BITVEC_TO_BITVEC : public SETMAP_TRANSCEIVER_MODEL {
 public:
  using SETMAP_TRANSCEIVER_MODEL::SETMAP_TRANSCEIVER_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
