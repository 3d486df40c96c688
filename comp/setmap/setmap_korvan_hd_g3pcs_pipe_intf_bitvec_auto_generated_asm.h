// SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC: the bit-vector settings of the Gen3 PCS PIPE interface.
#pragma once

#include "setmap_transceiver.h"

class SETMAP_HD_G3PCS_PIPE_INTF_BITVEC_TO_BITVEC : public SETMAP_TRANSCEIVER_MODEL {
 public:
  using SETMAP_TRANSCEIVER_MODEL::SETMAP_TRANSCEIVER_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
