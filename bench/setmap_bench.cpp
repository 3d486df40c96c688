// Hot paths: the bit vector by value, and one bit-vector and one enum-string atom end to end.
#include <benchmark/benchmark.h>

#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "cdb_atom.h"
#include "setmap.h"
#include "zel_bool_vector_sys.h"

namespace {

const char* const PATTERN = "1011010000111010000011001011110001011111001101110101101101101001";

void bit_vector_from_text(benchmark::State& state) {
  for (auto _ : state) {
    ZEL_BOOL_VECTOR bits;
    bits = PATTERN;
    benchmark::DoNotOptimize(bits.words());
  }
}
BENCHMARK(bit_vector_from_text);

void bit_vector_to_string(benchmark::State& state) {
  ZEL_BOOL_VECTOR bits;
  bits = PATTERN;
  for (auto _ : state) benchmark::DoNotOptimize(bits.to_string());
}
BENCHMARK(bit_vector_to_string);

// One model of a type, one atom at index 3, run over and over.
void process_atom(benchmark::State& state, int type, void (*settings)(CDB_ATOM_NODE&)) {
  asmhost::HOST host;
  CDB_ATOM_NODE atom("a0", 1);
  settings(atom);
  ASMDB_ARCH_GROUP_BASE arch_group(type, 0);
  arch_group.set_index(&atom, 3);
  ASM_ARCH_GROUP* model = SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(&arch_group);
  ASMDB_SETTING_STREAMS streams;
  for (auto _ : state) {
    model->process_atom(&atom, streams);
    streams.clear();
    asmhost::clear_call_log();
  }
  delete model;
}

void bitvec_atom(benchmark::State& state) {
  process_atom(state, 3707, [](CDB_ATOM_NODE& atom) { atom.set_bits(4008, PATTERN); });
}
BENCHMARK(bitvec_atom);

void enum_str_atom(benchmark::State& state) {
  process_atom(state, 3691, [](CDB_ATOM_NODE& atom) { atom.set_enum(12394, 1); });
}
BENCHMARK(enum_str_atom);

}  // namespace
