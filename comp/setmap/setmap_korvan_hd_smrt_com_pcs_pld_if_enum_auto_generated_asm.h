// SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR: the enumeration settings of the common SMRT PCS-to-PLD interface
// block; the device family picks the setting of some types.
#pragma once

#include "setmap_transceiver.h"

class SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR : public SETMAP_FAMILY_TRANSCEIVER_MODEL {
 public:
  explicit SETMAP_HD_SMRT_COM_PCS_PLD_IF_CGA_ENUM_TO_ENUM_STR(const ASMDB_ARCH_GROUP_BASE* arch_group);
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
