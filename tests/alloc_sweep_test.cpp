// The example design run once per tracked allocation, with that allocation failed: every run ends with the
// factory's null (its arch group skipped), an internal error, or success, and frees all it took. Then the whole
// tool once per allocation of any kind that this program makes (its own, the host's, the runtime's), with that
// allocation failed: every run ends as the README says a run out of memory ends.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "design.h"
#include "failing_new.h"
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

// Output into storage taken before the sweep arms: writing allocates nothing.
class CAPTURE final : public setmap_test::WRITE_THROUGH_BUFFER {
 public:
  CAPTURE() { m_text.reserve(1 << 20); }
  const std::string& text() const { return m_text; }

 protected:
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    const std::size_t count = static_cast<std::size_t>(size);
    if (count > m_text.capacity() - m_text.size()) return 0;  // would allocate: a failed write
    m_text.append(data, count);
    return size;
  }

 private:
  std::string m_text;
};

struct TOOL_OUTCOME {
  int status = 0;
  std::string out;
  std::string err;
  long allocations = 0;  // asked for while armed, the failed one included
};

// Whether the runtime's own code (a string that grows inside the shared C++ runtime) allocates through the
// replacement: not where the runtime is a DLL of its own, as on 32-bit Windows.
bool runtime_allocations_counted() {
  std::string text;
  setmap_test::failing_new() = setmap_test::FAILING_NEW{true, 0, 0};
  text.append(100, 'x');
  const long counted = setmap_test::failing_new().count;
  setmap_test::failing_new() = setmap_test::FAILING_NEW{};
  return counted > 0;
}

// The whole tool with the n-th allocation failed (0: none). Out of memory that leaves run_tool is what the
// program prints for it: "setmap-run: out of memory", status 2.
TOOL_OUTCOME run_tool_failing(const std::vector<std::string>& args, long n) {
  CAPTURE out_buffer;
  CAPTURE err_buffer;
  TOOL_OUTCOME outcome;
  {
    std::ostream out(&out_buffer);
    std::ostream err(&err_buffer);
    setmap_test::failing_new() = setmap_test::FAILING_NEW{true, 0, n};
    try {
      outcome.status = setmap_run::run_tool(args, out, err);
    } catch (const std::bad_alloc&) {
      outcome.status = -1;
    }
    outcome.allocations = setmap_test::failing_new().count;
    setmap_test::failing_new() = setmap_test::FAILING_NEW{};
  }
  outcome.out = out_buffer.text();
  outcome.err = err_buffer.text();
  return outcome;
}

bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The lines of text.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// A run whose n-th allocation failed ended as the README says, against the clean run (all: its array, with
// json). Returns what it was.
std::string expect_readme_outcome(const TOOL_OUTCOME& run, const TOOL_OUTCOME& clean, const nlohmann::json& all,
                                  const std::string& file, bool json) {
  if (run.status == 0 && run.err == clean.err) {
    EXPECT_EQ(run.out, clean.out);
    return "done";
  }
  if (run.status == 0) {
    // The factory's null for a tracked allocation that failed: its arch group skipped with the note; only its
    // own messages and the writes of its type are missing.
    const std::vector<std::string> notes = lines_of(clean.err);
    std::vector<std::string> told = lines_of(run.err);
    const auto note = std::find_if(told.begin(), told.end(), [&notes](const std::string& line) {
      return std::find(notes.begin(), notes.end(), line) == notes.end();
    });
    const std::string prefix = file + ": arch_groups[";
    if (note == told.end() || !starts_with(*note, prefix) ||
        note->find(" has no model; skipped") == std::string::npos) {
      ADD_FAILURE() << "status 0 with other messages than the clean run's and one skipped arch group:\n" << run.err;
      return "";
    }
    const std::string group = note->substr(0, note->find(']') + 1);
    const std::string type =
        note->substr(note->find(": type ") + 7, note->find(" has no model") - note->find(": type ") - 7);
    told.erase(note);
    std::vector<std::string> others;
    std::copy_if(notes.begin(), notes.end(), std::back_inserter(others), [&group](const std::string& line) {
      return !starts_with(line, group + ".") && !starts_with(line, group + " (");
    });
    EXPECT_EQ(told, others);
    std::vector<std::string> kept;
    if (json) {
      for (const nlohmann::json& item : all) {
        if (!item.contains("type") || std::to_string(item["type"].get<int>()) != type) kept.push_back(item.dump());
      }
      std::vector<std::string> got;
      for (const nlohmann::json& item : nlohmann::json::parse(run.out)) got.push_back(item.dump());
      EXPECT_EQ(got, kept);
    } else {
      for (const std::string& line : lines_of(clean.out)) {
        if (!starts_with(line, type + " ")) kept.push_back(line);
      }
      EXPECT_EQ(lines_of(run.out), kept);
    }
    return "arch_group_skipped";
  }
  if (run.status == -1) {
    EXPECT_EQ(run.out, "") << "out of memory past the run's output";
    EXPECT_EQ(run.err, "");
    return "out_of_memory_outside_the_run";
  }
  if (run.status == 1) {
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, file + ": not enough memory to load the design\n");
    return "not_enough_memory_to_load";
  }
  EXPECT_EQ(run.status, 2) << run.err;
  // The notes so far, then the internal error at an arch group.
  const std::vector<std::string> told = lines_of(run.err);
  const std::vector<std::string> notes = lines_of(clean.err);
  if (told.empty()) {
    ADD_FAILURE() << "status 2 without a message";
    return "";
  }
  EXPECT_TRUE(
      std::equal(told.begin(), told.end() - 1, notes.begin(), notes.begin() + std::min(notes.size(), told.size() - 1)));
  EXPECT_LE(told.size() - 1, notes.size());
  // Out of memory, or the library's own report of a tracked allocation that failed.
  const std::string& last = told.back();
  EXPECT_TRUE(starts_with(last, file + ": arch_groups[")) << last;
  const std::string::size_type at = last.find("): internal error: ");
  if (at == std::string::npos) {
    ADD_FAILURE() << "not an internal error: " << last;
    return "";
  }
  const bool out_of_memory = last.compare(at, std::string::npos, "): internal error: out of memory") == 0;
  const std::string outcome = out_of_memory ? "out_of_memory_at_an_arch_group" : "library_internal_error";
  if (!json) {
    // The writes so far, whole lines.
    EXPECT_TRUE(starts_with(clean.out, run.out)) << run.out;
    EXPECT_TRUE(run.out.empty() || run.out.back() == '\n');
    return outcome;
  }
  // A complete array: the writes so far, then the internal error.
  const nlohmann::json items = nlohmann::json::parse(run.out, nullptr, false);
  if (!items.is_array() || items.empty() || !items.back().contains("internal_error")) {
    ADD_FAILURE() << "not an array ended by the internal error: " << run.out;
    return "";
  }
  const nlohmann::json& error = items.back()["internal_error"];
  if (out_of_memory) {
    EXPECT_EQ(error, nlohmann::json::parse(R"({"text":"out of memory","module":"","file":"","line":0})"));
  } else {
    EXPECT_EQ(error["module"], "SETMAP");
    EXPECT_NE(last.find(error["text"].get<std::string>()), std::string::npos) << last;
  }
  EXPECT_LE(items.size() - 1, all.size());
  for (std::size_t i = 0; i + 1 < items.size() && i < all.size(); ++i) EXPECT_EQ(items[i], all[i]) << "item " << i;
  return outcome;
}

