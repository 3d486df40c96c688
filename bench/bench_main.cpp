// The main of setmap_bench: the usual Google Benchmark run, then one line per pair with the ratio
// of the model's time to its floor's (the median over repetitions where the run has them).
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "bench_ratio.h"
#include "setmap_memory.h"

// The floors make the library's strings and maps: counted as the library counts them.
MEM_STL_MODULE_TRACKER("SETMAP_STL_ALLOCATOR", SETMAP_MODULE_NAME);

namespace setmap_bench {

namespace {

using CLOCK = std::chrono::steady_clock;

// Nanoseconds that a batch of n units of a side takes.
double batch_ns(SIDE& side, std::size_t n) {
  const CLOCK::time_point start = CLOCK::now();
  side.run(n);
  return std::chrono::duration<double, std::nano>(CLOCK::now() - start).count();
}

void run_pair(benchmark::State& state, const std::function<SIDES()>& make) {
  SIDES sides;
  try {
    sides = make();
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  // Batches of about 20 microseconds of the model: long enough for the clock, short enough
  // that the machine does not change between the two sides.
  std::size_t units = 1;
  while (units < (std::size_t{1} << 20) && batch_ns(*sides.first, units) < 20000) units *= 2;
  double model_ns = 0;
  double floor_ns = 0;
  for (auto _ : state) {
    model_ns += batch_ns(*sides.first, units);
    floor_ns += batch_ns(*sides.second, units);
  }
  const double count = static_cast<double>(state.iterations()) * static_cast<double>(units);
  state.counters["model_ns"] = model_ns / count;
  state.counters["floor_ns"] = floor_ns / count;
  state.counters["ratio"] = floor_ns > 0 ? model_ns / floor_ns : 0;
}

}  // namespace

void register_pair(const std::string& name, std::function<SIDES()> make) {
  benchmark::RegisterBenchmark(name.c_str(), [make](benchmark::State& state) { run_pair(state, make); });
}

}  // namespace setmap_bench

namespace {

struct PAIR {
  double model_ns;
  double floor_ns;
  double ratio;
};

// The console output as usual, keeping each pair's counters: the median over its repetitions,
// or its one run.
class RATIO_REPORTER : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      const auto ratio = run.counters.find("ratio");
      if (!(median || single) || ratio == run.counters.end()) continue;
      m_pairs[run.run_name.str()] =
          PAIR{run.counters.at("model_ns").value, run.counters.at("floor_ns").value, ratio->second.value};
    }
  }

  void print_ratios() const {
    if (m_pairs.empty()) return;
    std::printf("\nmodel/floor, time per unit (medians where repeated):\n");
    for (const auto& pair : m_pairs) {
      std::printf("ratio %-40s %6.3f   (model %.1f ns, floor %.1f ns)\n", pair.first.c_str(), pair.second.ratio,
                  pair.second.model_ns, pair.second.floor_ns);
    }
    std::fflush(stdout);
  }

 private:
  std::map<std::string, PAIR> m_pairs;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_ratios();
  benchmark::Shutdown();
  return 0;
}
