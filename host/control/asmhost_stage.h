// The stand-in's own stage: the call log and one object that owns and installs every host service.
// With it come all of the stand-in's controls, which the tests, the run tool and the benchmarks use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "asm_chip_model.h"
#include "asmdb_setting.h"
#include "asmhost_api.h"
#include "asmhost_guard.h"
#include "asmhost_memory.h"
#include "asmhost_message.h"
#include "asmhost_settings.h"
#include "asmhost_setup.h"
#include "asmhost_streams.h"
#include "asmhost_strings.h"
#include "cga_interface.h"
#include "dev_device.h"

namespace asmhost {

// Every host call that matters, in call order, one line each, for example
// "get_type", "resolve_index pll0 -> 2", "get_enum_data pll0 5023 -> true", "mux_select 2 4".
ASMHOST_API void log_call(const std::string& line);
ASMHOST_API const std::vector<std::string>& call_log();
ASMHOST_API void clear_call_log();
// On by default. Off, no call builds or keeps a log line: the run tool's and the benchmarks' host.
ASMHOST_API void set_call_log_enabled(bool enabled);
ASMHOST_API bool call_log_enabled();
// Off by default and at every HOST. On (with the call log), the end of every enumeration holder is
// logged as "destruct ZEL_ENUM_BASE", so that a test sees it among the writes.
ASMHOST_API void set_holder_log_enabled(bool enabled);
ASMHOST_API bool holder_log_enabled();

}  // namespace asmhost

// Logs a line built only while the call log is on.
#define ASMHOST_LOG_CALL(line)                                    \
  do {                                                            \
    if (::asmhost::call_log_enabled()) ::asmhost::log_call(line); \
  } while (false)

namespace asmhost {

// Answers from the settings store of each atom.
class ASMHOST_API SETTING_READER : public CGA_INTERFACE {
 public:
  bool get_bitvec_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_BOOL_VECTOR* out) override;
  bool get_bool_data(CDB_ATOM_NODE* atom, int cga_id, bool* out) override;
  bool get_enum_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_ENUM_BASE* out) override;
  bool get_int_data(CDB_ATOM_NODE* atom, int cga_id, int* out) override;
  bool get_time_data(CDB_ATOM_NODE* atom, int cga_id, BIG_TIME* out) override;
  bool get_cga_uint_data(CDB_ATOM_NODE* atom, int cga_id, unsigned* out) override;
};

// Owns the host services and installs them in the ASM_MODEL statics for its lifetime.
// Constructing it clears the call log and turns it on, clears the debug messages and records them again, and clears
// the user strings given and any allocation failure set up.
class ASMHOST_API HOST {
 public:
  HOST();
  ~HOST();
  HOST(const HOST&) = delete;
  HOST& operator=(const HOST&) = delete;

  SETTING_READER& reader() { return m_reader; }
  DEVICE_INFO& device_info() { return m_device_info; }
  DDB& ddb() { return m_ddb; }
  CHIP_MODEL& chip_model() { return m_chip_model; }
  TQ_MODEL& tq_model() { return m_tq_model; }
  DIRT& dirt() { return m_dirt; }

  void set_family(DEV_FAMILY_ENUM family);
  // The current atom's index and block type, as the host sets them around process_atom.
  void set_current_atom(long asm_index, ASMDB_ARCH_GROUP_BLOCK_TYPE block_type);
  // Leaves s_dirt null, so that a model meets a missing index-cache service.
  void remove_dirt();

 private:
  SETTING_READER m_reader;
  DEVICE_INFO m_device_info;
  DDB m_ddb;
  ASM_DDB_PROXY m_proxy;
  CHIP_MODEL m_chip_model;
  TQ_MODEL m_tq_model;
  DIRT m_dirt;
};

}  // namespace asmhost
