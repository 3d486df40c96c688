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

namespace asmhost {
// The stand-in's set-up of the device services (asmhost_setup.h).
class DEVICE_INFO;
class LOCATION;
class DDB;
}  // namespace asmhost

class ASMHOST_API DEV_ELEMENT_DESC {
 private:
  friend class DDB_QUERY;
  friend class asmhost::DEVICE_INFO;

  explicit DEV_ELEMENT_DESC(DEV_ELEMENT_ENUM kind) : m_kind(kind) {}

  DEV_ELEMENT_ENUM m_kind;
  std::vector<std::uint32_t> m_gids;
};

class ASMHOST_API DEV_BASIC_INFO {
 public:
  DEV_DEVICE_ENUM get_device_enum() const;
  DEV_ELEMENT_DESC* get_element_by_enum(DEV_ELEMENT_ENUM kind) const;

 private:
  friend class asmhost::DEVICE_INFO;

  DEV_DEVICE_ENUM m_device = 0;
  mutable std::map<DEV_ELEMENT_ENUM, DEV_ELEMENT_DESC> m_elements;
};

class ASMHOST_API DEV_LOCATION {
 public:
  DEV_LOCATION();
  ~DEV_LOCATION();
  int& operator[](DEV_LOCATION_ENUM component);

 private:
  friend class asmhost::LOCATION;

  std::map<DEV_LOCATION_ENUM, int> m_components;
};

struct ASMHOST_API DYGR_BLK_SUBBLOCK_INFO {
  std::string name;
};

class ASMHOST_API DYGR_PLACE_INFO {
 public:
  // The record of an element; an element without one has an empty name.
  const DYGR_BLK_SUBBLOCK_INFO& get_subblock_info(unsigned gid) const;

 private:
  friend class asmhost::DDB;

  std::map<unsigned, DYGR_BLK_SUBBLOCK_INFO> m_subblocks;
  DYGR_BLK_SUBBLOCK_INFO m_none;
};

class ASMHOST_API DYGR_DIE_INFO {
 public:
  const DYGR_PLACE_INFO* get_place_info() const;

 private:
  friend class asmhost::DDB;

  DYGR_PLACE_INFO m_place;
};

class ASMHOST_API DDB_QUERY {
 public:
  virtual ~DDB_QUERY() = default;
  virtual void get_location(std::uint32_t gid, DEV_LOCATION* out) const;
  virtual unsigned get_element_count(const DEV_ELEMENT_DESC* desc) const;
  virtual std::uint32_t get_element_gid(const DEV_ELEMENT_DESC* desc, unsigned i) const;
  virtual const DYGR_DIE_INFO* get_die_info() const;

 private:
  friend class asmhost::DDB;

  std::map<std::uint32_t, std::map<DEV_LOCATION_ENUM, int>> m_locations;
  DYGR_DIE_INFO m_die;
  bool m_has_die_info = true;
};

struct ASM_DDB_PROXY {
  DEV_BASIC_INFO* device_info;
  DDB_QUERY* ddb;
};
