// A model's work against its floor, measured side by side: each benchmark of a pair runs the two
// sides in turn, a batch of one then a batch of the other, so that both meet the same machine;
// it reports each side's time per unit and their ratio as counters, and the main of setmap_bench
// prints every ratio at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace setmap_bench {

// One side of a pair: runs n units of its work (one atom, one round of the factory).
class SIDE {
 public:
  virtual ~SIDE() = default;
  virtual void run(std::size_t n) = 0;
};

// The model's side and the floor's side; make may throw std::exception to skip the pair with its text.
using SIDES = std::pair<std::unique_ptr<SIDE>, std::unique_ptr<SIDE>>;

void register_pair(const std::string& name, std::function<SIDES()> make);

}  // namespace setmap_bench
