// The gearbox width maps and the FIFO threshold maps of the 10G PCS channel models.
#include "setmap_pcs10g.h"

#include "cga_interface.h"
#include "setmap_mapper.h"

// Fills string maps once in each model's constructor and consults them for every atom processed
// later. The width model lends its two maps to process_enum_str, which sends a row's user string
// through one of them when the row asks for it. The FIFO model runs its own sequence: resolve the
// index, find the row of the arch-group type, read an unsigned value, look it up in the map that
// the row names and write the result.
SETMAP_PCS10G_WIDTH_MODEL::SETMAP_PCS10G_WIDTH_MODEL(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_TRANSCEIVER_MODEL(arch_group) {
  using MAPPER = SETMAP_MAPPER<SETMAP_STRING, SETMAP_STRING>;
  MAPPER{&idwidth_map}("width_32", "idwidth_32")("width_32_default", "idwidth_32_default")("width_40", "idwidth_40")(
      "width_50", "idwidth_50")("width_64", "idwidth_64")("width_66", "idwidth_66")("width_67", "idwidth_67");
  MAPPER{&odwidth_map}("width_32", "odwidth_32")("width_32_default", "odwidth_32_default")("width_40", "odwidth_40")(
      "width_50", "odwidth_50")("width_64", "odwidth_64")("width_66", "odwidth_66")("width_67", "odwidth_67");
}

SETMAP_PCS10G_WIDTH_MODEL::~SETMAP_PCS10G_WIDTH_MODEL() = default;

void SETMAP_PCS10G_WIDTH_MODEL::process_width_enum_str(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                                       const SETMAP_ENUM_STR_TABLE& table,
                                                       const SETMAP_WIDTH_MISS_TEXTS& miss_texts,
                                                       const SETMAP_SITE& site) {
  // A row's remap number indexes this array, so the order must follow SETMAP_WIDTH_REMAP: 0
  // selects idwidth_map and 1 selects odwidth_map.
  const SETMAP_STRING_REMAP remaps[SETMAP_WIDTH_REMAP_COUNT] = {{&idwidth_map, miss_texts.idwidth},
                                                                {&odwidth_map, miss_texts.odwidth}};
  process_enum_str(atom, streams, table, SETMAP_INDEX_FORM::RESOLVED, site, remaps);
}

SETMAP_PCS10G_FIFO_MODEL::SETMAP_PCS10G_FIFO_MODEL(const ASMDB_ARCH_GROUP_BASE* arch_group)
    : SETMAP_TRANSCEIVER_MODEL(arch_group) {
  using MAPPER = SETMAP_MAPPER<unsigned, SETMAP_STRING>;
  MAPPER{&pempty_map}(1u, "pempty1")(2u, "pempty2")(3u, "pempty3")(4u, "pempty4")(5u, "pempty5")(6u, "pempty6")(
      7u, "pempty7")(8u, "pempty8")(9u, "pempty9")(10u, "pempty10");
  MAPPER{&pfull_map}(23u, "pfull23")(24u, "pfull24")(25u, "pfull25")(26u, "pfull26")(27u, "pfull27")(28u, "pfull28");
  // With a single entry, only the value 0 is accepted here; a 1 read from the atom ends in the
  // row's miss text.
  MAPPER{&empty_map}(0u, "empty_default");
  MAPPER{&full_map}(31u, "full_default");
}

SETMAP_PCS10G_FIFO_MODEL::~SETMAP_PCS10G_FIFO_MODEL() = default;

const SETMAP_PCS10G_FIFO_MODEL::THRESHOLD_MAP& SETMAP_PCS10G_FIFO_MODEL::map_of(SETMAP_FIFO_THRESHOLD threshold) const {
  switch (threshold) {
    case SETMAP_FIFO_THRESHOLD::PEMPTY:
      return pempty_map;
    case SETMAP_FIFO_THRESHOLD::PFULL:
      return pfull_map;
    case SETMAP_FIFO_THRESHOLD::EMPTY:
      return empty_map;
    // FULL leaves the switch for the final return, so that every path yields a map.
    case SETMAP_FIFO_THRESHOLD::FULL:
      break;
  }
  return full_map;
}

void SETMAP_PCS10G_FIFO_MODEL::process_threshold(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                                 const SETMAP_FIFO_TABLE& table, const SETMAP_SITE& site) {
  const int type = m_arch_group->get_type();
  SETMAP_STRING text;
  const long index = atom_index(atom, SETMAP_INDEX_FORM::RESOLVED);
  // Tested before the row lookup, so an atom without an index is skipped quietly even when its
  // type has no row.
  if (index == -1) return;
  const SETMAP_FIFO_ROW* row = setmap_find_type(table.rows, table.row_count, type);
  if (row == nullptr) setmap_report(site, table.unknown_type_text);
  unsigned value = 0;
  if (!ASM_MODEL::s_cga_interface->get_cga_uint_data(atom, row->cga_id, &value)) {
    setmap_report(site, table.read_failure_text);
  }
  const THRESHOLD_MAP& map = map_of(row->threshold);
  // Only exact keys match: for PFULL a value of 25 gives "pfull25", while 29 is not in the map and
  // is reported.
  const auto found = map.find(value);
  if (found == map.end()) setmap_report(site, row->miss_text);
  text = found->second;
  mux_select_cga_enum(static_cast<unsigned long>(index), text, streams);
}
