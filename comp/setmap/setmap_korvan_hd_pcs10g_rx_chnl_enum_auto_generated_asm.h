// SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR: the enumeration settings of the 10G PCS receive channel.
#pragma once

#include "setmap_pcs10g.h"

class SETMAP_HD_PCS10G_RX_CHNL_CGA_ENUM_TO_ENUM_STR : public SETMAP_PCS10G_WIDTH_MODEL {
 public:
  using SETMAP_PCS10G_WIDTH_MODEL::SETMAP_PCS10G_WIDTH_MODEL;
  void process_atom(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams) override;
};
