// The bit vector by value: from its text form and back.
#include <benchmark/benchmark.h>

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

}  // namespace
