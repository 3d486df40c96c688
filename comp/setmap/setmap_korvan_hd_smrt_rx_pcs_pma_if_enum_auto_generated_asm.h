// SETMAP_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR: the enumeration settings of the receive SMRT PCS-to-PMA interface
// block.
#pragma once

#include "setmap_transceiver.h"

class SETMAP_HD_SMRT_RX_PCS_PMA_IF_CGA_ENUM_TO_ENUM_STR : public SETMAP_TRANSCEIVER_MODEL {
 public:
  using SETMAP_TRANSCEIVER_MODEL::SETMAP_TRANSCEIVER_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
