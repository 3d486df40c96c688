// The host interfaces that the library calls, pinned at compile time: a host whose writers, setting
// reads, time, holder base, strings, messages or memory calls take other types than these stops the
// build here instead of converting silently at a call.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "asm_chip_model.h"
#include "asm_model.h"
#include "astr_strings.h"
#include "big_time.h"
#include "cdb_atom.h"
#include "cga_interface.h"
#include "dev_device.h"
#include "mem_memory.h"
#include "msg_message.h"
#include "zel_enum.h"

namespace setmap_host_check {

// A pointer of exactly type T to the function or member f: fails to compile when no declaration of
// f has that type (no conversion is looked for, and an overload is chosen by its exact type).
#define SETMAP_PIN(T, f) static_assert(sizeof(static_cast<T>(f)) != 0, #f " as the host declares it")

// The host's string is the basic_string of the tracked allocator.
static_assert(std::is_same_v<string, std::basic_string<char, std::char_traits<char>, MEM_STL_ALLOCATOR<char>>>,
              "the host's string");

// The protected members of the model framework, seen as a model sees them.
struct ARCH_GROUP : ASM_ARCH_GROUP {
  using ASM_ARCH_GROUP::ASM_ARCH_GROUP;

  // Writers.
  SETMAP_PIN(void (ASM_ARCH_GROUP::*)(unsigned long, unsigned long, ASMDB_SETTING_STREAMS&), &ARCH_GROUP::mux_select);
  SETMAP_PIN(void (ASM_ARCH_GROUP::*)(unsigned long, unsigned long, bool, ASMDB_SETTING_STREAMS&),
             &ARCH_GROUP::mux_select);
  SETMAP_PIN(void (ASM_ARCH_GROUP::*)(unsigned long, const string&, ASMDB_SETTING_STREAMS&),
             &ARCH_GROUP::mux_select_cga_enum);

  // Index resolution and the descriptor.
  SETMAP_PIN(void (ASM_ARCH_GROUP::*)(const CDB_ATOM_NODE*, long*, ASMDB_ARCH_GROUP_BLOCK_TYPE*) const,
             &ARCH_GROUP::resolve_index);
  static_assert(std::is_same_v<decltype(m_arch_group), const ASMDB_ARCH_GROUP_BASE*>, "the kept descriptor");

