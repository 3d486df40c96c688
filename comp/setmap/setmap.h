// SETMAP_ARCH_GROUP: the exported base class of every model of the library, and its factory.
#pragma once

#include "asm_model.h"
#include "msg_message.h"
#include "setmap_memory.h"

#if defined(_WIN32)
#if defined(SETMAP_BUILDING)
#define SETMAP_API __declspec(dllexport)
#else
#define SETMAP_API __declspec(dllimport)
#endif
#else
#define SETMAP_API __attribute__((visibility("default")))
#endif

class ZEL_BOOL_VECTOR;

class SETMAP_API SETMAP_ARCH_GROUP : public ASM_ARCH_GROUP {
 public:
  explicit SETMAP_ARCH_GROUP(const ASMDB_ARCH_GROUP_BASE* arch_group);
  ~SETMAP_ARCH_GROUP() override;

  // The model for an arch-group descriptor: a new model, a plain host group, or null.
  static ASM_ARCH_GROUP* setmap_search_for_arch_groups(const ASMDB_ARCH_GROUP_BASE* arch_group);

  SETMAP_TRACKED_NEW_DELETE

 protected:
  // Writes bit i of bits at bit position i, least significant first.
  void vector_mux_select(unsigned long index, ZEL_BOOL_VECTOR& bits, ASMDB_SETTING_STREAMS& streams);
  // Channels in the containers whose die sub-block name contains "PMA_L".
  unsigned long get_pma_channel_number();
  // The PCS index of the channel that holds the element gid.
  unsigned long get_corresponding_pcs_index(unsigned gid);
};

// The source file and line that an internal error names.
struct SETMAP_SITE {
  const char* file;
  int line;
};

[[noreturn]] inline void setmap_report(const SETMAP_SITE& site, const char* text) {
  MSG_INTERNAL_ERROR::report(text, SETMAP_MODULE_NAME, site.file, site.line);
}

// printf-style debug message under the library's module at level 2.
bool setmap_debug_message(const char* format, ...)
#if defined(__GNUC__) && !defined(__clang__)
    __attribute__((format(gnu_printf, 1, 2)))
#elif defined(__clang__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
