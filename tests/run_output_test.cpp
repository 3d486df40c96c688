// The run tool's output: printed as it is made, checked at every write, the library's debug messages, and a
// model that runs out of memory.
#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "design.h"
#include "msg_message.h"
#include "runner.h"
#include "setmap_test_support.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>
#endif

namespace {

using setmap_test::HostTest;

// Needs the counter time model (3432, 3433) and the Gen3 PCS PIPE-interface models (3703, 3707).
constexpr char DESIGN_TEXT[] = R"({
  "enum_names": {"CDB_FALSE_TRUE_ENUM": {"0": "false", "1": "true"}},
  "atoms": [
    {"name": "pll0", "gid": 17, "settings": {"23": {"time": "150 ps"}, "22": {"time": "800 ps"}}},
    {"name": "pipe0", "gid": 40, "settings": {"12402": {"enum": 1}, "4008": {"bits": "10"}}}
  ],
  "arch_groups": [
    {"type": 3432, "atoms": [{"atom": "pll0", "index": 2}]},
    {"type": 3157, "atoms": [{"atom": "pll0", "index": 2}]},
    {"type": 3703, "atoms": [{"atom": "pipe0", "index": 7}]},
    {"type": 3707, "atoms": [{"atom": "pipe0", "index": 9}]},
    {"type": 3433, "atoms": [{"atom": "pll0", "index": 5}]}
  ]})";

constexpr char DESIGN_OUT[] =
    "3432 pll0 2 value 3\n"
    "3703 pipe0 7 string true\n"
    "3707 pipe0 9 bit 0 0\n"
    "3707 pipe0 9 bit 1 1\n"
    "3433 pll0 5 value 4\n";

constexpr char NOTE[] = "design.json: arch_groups[1]: type 3157 has no model; skipped\n";

// Takes the first `room` bytes and fails every write after them, counting the refused attempts.
class FULL_BUFFER : public setmap_test::WRITE_THROUGH_BUFFER {
 public:
  explicit FULL_BUFFER(std::size_t room) : m_room(room) {}
  std::string taken;
  int refused = 0;

 protected:
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    const std::size_t take = std::min(static_cast<std::size_t>(size), m_room - taken.size());
    taken.append(data, take);
    if (take < static_cast<std::size_t>(size)) ++refused;
    return static_cast<std::streamsize>(take);
  }

 private:
  std::size_t m_room;
};

class RunOutputTest : public HostTest {
 protected:
  // The tool's status; out and err as the tool left them.
  int tool(const std::vector<std::string>& args, std::ostream& out, std::ostringstream& err) {
    return setmap_run::run_tool(args, out, err, host);
  }
  int design(const std::string& text, const setmap_run::RUN_OPTIONS& options, std::ostream& out,
             std::ostringstream& err) {
    return setmap_run::run_design_text(text, "design.json", options, out, err, host);
  }
};

long models_made() {
  const std::vector<std::string>& log = asmhost::call_log();
  return static_cast<long>(std::count(log.begin(), log.end(), "construct ASM_ARCH_GROUP"));
}

constexpr char OUTPUT_FAILED[] = "setmap-run: cannot write to standard output: the output stream failed\n";

// The first failed write ends the run after the atom at hand: no further model is made, status 3.
TEST_F(RunOutputTest, FailedOutputStopsTheRunWithStatusThree) {
  const struct {
    setmap_run::RUN_OPTIONS options;
    std::size_t room;
    long models;  // models made before the run stopped
  } cases[] = {
      {{false, false}, 0, 1},
      {{false, false}, 30, 2},  // the first line fits; the second group (3157) has no model
      {{true, false}, 0, 1},
      {{true, true}, 10, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "json " << c.options.json << ", room " << c.room);
    asmhost::clear_call_log();
    FULL_BUFFER buffer(c.room);
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(design(DESIGN_TEXT, c.options, out, err), setmap_run::EXIT_OUTPUT_FAILED);
    EXPECT_EQ(models_made(), c.models);
    EXPECT_EQ(buffer.refused, 1) << "nothing is written after the first failure";
    EXPECT_EQ(err.str().substr(err.str().size() - std::string(OUTPUT_FAILED).size()), OUTPUT_FAILED);
  }
}

