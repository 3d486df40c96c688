// Device information, locations, die placement, chip model and channel numbering.
#include <string>

#include "asm_chip_model.h"
#include "asmhost_setup.h"
#include "asmhost_stage.h"
#include "dev_device.h"

DEV_DEVICE_ENUM DEV_BASIC_INFO::get_device_enum() const {
  ASMHOST_LOG_CALL("get_device_enum");
  return m_device;
}

DEV_ELEMENT_DESC* DEV_BASIC_INFO::get_element_by_enum(DEV_ELEMENT_ENUM kind) const {
  ASMHOST_LOG_CALL("get_element_by_enum " + std::to_string(kind));
  auto it = m_elements.find(kind);
  return it == m_elements.end() ? nullptr : &it->second;
}

std::vector<std::uint32_t>& asmhost::DEVICE_INFO::element_gids(DEV_ELEMENT_ENUM kind) {
  return m_elements.try_emplace(kind, DEV_ELEMENT_DESC(kind)).first->second.m_gids;
}

DEV_LOCATION::DEV_LOCATION() = default;

DEV_LOCATION::~DEV_LOCATION() = default;

int& DEV_LOCATION::operator[](DEV_LOCATION_ENUM component) { return m_components[component]; }

const DYGR_BLK_SUBBLOCK_INFO& DYGR_PLACE_INFO::get_subblock_info(unsigned gid) const {
  ASMHOST_LOG_CALL("get_subblock_info " + std::to_string(gid));
  auto it = m_subblocks.find(gid);
  return it == m_subblocks.end() ? m_none : it->second;
}

const DYGR_PLACE_INFO* DYGR_DIE_INFO::get_place_info() const { return &m_place; }

void DDB_QUERY::get_location(std::uint32_t gid, DEV_LOCATION* out) const {
  ASMHOST_LOG_CALL("get_location " + std::to_string(gid));
  auto it = m_locations.find(gid);
  if (it == m_locations.end() || out == nullptr) return;
  for (const auto& component : it->second) (*out)[component.first] = component.second;
}

unsigned DDB_QUERY::get_element_count(const DEV_ELEMENT_DESC* desc) const {
  ASMHOST_LOG_CALL("get_element_count " + std::to_string(desc != nullptr ? desc->m_kind : -1));
  return desc == nullptr ? 0u : static_cast<unsigned>(desc->m_gids.size());
}

std::uint32_t DDB_QUERY::get_element_gid(const DEV_ELEMENT_DESC* desc, unsigned i) const {
  ASMHOST_LOG_CALL("get_element_gid " + std::to_string(desc != nullptr ? desc->m_kind : -1) + " " + std::to_string(i));
  if (desc == nullptr || i >= desc->m_gids.size()) return DEV_ILLEGAL_GLOBAL_ID;
  return desc->m_gids[i];
}

const DYGR_DIE_INFO* DDB_QUERY::get_die_info() const {
  ASMHOST_LOG_CALL("get_die_info");
  return m_has_die_info ? &m_die : nullptr;
}

int ASMCC_CHIP_MODEL::get_block_index_of_gid(std::uint32_t gid, int block_type) const {
  ASMHOST_LOG_CALL("get_block_index_of_gid " + std::to_string(gid) + " " + std::to_string(block_type));
  auto it = m_block_indexes.find(std::make_pair(gid, block_type));
  return it == m_block_indexes.end() ? -1 : it->second;
}

std::uint32_t ASMCC_CHIP_MODEL::get_container_gid(std::uint32_t gid, DEV_ELEMENT_ENUM kind, int /*unused*/) const {
  ASMHOST_LOG_CALL("get_container_gid " + std::to_string(gid) + " " + std::to_string(kind));
  auto it = m_containers.find(std::make_pair(gid, kind));
  return it == m_containers.end() ? DEV_ILLEGAL_GLOBAL_ID : it->second;
}

void asmhost::CHIP_MODEL::set_block_index(std::uint32_t gid, int block_type, int index) {
  m_block_indexes[std::make_pair(gid, block_type)] = index;
}

void asmhost::CHIP_MODEL::set_container(std::uint32_t gid, DEV_ELEMENT_ENUM kind, std::uint32_t container) {
  m_containers[std::make_pair(gid, kind)] = container;
}

unsigned long ASMTQ_28NM_BASE_MODEL::get_hssi_channel_index(unsigned gid) const {
  ASMHOST_LOG_CALL("get_hssi_channel_index " + std::to_string(gid));
  auto it = m_channels.find(gid);
  return it == m_channels.end() ? 0ul : it->second;
}

ASMTQ_28NM_BASE_MODEL* ASMTQ_MODEL_BASE::get_28nm_base_model() { return &m_28nm; }
