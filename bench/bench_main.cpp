// The main of setmap_bench: the usual Google Benchmark run, then one line per pair with the ratio
// of the model's CPU time to its floor's (medians where the run has repetitions).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_ratio.h"

namespace setmap_bench {

void register_pair(const std::string& group, const std::string& name,
                   const std::function<void(benchmark::State&)>& model,
                   const std::function<void(benchmark::State&)>& floor) {
  benchmark::RegisterBenchmark((group + "/" + name + "/model").c_str(), model);
  benchmark::RegisterBenchmark((group + "/" + name + "/floor").c_str(), floor);
}

}  // namespace setmap_bench

namespace {

struct TIMES {
  double model = -1;
  double floor = -1;
};

// The console output as usual, keeping each benchmark's time per iteration: the median of its
// repetitions, or its one run.
class RATIO_REPORTER : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (median || single) keep(run.run_name.str(), run.GetAdjustedCPUTime());
    }
  }

  // "ratio <group>/<name>: model/floor = R (model T ns, floor T ns)" for every pair measured.
  void print_ratios() const {
    if (m_pairs.empty()) return;
    std::printf("\nratios of CPU time per iteration, model/floor (medians):\n");
    for (const auto& pair : m_pairs) {
      if (pair.second.model <= 0 || pair.second.floor <= 0) continue;
      std::printf("ratio %-40s %6.3f   (model %.1f ns, floor %.1f ns)\n", pair.first.c_str(),
                  pair.second.model / pair.second.floor, pair.second.model, pair.second.floor);
    }
    std::fflush(stdout);
  }

 private:
  void keep(const std::string& name, double time) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return;
    const std::string side = name.substr(slash + 1);
    TIMES& times = m_pairs[name.substr(0, slash)];
    if (side == "model") times.model = time;
    if (side == "floor") times.floor = time;
  }

  std::map<std::string, TIMES> m_pairs;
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
