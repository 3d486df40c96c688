// SETMAP_HD_PCS8G_DIGI_TX_CGA_ENUM_TO_ENUM_STR: the enumeration settings of the 8G PCS digital transmit path.
#pragma once

#include "setmap_transceiver.h"

class SETMAP_HD_PCS8G_DIGI_TX_CGA_ENUM_TO_ENUM_STR : public SETMAP_TRANSCEIVER_MODEL {
 public:
  using SETMAP_TRANSCEIVER_MODEL::SETMAP_TRANSCEIVER_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