// Listing, help and a run that ends with an internal error check their output the same way.
TEST_F(RunOutputTest, EveryKindOfOutputIsChecked) {
  const std::string failing = R"({"atoms": [{"name": "pll0", "gid": 17, "settings": {"23": {"time": "150 ps"}}}],
    "arch_groups": [{"type": 3432, "atoms": [{"atom": "pll0", "index": 2}]},
                    {"type": 3433, "atoms": [{"atom": "pll0", "index": 5}]}]})";
  {
    FULL_BUFFER buffer(0);
    std::ostream out(&buffer);
    std::ostringstream err;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(tool({"--dispatch", "0", "2147483647"}, out, err), setmap_run::EXIT_OUTPUT_FAILED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)) << "the listing stops at once";
    EXPECT_EQ(err.str(), OUTPUT_FAILED);
  }
  {
    FULL_BUFFER buffer(20);
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(tool({"--help"}, out, err), setmap_run::EXIT_OUTPUT_FAILED);
    EXPECT_EQ(err.str(), OUTPUT_FAILED);
  }
  for (const std::size_t room : {std::size_t{0}, std::size_t{21}}) {
    // The first write's line fits in 21 bytes; the internal error that follows is still told on err.
    FULL_BUFFER buffer(room);
    std::ostream out(&buffer);
    std::ostringstream err;
    const int status = design(failing, {false, false}, out, err);
    EXPECT_EQ(status, room == 0 ? setmap_run::EXIT_OUTPUT_FAILED : setmap_run::EXIT_INTERNAL_ERROR);
    EXPECT_EQ(buffer.taken, room == 0 ? "" : "3432 pll0 2 value 3\n");
    EXPECT_EQ(err.str().find(OUTPUT_FAILED) != std::string::npos, room == 0) << err.str();
  }
}

// Records, for each block the tool writes, how long the host's call log was then.
class WATCHING_BUFFER : public std::stringbuf {
 public:
  std::vector<std::size_t> log_sizes;

 protected:
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    log_sizes.push_back(asmhost::call_log().size());
    return std::stringbuf::xsputn(data, size);
  }
};

// Each write is printed while its model runs, before the next arch group's model is made.
TEST_F(RunOutputTest, WritesGoOutAsTheyAreMade) {
  for (const bool json : {false, true}) {
    asmhost::clear_call_log();
    WATCHING_BUFFER buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(design(DESIGN_TEXT, {json, false}, out, err), 0);
    if (!json) {
      EXPECT_EQ(buffer.str(), DESIGN_OUT);
    }
    EXPECT_EQ(err.str(), NOTE);
    const std::vector<std::string>& log = asmhost::call_log();
    const auto second_model = std::find(std::find(log.begin(), log.end(), "construct ASM_ARCH_GROUP") + 1, log.end(),
                                        "construct ASM_ARCH_GROUP");
    ASSERT_NE(second_model, log.end());
    ASSERT_FALSE(buffer.log_sizes.empty());
    EXPECT_LE(buffer.log_sizes.front(), static_cast<std::size_t>(second_model - log.begin()));
  }
}

// The tool's own host keeps no call log and no debug message, and the library frees what it took.
TEST(RunOutputOwnHost, KeepsNoLogAndFreesEverything) {
  const long live = asmhost::mem_stats("SETMAP").live_allocations;
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(setmap_run::run_design_text(DESIGN_TEXT, "design.json", {false, true}, out, err), 0);
  EXPECT_EQ(out.str(), DESIGN_OUT);
  EXPECT_TRUE(asmhost::call_log().empty());
  EXPECT_TRUE(asmhost::call_log_enabled()) << "the setting before is restored";
  EXPECT_TRUE(asmhost::msg_debug_messages().empty());
  EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, live);
}

setmap_run::RUN_PLACE place(std::size_t group, int type, const std::string* atom, std::size_t entry = 0) {
  setmap_run::RUN_PLACE result;
  result.group = group;
  result.type = type;
  result.at_atom = atom != nullptr;
  result.entry = entry;
  result.atom = atom;
  return result;
}

ASMDB_SETTING_STREAMS::WRITE value_write(unsigned long index, unsigned long value) {
  return ASMDB_SETTING_STREAMS::WRITE{ASMDB_SETTING_STREAMS::OP::VALUE, index, 0, value, ""};
}

