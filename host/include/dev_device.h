// libdevice, libdiegraph and the device proxy: device number, elements, locations, die placement.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "asmhost_api.h"

typedef int DEV_DEVICE_ENUM;
typedef int DEV_ELEMENT_ENUM;
typedef int DEV_FAMILY_ENUM;
typedef int DEV_LOCATION_ENUM;
const std::uint32_t DEV_ILLEGAL_GLOBAL_ID = 0xFFFFFFFFu;

class ASMHOST_API DEV_ELEMENT_DESC {
 public:
  explicit DEV_ELEMENT_DESC(DEV_ELEMENT_ENUM kind) : m_kind(kind) {}
  ASMHOST_CONTROL DEV_ELEMENT_ENUM kind() const { return m_kind; }
  ASMHOST_CONTROL std::vector<std::uint32_t>& gids() { return m_gids; }
  ASMHOST_CONTROL const std::vector<std::uint32_t>& gids() const { return m_gids; }

 private:
  DEV_ELEMENT_ENUM m_kind;
  std::vector<std::uint32_t> m_gids;
};

class ASMHOST_API DEV_BASIC_INFO {
 public:
  DEV_DEVICE_ENUM get_device_enum() const;
  DEV_ELEMENT_DESC* get_element_by_enum(DEV_ELEMENT_ENUM kind) const;

  ASMHOST_CONTROL void set_device(DEV_DEVICE_ENUM device) { m_device = device; }
  ASMHOST_CONTROL DEV_ELEMENT_DESC& element(DEV_ELEMENT_ENUM kind) { return control_element(kind); }

 private:
  DEV_ELEMENT_DESC& control_element(DEV_ELEMENT_ENUM kind);

  DEV_DEVICE_ENUM m_device = 0;
  mutable std::map<DEV_ELEMENT_ENUM, DEV_ELEMENT_DESC> m_elements;
};

class ASMHOST_API DEV_LOCATION {
 public:
  DEV_LOCATION();
  ~DEV_LOCATION();
  int& operator[](DEV_LOCATION_ENUM component);
  ASMHOST_CONTROL const std::map<DEV_LOCATION_ENUM, int>& components() const { return m_components; }

 private:
  std::map<DEV_LOCATION_ENUM, int> m_components;
};

struct ASMHOST_API DYGR_BLK_SUBBLOCK_INFO {
  std::string name;
};

class ASMHOST_API DYGR_PLACE_INFO {
 public:
  // The record of an element; an element without one has an empty name.
  const DYGR_BLK_SUBBLOCK_INFO& get_subblock_info(unsigned gid) const;
  ASMHOST_CONTROL void set_subblock_name(unsigned gid, const std::string& name) {
    control_set_subblock_name(gid, name);
  }

 private:
  void control_set_subblock_name(unsigned gid, const std::string& name);

  std::map<unsigned, DYGR_BLK_SUBBLOCK_INFO> m_subblocks;
  DYGR_BLK_SUBBLOCK_INFO m_none;
};

class ASMHOST_API DYGR_DIE_INFO {
 public:
  const DYGR_PLACE_INFO* get_place_info() const;
  ASMHOST_CONTROL DYGR_PLACE_INFO& place_info() { return m_place; }

 private:
  DYGR_PLACE_INFO m_place;
};

class ASMHOST_API DDB_QUERY {
 public:
  virtual ~DDB_QUERY() = default;
  virtual void get_location(std::uint32_t gid, DEV_LOCATION* out) const;
  virtual unsigned get_element_count(const DEV_ELEMENT_DESC* desc) const;
  virtual std::uint32_t get_element_gid(const DEV_ELEMENT_DESC* desc, unsigned i) const;
  virtual const DYGR_DIE_INFO* get_die_info() const;

  ASMHOST_CONTROL void set_location(std::uint32_t gid, DEV_LOCATION_ENUM component, int value) {
    control_set_location(gid, component, value);
  }
  // Die information is present unless turned off.
  ASMHOST_CONTROL void set_has_die_info(bool present) { m_has_die_info = present; }
  ASMHOST_CONTROL DYGR_DIE_INFO& die_info() { return m_die; }

 private:
  void control_set_location(std::uint32_t gid, DEV_LOCATION_ENUM component, int value);

  std::map<std::uint32_t, std::map<DEV_LOCATION_ENUM, int>> m_locations;
  DYGR_DIE_INFO m_die;
  bool m_has_die_info = true;
};

struct ASM_DDB_PROXY {
  DEV_BASIC_INFO* device_info;
  DDB_QUERY* ddb;
};
