// Benchmarks in pairs: a model's work and its floor, named "<group>/<name>/model" and
// "<group>/<name>/floor"; the main of setmap_bench prints model/floor for every pair.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace setmap_bench {

// Registers the pair; each function runs the whole benchmark loop for its side.
void register_pair(const std::string& group, const std::string& name,
                   const std::function<void(benchmark::State&)>& model,
                   const std::function<void(benchmark::State&)>& floor);

}  // namespace setmap_bench