// Debug messages go to err in call order with their place, and with --json also into the array at their place.
TEST(RunPrinter, DebugMessagesStandAmongTheWrites) {
  const std::string hip = "hip0";
  const struct {
    setmap_run::RUN_OPTIONS options;
    const char* out;
    bool told;
  } cases[] = {
      {{false, false}, "4400 hip0 3 value 1\n4400 hip0 4 value 0\n", false},
      {{false, true}, "4400 hip0 3 value 1\n4400 hip0 4 value 0\n", true},
      {{true, false},
       "[\n"
       R"(  {"type":4400,"atom":"hip0","index":3,"op":"value","value":1},)"
       "\n"
       R"(  {"type":4400,"atom":"hip0","index":4,"op":"value","value":0})"
       "\n]\n",
       false},
      {{true, true},
       "[\n"
       R"(  {"debug":"made \"x\""},)"
       "\n"
       R"(  {"type":4400,"atom":"hip0","index":3,"op":"value","value":1},)"
       "\n"
       R"(  {"debug":"GID:17"},)"
       "\n"
       R"(  {"type":4400,"atom":"hip0","index":4,"op":"value","value":0})"
       "\n]\n",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "json " << c.options.json << ", debug " << c.options.debug);
    std::ostringstream out;
    std::ostringstream err;
    setmap_run::RUN_PRINTER printer(out, err, "design.json", c.options);
    printer.debug(place(3, 4400, nullptr), "made \"x\"");
    printer.write(place(3, 4400, &hip), value_write(3, 1));
    printer.debug(place(3, 4400, &hip), "GID:17");
    printer.write(place(3, 4400, &hip), value_write(4, 0));
    EXPECT_EQ(printer.finish(), 0);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.told ? "design.json: arch_groups[3] (type 4400): debug: made \"x\"\n"
                                  "design.json: arch_groups[3].atoms[0] (type 4400, atom hip0): debug: GID:17\n"
                                : "");
  }
}

void library_debug(const char* format, ...) {
  va_list args;
  va_start(args, format);
  msg_local_vdebug("SETMAP", MSG_D_LEVEL_2, format, args);
  va_end(args);
}

// Stands for a model that makes a debug message after each write: the run credits it to the atom at hand.
class DEBUG_AFTER_WRITE final : public setmap_run::RUN_EVENTS {
 public:
  explicit DEBUG_AFTER_WRITE(setmap_run::RUN_PRINTER& printer) : m_printer(printer) {}
  void write(const setmap_run::RUN_PLACE& at, const ASMDB_SETTING_STREAMS::WRITE& write) override {
    m_printer.write(at, write);
    library_debug("wrote index %lu", write.index);
  }
  void debug(const setmap_run::RUN_PLACE& at, const std::string& text) override { m_printer.debug(at, text); }
  void note(const setmap_run::RUN_PLACE& at, const std::string& text) override { m_printer.note(at, text); }
  void internal_error(const setmap_run::INTERNAL_ERROR& error) override { m_printer.internal_error(error); }
  bool stopped() const override { return m_printer.stopped(); }

 private:
  setmap_run::RUN_PRINTER& m_printer;
};

TEST_F(RunOutputTest, LibraryDebugMessagesReachTheRunWithTheAtomAtHand) {
  const setmap_run::DESIGN parsed = setmap_run::parse_design(DESIGN_TEXT, "design.json");
  std::ostringstream out;
  std::ostringstream err;
  setmap_run::RUN_PRINTER printer(out, err, "design.json", {true, true});
  DEBUG_AFTER_WRITE events(printer);
  setmap_run::run_design(parsed, host, events);
  EXPECT_EQ(printer.finish(), 0);
  EXPECT_EQ(err.str(),
            "design.json: arch_groups[0].atoms[0] (type 3432, atom pll0): debug: wrote index 2\n"
            "design.json: arch_groups[1]: type 3157 has no model; skipped\n"
            "design.json: arch_groups[2].atoms[0] (type 3703, atom pipe0): debug: wrote index 7\n"
            "design.json: arch_groups[3].atoms[0] (type 3707, atom pipe0): debug: wrote index 9\n"
            "design.json: arch_groups[3].atoms[0] (type 3707, atom pipe0): debug: wrote index 9\n"
            "design.json: arch_groups[4].atoms[0] (type 3433, atom pll0): debug: wrote index 5\n");
  const std::string json = out.str();
  const std::size_t first = json.find(R"({"debug":"wrote index 2"})");
  EXPECT_NE(first, std::string::npos);
  EXPECT_LT(json.find(R"("index":2)"), first);
  EXPECT_LT(first, json.find(R"("index":7)"));
  EXPECT_TRUE(asmhost::msg_debug_messages().empty()) << "the run keeps none";
  EXPECT_EQ(asmhost::msg_debug_sink(), nullptr) << "the run restores the host's recording";
}

