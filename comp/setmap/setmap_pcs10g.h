// What the generated 10G PCS channel models share: the gearbox width maps of the enum-string
// models, and the FIFO threshold maps with the algorithm of the unsigned threshold models.
#pragma once

#include <cstddef>
#include <cstdint>

#include "setmap_transceiver.h"

// The remaps of the gearbox width rows, in the order that process_width_enum_str passes them.
enum SETMAP_WIDTH_REMAP : int { SETMAP_IDWIDTH, SETMAP_ODWIDTH, SETMAP_WIDTH_REMAP_COUNT };

// A class's texts for a width user string that its map lacks.
struct SETMAP_WIDTH_MISS_TEXTS {
  const char* idwidth;
  const char* odwidth;
};

// An enum-string model whose gearbox width rows go through idwidth_map or odwidth_map.
class SETMAP_PCS10G_WIDTH_MODEL : public SETMAP_TRANSCEIVER_MODEL {
 public:
  explicit SETMAP_PCS10G_WIDTH_MODEL(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PCS10G_WIDTH_MODEL() override;

 protected:
  void process_width_enum_str(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, const SETMAP_ENUM_STR_TABLE& table,
                              const SETMAP_WIDTH_MISS_TEXTS& miss_texts, const SETMAP_SITE& site);

  // Gearbox width user string -> the string written for the IDWIDTH or the ODWIDTH setting.
  SETMAP_STRING_MAP idwidth_map;
  SETMAP_STRING_MAP odwidth_map;
};

// The map that a FIFO threshold setting is looked up in.
enum class SETMAP_FIFO_THRESHOLD : std::uint8_t { PEMPTY, PFULL, EMPTY, FULL };

// Arch-group type -> unsigned threshold setting, its map and the text of a value the map lacks.
struct SETMAP_FIFO_ROW {
  int type;
  int cga_id;
  SETMAP_FIFO_THRESHOLD threshold;
  const char* miss_text;
};

// Every row's miss text ends in the name of its own threshold, so that no two kinds are crossed.
template <std::size_t N>
constexpr bool setmap_fifo_texts_match(const SETMAP_FIFO_ROW (&rows)[N]) {
  for (const SETMAP_FIFO_ROW& row : rows) {
    const char* suffix = row.threshold == SETMAP_FIFO_THRESHOLD::PEMPTY  ? "_PEMPTY"
                         : row.threshold == SETMAP_FIFO_THRESHOLD::PFULL ? "_PFULL"
                         : row.threshold == SETMAP_FIFO_THRESHOLD::EMPTY ? "_EMPTY"
                                                                         : "_FULL";
    std::size_t text_length = 0;
    std::size_t suffix_length = 0;
    while (row.miss_text[text_length] != '\0') ++text_length;
    while (suffix[suffix_length] != '\0') ++suffix_length;
    if (text_length < suffix_length) return false;
    for (std::size_t i = 0; i < suffix_length; ++i) {
      if (row.miss_text[text_length - suffix_length + i] != suffix[i]) return false;
    }
  }
  return true;
}

struct SETMAP_FIFO_TABLE {
  const char* unknown_type_text;  // "unknown arch_type for <class> archgroup"
  const char* read_failure_text;
  const SETMAP_FIFO_ROW* rows;
  std::size_t row_count;
};

// An unsigned FIFO threshold setting written as the string that its threshold's map holds for it.
class SETMAP_PCS10G_FIFO_MODEL : public SETMAP_TRANSCEIVER_MODEL {
 public:
  explicit SETMAP_PCS10G_FIFO_MODEL(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_PCS10G_FIFO_MODEL() override;

 protected:
  void process_threshold(CDB_ATOM_NODE* atom, ASMDB_SETTING_STREAMS& streams, const SETMAP_FIFO_TABLE& table,
                         const SETMAP_SITE& site);

  using THRESHOLD_MAP = SETMAP_MAP<unsigned, SETMAP_STRING>;
  THRESHOLD_MAP pempty_map;
  THRESHOLD_MAP pfull_map;
  THRESHOLD_MAP empty_map;
  THRESHOLD_MAP full_map;

 private:
  const THRESHOLD_MAP& map_of(SETMAP_FIFO_THRESHOLD threshold) const;
};
