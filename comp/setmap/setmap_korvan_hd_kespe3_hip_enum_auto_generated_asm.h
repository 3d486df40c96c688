// SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR: the enumeration settings of the PCI Express gen3 hard IP.
#pragma once

#include "setmap_transceiver.h"

class SETMAP_HD_KESPE3_HIP_CGA_ENUM_TO_ENUM_STR : public SETMAP_TRANSCEIVER_MODEL {
 public:
  using SETMAP_TRANSCEIVER_MODEL::SETMAP_TRANSCEIVER_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
