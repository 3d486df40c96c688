// The chip model and libtransceiver's channel numbering.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "asmhost_api.h"
#include "dev_device.h"

namespace asmhost {
// The stand-in's set-up of the chip model and the channel numbering (asmhost_setup.h).
class CHIP_MODEL;
class TQ_MODEL;
}  // namespace asmhost

class ASMHOST_API ASMCC_CHIP_MODEL {
 public:
  virtual ~ASMCC_CHIP_MODEL() = default;
  // The block index of an element as blocks of block_type are numbered; -1 when it has none.
  virtual int get_block_index_of_gid(std::uint32_t gid, int block_type) const;
  // The element of kind that contains gid, or DEV_ILLEGAL_GLOBAL_ID.
  virtual std::uint32_t get_container_gid(std::uint32_t gid, DEV_ELEMENT_ENUM kind, int unused = -1) const;

 private:
  friend class asmhost::CHIP_MODEL;

  std::map<std::pair<std::uint32_t, int>, int> m_block_indexes;
  std::map<std::pair<std::uint32_t, DEV_ELEMENT_ENUM>, std::uint32_t> m_containers;
};

class ASMHOST_API ASMTQ_28NM_BASE_MODEL {
 public:
  virtual ~ASMTQ_28NM_BASE_MODEL() = default;
  // The transceiver channel index of an element; 0 for an element without one.
  virtual unsigned long get_hssi_channel_index(unsigned gid) const;

 private:
  friend class asmhost::TQ_MODEL;

  std::map<unsigned, unsigned long> m_channels;
};

class ASMHOST_API ASMTQ_MODEL_BASE {
 public:
  virtual ~ASMTQ_MODEL_BASE() = default;
  virtual ASMTQ_28NM_BASE_MODEL* get_28nm_base_model();

 private:
  friend class asmhost::TQ_MODEL;

  ASMTQ_28NM_BASE_MODEL m_28nm;
};