// A tracked container that cannot grow throws std::bad_alloc out of a model: the run ends as with an internal
// error, after the writes so far.
TEST_F(RunOutputTest, ModelOutOfMemoryEndsTheRunAsAnInternalError) {
  const std::string text = R"({
    "enum_names": {"CDB_FALSE_TRUE_ENUM": {"1": "true"}},
    "atoms": [{"name": "pipe0", "gid": 40, "settings": {"12402": {"enum": 1}}}, {"name": "pll0", "gid": 17}],
    "arch_groups": [{"type": 3703, "atoms": [{"atom": "pipe0", "index": 7}]},
                    {"type": 3432, "atoms": [{"atom": "pll0", "index": 2}]}]})";
  const char* told = "design.json: arch_groups[1] (type 3432): internal error: out of memory\n";
  for (const bool json : {false, true}) {
    asmhost::mem_fail_class("SETMAP_STL_ALLOCATOR");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(design(text, {json, false}, out, err), setmap_run::EXIT_INTERNAL_ERROR);
    asmhost::mem_fail_class(nullptr);
    EXPECT_EQ(err.str(), told);
    EXPECT_EQ(out.str(), json ? "[\n"
                                R"(  {"type":3703,"atom":"pipe0","index":7,"op":"string","value":"true"},)"
                                "\n"
                                R"(  {"internal_error":{"text":"out of memory","module":"","file":"","line":0}})"
                                "\n]\n"
                              : "3703 pipe0 7 string true\n");
  }
}

#if !defined(_WIN32)

std::filesystem::path example_design() {
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "examples" / "design.json";
}

struct PROGRAM_RUN {
  int status = -1;  // the exit status; -1 when the program was still running at the deadline and was killed
  std::string err;
};

// Runs the tool with standard output set up by stdout_setup (before the program starts) and standard error in
// a file; SIGPIPE ignored, as a caller may leave it.
template <class SETUP>
PROGRAM_RUN run_program(const std::vector<std::string>& args, SETUP stdout_setup) {
  const std::filesystem::path err_file =
      std::filesystem::temp_directory_path() / ("setmap_run_output_" + std::to_string(::getpid()) + ".err");
  std::vector<std::string> words{SETMAP_RUN_PROGRAM};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  stdout_setup(actions);
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before = {};
  sigaction(SIGPIPE, &ignore, &before);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  sigaction(SIGPIPE, &before, nullptr);
  posix_spawn_file_actions_destroy(&actions);
  PROGRAM_RUN run;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return run;
  }
  run.status = setmap_test::wait_for_child(pid, std::chrono::seconds(30));
  std::ifstream in(err_file);
  std::ostringstream text;
  text << in.rdbuf();
  run.err = text.str();
  std::filesystem::remove(err_file);
  return run;
}

// The program itself on a full disk, a closed standard output and a pipe whose reader has gone.
TEST(RunOutputProgram, FailedStandardOutputStopsTheProgram) {
  const std::string example = example_design().string();
  PROGRAM_RUN run = run_program({example}, [](posix_spawn_file_actions_t& actions) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  });
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("\nsetmap-run: cannot write to standard output: no space left on the device\n"),
            std::string::npos)
      << run.err;

  run = run_program({example, "--json"},
                    [](posix_spawn_file_actions_t& actions) { posix_spawn_file_actions_addclose(&actions, 1); });
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("setmap-run: cannot write to standard output: standard output is not open for writing\n"),
            std::string::npos)
      << run.err;

  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);  // the reader is gone before the first write
  const int writer = ends[1];
  run = run_program({"--dispatch", "0", "2147483647"}, [writer](posix_spawn_file_actions_t& actions) {
    posix_spawn_file_actions_adddup2(&actions, writer, 1);
  });
  ::close(writer);
  EXPECT_EQ(run.status, 3) << "the listing into a dead pipe stops at once";
  EXPECT_EQ(run.err, "setmap-run: cannot write to standard output: the reading end of the pipe is closed\n");
}

#endif

}  // namespace
