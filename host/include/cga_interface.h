// The host's setting reader.
#pragma once

#include "asmhost_api.h"

class CDB_ATOM_NODE;
class ZEL_BOOL_VECTOR;
class ZEL_ENUM_BASE;
class BIG_TIME;

class ASMHOST_API CGA_INTERFACE {
 public:
  virtual ~CGA_INTERFACE() = default;
  // Each read returns true when out holds the atom's value of the setting cga_id.
  virtual bool get_bitvec_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_BOOL_VECTOR* out) = 0;
  virtual bool get_bool_data(CDB_ATOM_NODE* atom, int cga_id, bool* out) = 0;
  virtual bool get_enum_data(CDB_ATOM_NODE* atom, int cga_id, ZEL_ENUM_BASE* out) = 0;
  virtual bool get_int_data(CDB_ATOM_NODE* atom, int cga_id, int* out) = 0;
  virtual bool get_time_data(CDB_ATOM_NODE* atom, int cga_id, BIG_TIME* out) = 0;
  virtual bool get_cga_uint_data(CDB_ATOM_NODE* atom, int cga_id, unsigned* out) = 0;
};
