// The example design run once per tracked allocation, with that allocation failed: every run ends with the
// factory's null (its arch group skipped), an internal error, or success, and frees all it took.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design.h"
#include "mem_memory.h"
#include "runner.h"
#include "setmap_test_support.h"

namespace {

// What a run did: its writes with their arch group, the groups skipped, and the internal error.
struct OUTCOME final : setmap_run::RUN_EVENTS {
  std::vector<std::pair<std::size_t, std::string>> writes;
  std::vector<std::size_t> skipped;
  std::optional<setmap_run::INTERNAL_ERROR> error;

  void write(const setmap_run::RUN_PLACE& place, const ASMDB_SETTING_STREAMS::WRITE& write) override {
    writes.emplace_back(place.group, std::to_string(static_cast<int>(write.op)) + " " + std::to_string(write.index) +
                                         " " + std::to_string(write.bit) + " " + std::to_string(write.value) + " " +
                                         write.text);
  }
  void debug(const setmap_run::RUN_PLACE& /*place*/, const std::string& /*text*/) override {}
  void note(const setmap_run::RUN_PLACE& place, const std::string& /*text*/) override {
    skipped.push_back(place.group);
  }
  void internal_error(const setmap_run::INTERNAL_ERROR& e) override { error = e; }
  bool stopped() const override { return false; }
};

// Runs the design on a fresh host with the n-th tracked allocation failed (0: none); counts the attempts.
OUTCOME run_failing(const setmap_run::DESIGN& design, long n, long& attempts) {
  asmhost::HOST host;
  asmhost::set_call_log_enabled(false);
  asmhost::mem_fail_nth(n);
  OUTCOME outcome;
  setmap_run::run_design(design, host, outcome);
  attempts = asmhost::mem_allocation_attempts();
  asmhost::mem_fail_reset();
  return outcome;
}

bool is_prefix(const std::vector<std::pair<std::size_t, std::string>>& part,
               const std::vector<std::pair<std::size_t, std::string>>& whole) {
  return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

TEST(AllocationSweep, EveryFailedAllocationOfTheExampleEndsCleanly) {
  const std::filesystem::path example =
      std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / "design.json";
  const setmap_run::DESIGN design = setmap_run::load_design(example.string());
  const long live = asmhost::mem_stats("SETMAP").live_allocations;
  const long mismatched = asmhost::mem_stats("SETMAP").mismatched_frees;

  long clean_attempts = 0;
  const OUTCOME clean = run_failing(design, 0, clean_attempts);
  ASSERT_FALSE(clean.error) << clean.error->text;
  ASSERT_GT(clean_attempts, 0);

  long skipped_runs = 0;
  long error_runs = 0;
  long n = 1;
  for (;; ++n) {
    SCOPED_TRACE(testing::Message() << "allocation " << n << " failed");
    long attempts = 0;
    const OUTCOME run = run_failing(design, n, attempts);
    EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, live);
    EXPECT_EQ(asmhost::mem_stats("SETMAP").mismatched_frees, mismatched);
    if (attempts < n) {
      // The n-th allocation was never asked for: the run completed as the clean one.
      EXPECT_FALSE(run.error);
      EXPECT_EQ(run.writes, clean.writes);
      EXPECT_EQ(run.skipped, clean.skipped);
      break;
    }
    if (run.error) {
      // Stopped: what was written so far is what the clean run wrote first.
      ++error_runs;
      EXPECT_TRUE(is_prefix(run.writes, clean.writes));
      EXPECT_NE(run.error->text, "");
    } else {
      // The factory's null: one more arch group skipped, and only its writes missing.
      ++skipped_runs;
      std::vector<std::size_t> extra;
      std::set_difference(run.skipped.begin(), run.skipped.end(), clean.skipped.begin(), clean.skipped.end(),
                          std::back_inserter(extra));
      ASSERT_EQ(extra.size(), 1u) << "a failed allocation that is not a skipped arch group must stop the run";
      EXPECT_EQ(run.skipped.size(), clean.skipped.size() + 1);
      std::vector<std::pair<std::size_t, std::string>> expected;
      std::copy_if(clean.writes.begin(), clean.writes.end(), std::back_inserter(expected),
                   [&extra](const std::pair<std::size_t, std::string>& write) { return write.first != extra[0]; });
      EXPECT_EQ(run.writes, expected);
    }
    if (n > clean_attempts + 1) {
      ADD_FAILURE() << "the runs ask for more allocations than the clean run's " << clean_attempts;
      break;
    }
  }
  EXPECT_EQ(n, clean_attempts + 1) << "the sweep ends with the first allocation the clean run does not make";
  EXPECT_GT(skipped_runs, 0);
  EXPECT_GT(error_runs, 0);
  RecordProperty("allocations", std::to_string(clean_attempts));
  RecordProperty("skipped_groups", std::to_string(skipped_runs));
  RecordProperty("internal_errors", std::to_string(error_runs));
  asmhost::set_call_log_enabled(true);
}

}  // namespace