  // The statics that the library reads.
  static_assert(std::is_same_v<decltype(s_cga_interface), CGA_INTERFACE*>, "s_cga_interface");
  static_assert(std::is_same_v<decltype(s_chip_model), ASMCC_CHIP_MODEL*>, "s_chip_model");
  static_assert(std::is_same_v<decltype(s_tq_model), ASMTQ_MODEL_BASE*>, "s_tq_model");
  static_assert(std::is_same_v<decltype(s_ddb_proxy), const ASM_DDB_PROXY*>, "s_ddb_proxy");
  static_assert(std::is_same_v<decltype(s_dirt), const ASMDB_DIRT*>, "s_dirt");
  static_assert(std::is_same_v<decltype(s_base_family), DEV_FAMILY_ENUM>, "s_base_family");
  static_assert(std::is_same_v<decltype(s_atom_asm_index), long>, "s_atom_asm_index");
  static_assert(std::is_same_v<decltype(s_atom_block_type), ASMDB_ARCH_GROUP_BLOCK_TYPE>, "s_atom_block_type");
};

// The operations that the library overrides or installs.
SETMAP_PIN(void (ASM_MODEL::*)(CDB_ATOM_NODE*, ASMDB_SETTING_STREAMS&), &ASM_MODEL::process_atom);
SETMAP_PIN(int (ASM_MODEL::*)(), &ASM_MODEL::query_atom);
static_assert(std::has_virtual_destructor_v<ASM_ARCH_GROUP>, "the host's virtual destructor");
static_assert(std::is_constructible_v<ASM_ARCH_GROUP, const ASMDB_ARCH_GROUP_BASE*>, "ASM_ARCH_GROUP(descriptor)");
SETMAP_PIN(ASMDB_ARCH_GROUP_TYPE (ASMDB_ARCH_GROUP_BASE::*)() const, &ASMDB_ARCH_GROUP_BASE::get_type);
SETMAP_PIN(ASMDB_ARCH_GROUP_BLOCK_TYPE (ASMDB_ARCH_GROUP_BASE::*)() const, &ASMDB_ARCH_GROUP_BASE::get_block_type);
SETMAP_PIN(long (*)(const char*), &asm_get_index_from_string_at_end);

// The setting reader's six reads.
SETMAP_PIN(bool (CGA_INTERFACE::*)(CDB_ATOM_NODE*, int, ZEL_BOOL_VECTOR*), &CGA_INTERFACE::get_bitvec_data);
SETMAP_PIN(bool (CGA_INTERFACE::*)(CDB_ATOM_NODE*, int, bool*), &CGA_INTERFACE::get_bool_data);
SETMAP_PIN(bool (CGA_INTERFACE::*)(CDB_ATOM_NODE*, int, ZEL_ENUM_BASE*), &CGA_INTERFACE::get_enum_data);
SETMAP_PIN(bool (CGA_INTERFACE::*)(CDB_ATOM_NODE*, int, int*), &CGA_INTERFACE::get_int_data);
SETMAP_PIN(bool (CGA_INTERFACE::*)(CDB_ATOM_NODE*, int, BIG_TIME*), &CGA_INTERFACE::get_time_data);
SETMAP_PIN(bool (CGA_INTERFACE::*)(CDB_ATOM_NODE*, int, unsigned*), &CGA_INTERFACE::get_cga_uint_data);

// Times: built from a string and a flag, copied, ordered.
static_assert(std::is_constructible_v<BIG_TIME, const string&, bool>, "BIG_TIME(const string&, bool)");
static_assert(!std::is_constructible_v<BIG_TIME, const std::string&, bool>, "BIG_TIME takes the host's string only");
static_assert(std::is_default_constructible_v<BIG_TIME> && std::is_copy_constructible_v<BIG_TIME>, "BIG_TIME");
SETMAP_PIN(bool (BIG_TIME::*)(const BIG_TIME&) const, &BIG_TIME::operator<);

// The enumeration holder base and the user strings of every enumeration.
static_assert(std::is_default_constructible_v<ZEL_ENUM_BASE> && std::has_virtual_destructor_v<ZEL_ENUM_BASE>,
              "ZEL_ENUM_BASE");
SETMAP_PIN(int (ZEL_ENUM_BASE::*)() const, &ZEL_ENUM_BASE::get_int_value);
#define X(NAME) SETMAP_PIN(const char* (*)(NAME), &astr_get_user_string);
#include "cdb_enums.def"
#undef X

// Atoms and the device.
SETMAP_PIN(bool (CDB_ATOM_NODE::*)() const, &CDB_ATOM_NODE::is_channel_pll_atom);
SETMAP_PIN(bool (CDB_ATOM_NODE::*)() const, &CDB_ATOM_NODE::is_driver_kind_two);
SETMAP_PIN(bool (CDB_ATOM_NODE::*)() const, &CDB_ATOM_NODE::is_driver_kind_one);
SETMAP_PIN(bool (CDB_ATOM_NODE::*)() const, &CDB_ATOM_NODE::is_att_atom);
SETMAP_PIN(DEV_ELEMENT_DESC* (DEV_BASIC_INFO::*)(DEV_ELEMENT_ENUM) const, &DEV_BASIC_INFO::get_element_by_enum);

// Messages and tracked memory.
SETMAP_PIN(void (*)(const char*, const char*, const char*, int), &MSG_INTERNAL_ERROR::report);
SETMAP_PIN(bool (*)(const char*, MSG_D_LEVEL, const char*, va_list), &msg_local_vdebug);
SETMAP_PIN(void* (*)(std::size_t, const MEM_TRACKER_THUNK*, const char*), &mem_new_wrapper);
SETMAP_PIN(void (*)(void*, const char**), &mem_delete_wrapper);
SETMAP_PIN(void* (*)(std::size_t, const MEM_TRACKER_THUNK*, const char*), &mem_new_array_wrapper);
SETMAP_PIN(void (*)(void*, const char**), &mem_delete_array_wrapper);
SETMAP_PIN(void* (*)(std::size_t, const MEM_TRACKER_THUNK*), &mem_stl_allocate);
SETMAP_PIN(void (*)(void*, std::size_t, const MEM_TRACKER_THUNK*), &mem_stl_deallocate);
static_assert(std::is_constructible_v<MEM_INITIALIZER, const char*>, "MEM_INITIALIZER(module)");

#undef SETMAP_PIN

}  // namespace setmap_host_check
