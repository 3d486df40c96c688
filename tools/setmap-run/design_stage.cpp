// A design staged into a host: family, device, device data and user strings; the atoms are the design's.
#include "design.h"

#include "astr_strings.h"

namespace setmap_run {

STAGED_DESIGN::STAGED_DESIGN(const DESIGN& design, asmhost::HOST& host) : m_design(design) {
  asmhost::astr_clear_user_strings();
  for (const DESIGN_ENUM_NAME& name : design.enum_names) {
    asmhost::astr_set_user_string(name.enumeration, name.value, name.name);
  }
  host.set_family(design.family);
  host.device_info().set_device(design.device);
  const DESIGN_DEVICE_DB& db = design.device_db;
  for (const DESIGN_DEVICE_DB::ELEMENTS& elements : db.elements)
    host.device_info().element_gids(elements.kind) = elements.gids;
  for (const DESIGN_DEVICE_DB::LOCATION& location : db.locations) {
    host.ddb().set_location(location.gid, location.component, location.value);
  }
  host.ddb().set_has_die_info(db.die_info);
  for (const DESIGN_DEVICE_DB::SUBBLOCK& subblock : db.subblock_names) {
    host.ddb().set_subblock_name(subblock.gid, subblock.name);
  }
  for (const DESIGN_DEVICE_DB::CONTAINER& container : db.containers) {
    host.chip_model().set_container(container.gid, container.kind, container.container);
  }
  for (const DESIGN_DEVICE_DB::BLOCK_INDEX& index : db.block_indexes) {
    host.chip_model().set_block_index(index.gid, index.block_type, index.index);
  }
  for (const DESIGN_DEVICE_DB::CHANNEL& channel : db.channel_indexes) {
    host.tq_model().set_channel_index(channel.gid, channel.index);
  }
  for (const DESIGN_DEVICE_DB::DDATA& ddata : db.index_caches)
    host.dirt().set_ddata(ddata.cache, ddata.ddata, ddata.gids);
  if (!db.index_cache_owner) host.remove_dirt();
}

}  // namespace setmap_run
