// Compiled as a source file of the library is, every line here must fail: a host object holds no
// set-up member, the library creates none of the stand-in's objects, and their data are the
// stand-in's (test guard.LibraryCannotCallSetUpMembers).
#include <cstdint>
#include <vector>

#include "asm_chip_model.h"
#include "asmdb_setting.h"
#include "big_time.h"
#include "cdb_atom.h"
#include "dev_device.h"

void set_up_atom(CDB_ATOM_NODE& atom) { atom.set_enum(1, 2); }
void set_up_descriptor(ASMDB_ARCH_GROUP_BASE& desc, const CDB_ATOM_NODE* atom) { desc.set_index(atom, 3); }
void set_up_cache(ASMDB_DIRT& dirt) { dirt.index_cache(23); }
void set_up_device(DEV_BASIC_INFO& info) { info.set_device(424); }
void set_up_ddb(DDB_QUERY& ddb) { ddb.set_location(900, 13, 2); }
void set_up_chip(ASMCC_CHIP_MODEL& chip) { chip.set_container(900, 819, 901); }
void set_up_channels(ASMTQ_MODEL_BASE& tq) { tq.base_model(); }
bool parse_time(BIG_TIME& time) { return BIG_TIME::parse("1 ns", time); }

void make_atom() { const CDB_ATOM_NODE atom("a0", 17); }
void make_term() { const CDB_ATOM_ITERM term(true, false, nullptr); }
void make_descriptor() { const ASMDB_ARCH_GROUP_BASE desc(3432, 406); }
void make_element() { const DEV_ELEMENT_DESC desc(819); }
void make_ddata() { const ASMDB_INDEX_DDATA ddata(std::vector<std::uint32_t>{900}); }