// Runs args once clean and once per allocation that the clean run makes, with that allocation failed.
void sweep_tool(const std::vector<std::string>& args, const std::string& file, bool json) {
  const long live = asmhost::mem_stats("SETMAP").live_allocations;
  run_tool_failing(args, 0);  // what is made once and kept, such as the runtime's own tables
  const TOOL_OUTCOME clean = run_tool_failing(args, 0);
  ASSERT_EQ(clean.status, 0) << clean.err;
  ASSERT_GT(clean.allocations, 0);
  const nlohmann::json all = json ? nlohmann::json::parse(clean.out) : nlohmann::json();
  std::map<std::string, long> outcomes;
  long n = 1;
  for (; n <= clean.allocations + 8; ++n) {
    SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << clean.allocations << " failed");
    const TOOL_OUTCOME run = run_tool_failing(args, n);
    EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, live);
    if (run.allocations < n) {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out, clean.out);
      break;
    }
    ++outcomes[expect_readme_outcome(run, clean, all, file, json)];
    if (testing::Test::HasFailure()) break;
  }
  // The host's user strings live as long as the program, in blocks of a few: a run may make a block more or
  // less than another.
  EXPECT_NEAR(n, clean.allocations + 1, 4) << "the sweep ends with the first allocation the run does not make";
  for (const auto& [outcome, runs] : outcomes) testing::Test::RecordProperty(outcome, std::to_string(runs));
  EXPECT_GT(outcomes["not_enough_memory_to_load"], 0);
  if (runtime_allocations_counted()) {
    EXPECT_GT(outcomes["out_of_memory_at_an_arch_group"], 0);
  }
}

std::string example_file() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / "design.json").string();
}

TEST(ToolAllocationSweep, EveryFailedAllocationOfATextRunEndsAsTheReadmeSays) {
  sweep_tool({example_file()}, example_file(), false);
}

TEST(ToolAllocationSweep, EveryFailedAllocationOfAJsonRunEndsAsTheReadmeSays) {
  sweep_tool({example_file(), "--json"}, example_file(), true);
}

TEST(ToolAllocationSweep, EveryFailedAllocationOfARunWithDebugMessagesEndsAsTheReadmeSays) {
  sweep_tool({example_file(), "--debug"}, example_file(), false);
}

// The listing: a failure ends it with the internal error at its type after the lines so far, or the factory's
// null for a tracked allocation that failed stands in one line.
TEST(ToolAllocationSweep, EveryFailedAllocationOfTheDispatchListingEndsAsTheReadmeSays) {
  const std::vector<std::string> args{"--dispatch", "3428", "3436"};
  run_tool_failing(args, 0);
  const TOOL_OUTCOME clean = run_tool_failing(args, 0);
  ASSERT_EQ(clean.status, 0) << clean.err;
  const std::vector<std::string> listed = lines_of(clean.out);
  std::map<std::string, long> outcomes;
  long n = 1;
  for (; n <= clean.allocations; ++n) {
    SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << clean.allocations << " failed");
    const TOOL_OUTCOME run = run_tool_failing(args, n);
    const std::vector<std::string> lines = lines_of(run.out);
    if (run.status == 0) {
      ASSERT_EQ(lines.size(), listed.size());
      long nulls = 0;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != listed[i]) {
          ++nulls;
          EXPECT_EQ(lines[i], listed[i].substr(0, listed[i].find(' ')) + " null");
        }
      }
      EXPECT_LE(nulls, 1);
      ++outcomes[nulls == 0 ? "done" : "factory_null"];
    } else if (run.status == -1) {
      EXPECT_EQ(run.out, "");
      ++outcomes["out_of_memory_outside_the_run"];
    } else {
      ASSERT_EQ(run.status, 2);
      ASSERT_LT(lines.size(), listed.size());
      EXPECT_TRUE(std::equal(lines.begin(), lines.end(), listed.begin()));
      const std::string type = listed[lines.size()].substr(0, listed[lines.size()].find(' '));
      EXPECT_EQ(run.err, "setmap-run: --dispatch: type " + type + ": internal error: out of memory\n");
      ++outcomes["out_of_memory_at_a_type"];
    }
    EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, 0);
    if (testing::Test::HasFailure()) break;
  }
  for (const auto& [outcome, runs] : outcomes) testing::Test::RecordProperty(outcome, std::to_string(runs));
  if (runtime_allocations_counted()) {
    EXPECT_GT(outcomes["out_of_memory_at_a_type"], 0);
  }
}

}  // namespace
