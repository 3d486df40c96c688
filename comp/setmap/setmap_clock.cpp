// The process_atom algorithm of the clock and PLL models, in its four kinds.
#include "setmap_clock.h"

#include "cga_interface.h"

namespace {

// The table of a cga_id: the only one of a one-table class, otherwise the one listed for the id.
template <class READ>
const SETMAP_CLOCK_TABLE_ROW<READ>& table_of(SETMAP_CLOCK_ROWS<SETMAP_CLOCK_TABLE_ROW<READ>> tables, int cga_id,
                                             const SETMAP_SITE& site) {
  if (tables.count == 1) return tables.rows[0];
  for (std::size_t i = 0; i < tables.count; ++i) {
    if (tables.rows[i].cga_id == cga_id) return tables.rows[i];
  }
  setmap_report(site, "Cannot get equivalent value for unknown cga");
}

template <class READ>
unsigned long code_of(const SETMAP_CLOCK_MODEL& model, SETMAP_CLOCK_ROWS<SETMAP_CLOCK_TABLE_ROW<READ>> tables,
                      int cga_id, const READ& value, const SETMAP_SITE& site) {
  const SETMAP_CLOCK_TABLE_ROW<READ>& table = table_of(tables, cga_id, site);
  const int* code = table.find(model, value);
  if (code == nullptr) setmap_report(site, table.miss_text);
  return static_cast<unsigned long>(*code);
}

}  // namespace

// Inline: an out-of-line frame per atom cost the time kind a tenth of its host calls' time.
template <class ROW>
inline const ROW* SETMAP_CLOCK_MODEL::resolve(CDB_ATOM_NODE* atom, const SETMAP_CLOCK_CLASS<ROW>& model_class,
                                              long* index, const SETMAP_SITE& site) const {
  ASMDB_ARCH_GROUP_BLOCK_TYPE block_type = 0;
  const int type = m_arch_group->get_type();
  resolve_index(atom, index, &block_type);
  if (*index == -1) return nullptr;
  const ROW* row = setmap_find_type(model_class.types.rows, model_class.types.count, type);
  if (row == nullptr) setmap_report(site, model_class.unknown_type_text);
  return row;
}

void SETMAP_CLOCK_MODEL::process_enum(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                      const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ENUM_ROW>& model_class,
                                      SETMAP_CLOCK_ROWS<SETMAP_CLOCK_TABLE_ROW<int>> tables, const SETMAP_SITE& site) {
  long index = -1;
  const SETMAP_CLOCK_ENUM_ROW* row = resolve(atom, model_class, &index, site);
  if (row == nullptr) return;
  const SETMAP_ENUM_HOLDER holder =
      setmap_read_enum(row->new_holder, -1, atom, row->cga_id, "Failed to get enum data from atom.", site);
  const unsigned long code = code_of(*this, tables, row->cga_id, holder->get_int_value(), site);
  mux_select(static_cast<unsigned long>(index), code, streams);
}

void SETMAP_CLOCK_MODEL::process_time(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                      const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class,
                                      SETMAP_CLOCK_ROWS<SETMAP_CLOCK_TABLE_ROW<BIG_TIME>> tables,
                                      const SETMAP_SITE& site) {
  long index = -1;
  BIG_TIME time;
  const SETMAP_CLOCK_ROW* row = resolve(atom, model_class, &index, site);
  if (row == nullptr) return;
  if (!ASM_MODEL::s_cga_interface->get_time_data(atom, row->cga_id, &time)) {
    setmap_report(site, "Failed to get time data from atom.");
  }
  mux_select(static_cast<unsigned long>(index), code_of(*this, tables, row->cga_id, time, site), streams);
}

void SETMAP_CLOCK_MODEL::process_int(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                     const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class,
                                     SETMAP_CLOCK_ROWS<SETMAP_CLOCK_TABLE_ROW<int>> tables, const SETMAP_SITE& site) {
  long index = -1;
  int value = -1;
  const SETMAP_CLOCK_ROW* row = resolve(atom, model_class, &index, site);
  if (row == nullptr) return;
  if (!ASM_MODEL::s_cga_interface->get_int_data(atom, row->cga_id, &value)) {
    setmap_report(site, "Failed to get int data from atom.");
  }
  mux_select(static_cast<unsigned long>(index), code_of(*this, tables, row->cga_id, value, site), streams);
}

void SETMAP_CLOCK_MODEL::process_bool(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                      const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class,
                                      const SETMAP_SITE& site) {
  write_bool(atom, streams, model_class, nullptr, 0, site);
}

void SETMAP_CLOCK_MODEL::process_bool(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                      const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class,
                                      SETMAP_CLOCK_ROWS<SETMAP_CLOCK_BOOL_ROW> conversions, const SETMAP_SITE& site) {
  write_bool(atom, streams, model_class, conversions.rows, conversions.count, site);
}

void SETMAP_CLOCK_MODEL::write_bool(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams,
                                    const SETMAP_CLOCK_CLASS<SETMAP_CLOCK_ROW>& model_class,
                                    const SETMAP_CLOCK_BOOL_ROW* conversions, std::size_t conversion_count,
                                    const SETMAP_SITE& site) {
  long index = -1;
  bool value = false;
  const SETMAP_CLOCK_ROW* row = resolve(atom, model_class, &index, site);
  if (row == nullptr) return;
  if (!ASM_MODEL::s_cga_interface->get_bool_data(atom, row->cga_id, &value)) {
    setmap_report(site, "Failed to get bool data from atom.");
  }
  unsigned long code = value ? 1 : 0;
  if (conversions != nullptr) {
    const SETMAP_CLOCK_BOOL_ROW* conversion = nullptr;
    for (std::size_t i = 0; i < conversion_count && conversion == nullptr; ++i) {
      if (conversions[i].cga_id == row->cga_id) conversion = &conversions[i];
    }
    if (conversion == nullptr) setmap_report(site, "Cannot get equivalent value for unknown cga");
    if (conversion->values != nullptr) code = conversion->values[value ? 1 : 0];
  }
  mux_select(static_cast<unsigned long>(index), code, streams);
}
