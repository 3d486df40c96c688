// The run tool: design validation, runs, output formats, exit statuses and the dispatch listing.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arguments.h"
#include "astr_strings.h"
#include "design.h"
#include "runner.h"
#include "setmap_test_support.h"

namespace {

using setmap_test::HostTest;
using setmap_test::TEMP_DIR;

// The outcome of one tool call made inside the test process: the status that the call returned and
// the two streams as it filled them. Output and errors are kept apart, so a test can tell a note
// from a result, but how the two interleaved is lost.
struct TOOL_RUN {
  int status;
  std::string out;
  std::string err;
};

// Both members point at string literals, so a text here ends at its first NUL byte; designs that
// hold one go into HOSTILE_DESIGN, whose members are std::string. The message leaves out the file
// prefix and the line end, since expect_refused adds both before it compares.
struct BAD_DESIGN {
  const char* text;
  const char* message;  // after "design.json: "
};

// Runs go through the fixture's host: a host of the tool's own would null the host statics when it goes,
// while the fixture's host is still alive.
class RunToolTest : public HostTest {
 protected:
  // Goes through the tool's argument handling, so args holds what follows the program name and a
  // design must be a file on disk. The streams are strings, so a test can compare what was printed
  // byte for byte.
  TOOL_RUN run_args(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = setmap_run::run_tool(args, out, err, host);
    return TOOL_RUN{status, out.str(), err.str()};
  }

  // Skips arguments and files: the text is handed over as it is, under the fixed name
  // "design.json", and that name is the prefix to expect in messages. The flags are an aggregate
  // in the order json, debug; swapping them would compile and change the output format.
  TOOL_RUN run_text(const std::string& text, bool json = false, bool debug = false) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = setmap_run::run_design_text(text, "design.json", {json, debug}, out, err, host);
    return TOOL_RUN{status, out.str(), err.str()};
  }

  // The text as a design file that the tool reads; shown is the file's name as messages show it.
  TOOL_RUN run_as_file(const std::string& text, std::string& shown) {
    // The directory object lives until run_args has returned, so the design is on disk for the
    // whole run. That is also why the name comes back through an out-parameter: the caller has no
    // path to build the expected message from.
    const TEMP_DIR dir;
    const std::string path = dir.write("design.json", text);
    shown = setmap_run::shown_file_name(path);
    return run_args({path});
  }

  // Each design is refused with status 1 and its one message: nothing printed, no host call made.
  template <std::size_t N>
  void expect_refused(const BAD_DESIGN (&cases)[N]) {
    // The length N comes from the type of the array, so a table must be passed itself and not as a
    // pointer. Each case reports on its own through the trace, and the loop goes on after a failed
    // expectation, so one run shows every broken message.
    for (const BAD_DESIGN& c : cases) {
      SCOPED_TRACE(c.text);
      // A status that no expectation here accepts: if the call throws, the assignment does not
      // happen and the case fails on its status as well, instead of reading the result of an
      // earlier case.
      TOOL_RUN run{-1, "", ""};
      EXPECT_NO_THROW(run = run_text(c.text));
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, std::string("design.json: ") + c.message + "\n");
      EXPECT_EQ(run.out, "");
      // The loop does not clear the log, so an entry left by one case can show up in the cases
      // after it; look at the first case that fails. The expectation also needs a log that is
      // empty when the table starts.
      EXPECT_TRUE(asmhost::call_log().empty()) << "a host call was made for a bad design";
    }
  }
};

// A text file as the test reads it, whatever line ends the checkout gave it.
std::string read_text_file(const std::filesystem::path& path) {
  // Binary mode hands over the bytes as they stand, so the line ends are treated alike on each
  // platform. A file that cannot be opened gives an empty string and no error, which is why the
  // caller tests that the file exists and that its text is not empty.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string result = text.str();
  // remove moves the kept characters forward and returns their new end, and erase cuts the rest:
  // "a\r\nb\r\n" becomes "a\nb\n". Any carriage return goes, not just one before a line feed.
  result.erase(std::remove(result.begin(), result.end(), '\r'), result.end());
  return result;
}

// The repository's examples directory, found from this file's place in the source tree.
std::filesystem::path examples_dir() {
  // The first parent_path drops the file name and the second the tests directory:
  // /src/tests/run_tool_test.cpp leads to /src/examples. The path is the one the compiler was
  // given, so a relative one is resolved from the directory the tests run in, and moving this file
  // to another depth needs another number of steps.
  return std::filesystem::path(__FILE__).parent_path().parent_path() / "examples";
}

// Every fault stops the tool before anything runs: exit 1, one message naming the place, no output.
TEST_F(RunToolTest, BadDesignsExitOneWithTheFileAndThePlaceOfTheFault) {
  const BAD_DESIGN cases[] = {
      {"{\n  \"family\": 8\n  \"device\": 1\n}",
       "line 3, column 10: invalid JSON: syntax error while parsing object - unexpected string literal; expected '}'"},
      {"",
       "line 1, column 1: invalid JSON: syntax error while parsing value - unexpected end of input; expected "
       "'[', '{', or a literal"},
      {"[1, 2]", "a design is a JSON object, found an array"},
      {R"({"family": 1e400})", "invalid JSON: number overflow parsing '1e400'"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"424": {"int": -1e400}}}]})",
       "invalid JSON: number overflow parsing '-1e400'"},
      {R"({"family": "8"})", R"(family: expected an integer from -2147483648 to 2147483647, found "8")"},
      {R"({"famly": 8})",
       R"(famly: unknown key "famly" (known keys: family, device, enum_names, device_db, atoms, arch_groups))"},
      {R"({"atoms": {"a": 1}})", "atoms: expected an array, found an object"},
      {R"({"atoms": [{"name": "a", "gid": 1, "colour": "red"}]})",
       R"(atoms[0].colour: unknown key "colour" (known keys: name, gid, block_type, flags, inputs, settings))"},
      {R"({"atoms": [{"name": "a"}]})", R"(atoms[0]: missing key "gid")"},
      {R"({"atoms": [{"name": "pll 0", "gid": 1}]})",
       R"(atoms[0].name: an atom name holds no blanks or control characters, found "pll 0")"},
      {R"({"atoms": [{"name": "a", "gid": 1}, {"name": "a", "gid": 2}]})",
       R"(atoms[1].name: an atom named "a" is already defined at atoms[0])"},
      {R"({"atoms": [{"name": "a", "gid": -1}]})", "atoms[0].gid: expected an integer from 0 to 4294967295, found -1"},
      {R"({"atoms": [{"name": "a", "gid": 4294967296}]})",
       "atoms[0].gid: expected an integer from 0 to 4294967295, found 4294967296"},
      {R"({"atoms": [{"name": "a", "gid": 1, "flags": ["att", "pll"]}]})",
       R"(atoms[0].flags[1]: unknown flag "pll" (flags: channel_pll, att, driver_kind_one, driver_kind_two))"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"23": {"times": "150 ps"}}}]})",
       R"(atoms[0].settings["23"].times: unknown setting kind "times" (kinds: time, enum, bits, uint, int, bool))"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"23": {"time": "150 ps", "enum": 1}}}]})",
       R"(atoms[0].settings["23"]: a setting has one kind only, found time and enum)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"23": {}}}]})",
       R"(atoms[0].settings["23"]: a setting needs one kind: time, enum, bits, uint, int or bool)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"23": 5}}]})",
       R"(atoms[0].settings["23"]: expected an object, found 5)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"x23": {"enum": 1}}}]})",
       R"(atoms[0].settings.x23: a cga_id key is a decimal integer from -2147483648 to 2147483647)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"23": {"enum": 1}, "23": {"enum": 2}}}]})",
       R"(atoms[0].settings["23"]: duplicate key: an object holds each key once)"},
      {R"({"arch_groups": [{"type": 1}, {"type": 2, "atoms": [{"atom": "a"}, {"atom": "a", "index": 1, "index": 2}]}]})",
       "arch_groups[1].atoms[1].index: duplicate key: an object holds each key once"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"23": {"time": "150ps"}}}]})",
       R"(atoms[0].settings["23"].time: invalid time "150ps" (a decimal count, one blank and ps, ns or us, such as "150 ps"))"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"23": {"time": 150}}}]})",
       R"(atoms[0].settings["23"].time: expected a string, found 150)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"2100": {"bits": "01x1"}}}]})",
       R"(atoms[0].settings["2100"].bits: a bit string holds only 0 and 1, found "x" at character 3 of "01x1")"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"545": {"uint": -1}}}]})",
       R"(atoms[0].settings["545"].uint: expected an integer from 0 to 4294967295, found -1)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"545": {"uint": 4294967296}}}]})",
       R"(atoms[0].settings["545"].uint: expected an integer from 0 to 4294967295, found 4294967296)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"545": {"uint": 7.5}}}]})",
       R"(atoms[0].settings["545"].uint: expected an integer from 0 to 4294967295, found 7.5)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"424": {"int": 2147483648}}}]})",
       R"(atoms[0].settings["424"].int: expected an integer from -2147483648 to 2147483647, found 2147483648)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"5023": {"enum": -2147483649}}}]})",
       R"(atoms[0].settings["5023"].enum: expected an integer from -2147483648 to 2147483647, found -2147483649)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"497": {"bool": 1}}}]})",
       R"(atoms[0].settings["497"].bool: expected true or false, found 1)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 5907, "source": "hip9"}]}]})",
       R"(atoms[0].inputs[0].source: no atom is named "hip9")"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 5907, "source": "a", "connected": false}]}]})",
       R"(atoms[0].inputs[0]: an input takes only one of "source", "vcc_or_gnd", "connected", "sourceless" and "nodeless")"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 5907}]}]})",
       R"(atoms[0].inputs[0]: an input needs one of "source", "vcc_or_gnd", "connected", "sourceless" and "nodeless")"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 5907, "vcc_or_gnd": false}]}]})",
       R"(atoms[0].inputs[0].vcc_or_gnd: expected true: an input driven by an atom names its "source")"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 5907, "sourceless": false}]}]})",
       R"(atoms[0].inputs[0].sourceless: expected true: an input with a source term names its "source" or is "nodeless")"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 5907, "nodeless": true, "sourceless": true}]}]})",
       R"(atoms[0].inputs[0]: an input takes only one of "source", "vcc_or_gnd", "connected", "sourceless" and "nodeless")"},
      {R"({"device_db": {"index_cache_owner": 0}})", "device_db.index_cache_owner: expected true or false, found 0"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 5907, "index": 65536, "connected": false}]}]})",
       "atoms[0].inputs[0].index: expected an integer from 0 to 65535, found 65536"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 5907, "connected": false},
                                                         {"port": 5907, "index": 0, "vcc_or_gnd": true}]}]})",
       "atoms[0].inputs[1]: this atom has another input at port 5907 and index 0"},
      {R"({"atoms": [{"name": "a", "gid": 1}], "arch_groups": [{"type": 3156, "atoms": [{"atom": "b"}]}]})",
       R"(arch_groups[0].atoms[0].atom: no atom is named "b")"},
      {R"({"atoms": [{"name": "a", "gid": 1}],
           "arch_groups": [{"type": 3156, "atoms": [{"atom": "a", "index": 0}]}, {"atoms": [{"atom": "a"}]}]})",
       R"(arch_groups[1]: missing key "type")"},
      {R"({"arch_groups": [{"type": -1}]})", "arch_groups[0].type: expected an integer from 0 to 2147483647, found -1"},
      {R"({"arch_groups": [{"type": 2147483648}]})",
       "arch_groups[0].type: expected an integer from 0 to 2147483647, found 2147483648"},
      {R"({"atoms": [{"name": "a", "gid": 1}], "arch_groups": [{"type": 3432, "atoms": [{"atom": "a", "index": -2}]}]})",
       "arch_groups[0].atoms[0].index: expected an integer from -1 to 2147483647, found -2"},
      {R"({"atoms": [{"name": "a", "gid": 1}],
           "arch_groups": [{"type": 3432, "atoms": [{"atom": "a", "asm_index": 2147483648}]}]})",
       "arch_groups[0].atoms[0].asm_index: expected an integer from -1 to 2147483647, found 2147483648"},
      {R"({"atoms": [{"name": "a", "gid": 1}],
           "arch_groups": [{"type": 3432, "atoms": [{"atom": "a", "index": 2}, {"atom": "a", "index": 3}]}]})",
       R"(arch_groups[0].atoms[1]: atom "a" is listed at arch_groups[0].atoms[0] with another index: an arch group resolves one index per atom)"},
      {R"({"enum_names": {"CDB_NO_SUCH_ENUM": {"0": "zero"}}})",
       "enum_names.CDB_NO_SUCH_ENUM: the host lists no enumeration named CDB_NO_SUCH_ENUM"},
      {R"({"enum_names": {"CDB_FALSE_TRUE_ENUM": {"yes": "true"}}})",
       R"(enum_names.CDB_FALSE_TRUE_ENUM.yes: a value key is a decimal integer from -2147483648 to 2147483647)"},
      {R"({"enum_names": {"CDB_FALSE_TRUE_ENUM": {"01": "true"}}})",
       R"(enum_names.CDB_FALSE_TRUE_ENUM["01"]: a value key is a decimal integer from -2147483648 to 2147483647)"},
      {R"({"enum_names": {"CDB_FALSE_TRUE_ENUM": {"1": ""}}})",
       R"(enum_names.CDB_FALSE_TRUE_ENUM["1"]: a user string is not empty)"},
      {R"({"device_db": {"cache": {}}})",
       R"(device_db.cache: unknown key "cache" (known keys: elements, locations, die_info, subblock_names, containers, block_indexes, channel_indexes, index_caches, index_cache_owner))"},
      {R"({"device_db": {"elements": {"kind": [1]}}})",
       "device_db.elements.kind: a kind key is a decimal integer from -2147483648 to 2147483647"},
      {R"({"device_db": {"channel_indexes": {"17": -1}}})",
       R"(device_db.channel_indexes["17"]: expected an integer from 0 to 4294967295, found -1)"},
      {R"({"device_db": {"index_caches": {"23": {"230": [17, "x"]}}}})",
       R"(device_db.index_caches["23"]["230"][1]: expected an integer from 0 to 4294967295, found "x")"},
      {R"({"device_db": {"locations": {"-3": {"13": 2}}}})",
       R"(device_db.locations["-3"]: a gid key is a decimal integer from 0 to 4294967295)"},
      {R"({"device_db": {"subblock_names": {"4294967296": "x"}}})",
       R"(device_db.subblock_names["4294967296"]: a gid key is a decimal integer from 0 to 4294967295)"},
      {R"({"device_db": {"locations": {"17": {"x": 2}}}})",
       R"(device_db.locations["17"].x: a component key is a decimal integer from -2147483648 to 2147483647)"},
      {R"({"device_db": {"containers": {"17": {"2147483648": 2}}}})",
       R"(device_db.containers["17"]["2147483648"]: a kind key is a decimal integer from -2147483648 to 2147483647)"},
      {R"({"device_db": {"block_indexes": {"17": {"+1": 2}}}})",
       R"(device_db.block_indexes["17"]["+1"]: a block type key is a decimal integer from -2147483648 to 2147483647)"},
      {R"({"device_db": {"index_caches": {"c": {}}}})",
       "device_db.index_caches.c: a cache id key is a decimal integer from -2147483648 to 2147483647"},
      {R"({"device_db": {"index_caches": {"23": {"-0": [1]}}}})",
       R"(device_db.index_caches["23"]["-0"]: a ddata id key is a decimal integer from -2147483648 to 2147483647)"},
  };
  expect_refused(cases);
}

TEST_F(RunToolTest, DesignFilesAreReadFromDiskAndNamedInMessages) {
  const TEMP_DIR dir;
  // A type 3156 group writes nothing, so the whole JSON output is an empty array; the case shows
  // that the file was found, read and accepted, apart from what any model does.
  const std::string good =
      dir.write("good.json",
                R"({"atoms": [{"name": "a", "gid": 1}], "arch_groups": [{"type": 3156, "atoms": [{"atom": "a"}]}]})");
  TOOL_RUN run = run_args({good, "--json"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[]\n");
  EXPECT_EQ(run.err, "");

  // The type is a string with digits in it. It is refused and not converted, and the prefix is the
  // path as it was given on the command line.
  const std::string bad = dir.write("bad.json", R"({"arch_groups": [{"type": "3156"}]})");
  run = run_args({bad});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, bad + R"(: arch_groups[0].type: expected an integer from 0 to 2147483647, found "3156")" + "\n");

  // The directory exists and the file in it was not written, so the message is about the file
  // itself. The directory given next does exist but holds no text to read, and it gets another
  // reason, "not a regular file".
  const std::string missing = (std::filesystem::path(dir.path()) / "missing.json").string();
  run = run_args({missing});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, missing + ": cannot read the design file: no such file\n");
  EXPECT_EQ(run.out, "");

  run = run_args({dir.path()});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, dir.path() + ": cannot read the design file: not a regular file\n");
}

// The message is the first line without its line end. The rest of standard error has to be the
// usage text, so a case does not repeat it.
struct BAD_ARGUMENTS {
  std::vector<std::string> args;
  const char* message;  // the first line on standard error
};

TEST_F(RunToolTest, BadArgumentsExitOneWithTheArgumentAndTheUsage) {
  // An empty argument names no file but still takes the place of the design: alone it gives "no
  // design file given", and before b.json it makes b.json the second one. After --dispatch, "-5"
  // is read as an operand and refused by range, while "-x" after a design is an unknown option.
  // Control characters come out escaped, which keeps the fault on the first line, where the
  // comparison below looks for it.
  const BAD_ARGUMENTS cases[] = {
      {{}, "setmap-run: no design file given"},
      {{"--jsn", "d.json"}, "setmap-run: The following argument was not expected: --jsn"},
      {{"d.json", "-x"}, "setmap-run: The following argument was not expected: -x"},
      {{"d.json", "--json=maybe"}, "setmap-run: Could not convert: --json = maybe"},
      {{"a.json", "b.json"}, R"(setmap-run: one design file at a time, found another: "b.json")"},
      {{"a.json", "b\n\x1b[31m.json"}, R"(setmap-run: one design file at a time, found another: "b\n\u001b[31m.json")"},
      {{"--dispatch", "3156"}, "setmap-run: --dispatch takes both FROM and TO or neither, found 1 operand"},
      {{"--dispatch", "1", "2", "3"}, "setmap-run: --dispatch takes both FROM and TO or neither, found 3 operands"},
      {{"--dispatch", "x", "3160"}, R"(setmap-run: FROM is an arch-group type from 0 to 2147483647, found "x")"},
      {{"--dispatch", "-5", "3160"}, R"(setmap-run: FROM is an arch-group type from 0 to 2147483647, found "-5")"},
      {{"--dispatch", "3156", "2147483648"},
       R"(setmap-run: TO is an arch-group type from 0 to 2147483647, found "2147483648")"},
      {{"--dispatch", "3157", "3156"}, "setmap-run: TO (3156) is below FROM (3157)"},
      {{"--dispatch", "--json"}, "setmap-run: --json does not go with --dispatch"},
      {{"--debug", "--dispatch"}, "setmap-run: --debug does not go with --dispatch"},
      {{"--dispatch", "--dispatch"}, "setmap-run: --dispatch is given twice"},
      {{"--dispatch", "--dispatch=false"}, "setmap-run: --dispatch is given twice"},
      {{"--dispatch=false", "--dispatch=false", "d.json"}, "setmap-run: --dispatch is given twice"},
      {{""}, "setmap-run: no design file given"},
      {{"--json", "", "--debug"}, "setmap-run: no design file given"},
      {{"", "b.json"}, R"(setmap-run: one design file at a time, found another: "b.json")"},
      {{"---json", "d.json"}, "setmap-run: The following argument was not expected: ---json"},
      {{"d.json", "---"}, "setmap-run: The following argument was not expected: ---"},
      {{"--dispatch", "----x\n"}, "setmap-run: The following argument was not expected: ----x\\u000a"},
  };
  for (const BAD_ARGUMENTS& c : cases) {
    SCOPED_TRACE(c.message);
    const TOOL_RUN run = run_args(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Standard error is split at its first line feed: the fault before it, the usage after it.
    // With no line feed at all, find gives npos and npos + 1 wraps to 0, so the second comparison
    // sees the whole text and fails as it should.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.message);
    EXPECT_EQ(run.err.substr(run.err.find('\n') + 1), setmap_run::usage_text());
  }
  // A request for help wins over everything else on the line: {"--jsn", "--help"} holds an unknown
  // option and still ends with status 0, the help on standard output and nothing on standard
  // error.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"x.json", "-h"}, {"--jsn", "--help"}, {"--dispatch", "--help"}}) {
    const TOOL_RUN run = run_args(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, setmap_run::help_text());
    EXPECT_EQ(run.err, "");
  }
  const std::string help = setmap_run::help_text();
  // rfind with position 0 looks for a match at the very start and gives 0 or npos, without
  // searching the rest of the text. Other tests in this file use it the same way for prefixes.
  EXPECT_EQ(help.rfind(setmap_run::usage_text(), 0), 0u) << "the help starts with the usage";
  // The leading line feed and two blanks tie each option to the start of a line of the help, and
  // the blank after the name keeps it from matching a longer option. The last entry asks for a
  // complete line on exit status 3.
  for (const char* option : {"\n  -h,--help ", "\n  --json ", "\n  --debug ", "\n  --dispatch ", "\n  FROM TO ",
                             "\n3 standard output could not be written.\n"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

// Flags may be given in any order, and "--" ends the options, so a design file may start with a dash.
TEST_F(RunToolTest, ArgumentsMayComeInAnyOrder) {
  const TEMP_DIR dir;
  const std::string design = dir.write("-design.json", R"({"arch_groups": [{"type": 3156}]})");
  // The group has no atoms and its type writes nothing, so "[]" is the output for either order of
  // the flags. With --debug the status and standard output are the same; standard error is not
  // compared here.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--json", "--", design}, {"--debug", "--json", "--", design}}) {
    const TOOL_RUN run = run_args(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "[]\n");
  }
  // After "--" three dashes are a name like any other.
  const std::filesystem::path before = std::filesystem::current_path();
  // The argument itself has to begin with dashes, so the file is named relative to the working
  // directory. That directory belongs to the whole process: it is put back right after the run,
  // before anything is compared and before dir goes out of scope.
  std::filesystem::current_path(dir.path());
  dir.write("---json", R"({"arch_groups": [{"type": 3156}]})");
  // Without the "--" the same word is refused as an unexpected argument, as the table of bad
  // arguments shows.
  const TOOL_RUN dashes = run_args({"--json", "--", "---json"});
  std::filesystem::current_path(before);
  EXPECT_EQ(dashes.status, 0) << dashes.err;
  EXPECT_EQ(dashes.out, "[]\n");

  // The operands stand on both sides of the flag: 3155 is taken as FROM and 3156 as TO, in the
  // order they come. The range includes both ends, so two lines are printed.
  const TOOL_RUN run = run_args({"3155", "--dispatch", "3156"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "3155 null\n3156 ASM_ARCH_GROUP\n");
}

TEST_F(RunToolTest, MissingKeysTakeTheirDefaults) {
  // Parsing alone, without staging or a run, so the values below are what the loader filled in.
  // The same atom may stand twice in a group as long as its index agrees, which both groups rely
  // on.
  const setmap_run::DESIGN design = setmap_run::parse_design(
      R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 9, "connected": false}]}],
          "arch_groups": [{"type": 3432, "atoms": [{"atom": "a"}, {"atom": "a"}]},
                          {"type": 3433, "atoms": [{"atom": "a", "index": 2}, {"atom": "a", "index": 2, "asm_index": -1}]}]})",
      "design.json");
  EXPECT_EQ(design.family, 8);
  EXPECT_EQ(design.device, 0);
  EXPECT_TRUE(design.device_db.die_info);
  ASSERT_EQ(design.atoms.size(), 1u);
  EXPECT_EQ(design.atoms[0].block_type, 0);
  // The input gives a port and no index, and it is found at index 0 of port 9.
  EXPECT_NE(design.atoms[0].node->get_input_term_by_type(9, 0), nullptr) << "index defaults to 0";
  ASSERT_EQ(design.arch_groups.size(), 2u);
  EXPECT_EQ(design.arch_groups[0].block_type, 0);
  // A missing index is -1, and a missing asm_index then takes that -1 too. In the second group
  // index 2 gives asm_index 2 by default, while an asm_index of -1 that is written out stays -1: a
  // missing key and a written -1 are not the same.
  EXPECT_EQ(design.arch_groups[0].atoms[0].index, -1);
  EXPECT_EQ(design.arch_groups[0].atoms[0].asm_index, -1);
  EXPECT_EQ(design.arch_groups[1].atoms[0].asm_index, 2) << "asm_index defaults to index";
  EXPECT_EQ(design.arch_groups[1].atoms[1].asm_index, -1);
}

// What the cross-block models query reaches the host as the design describes it.
TEST_F(RunToolTest, StagingInstallsDeviceDataAtomsAndUserStrings) {
  // Each table of the design gets an entry whose numbers can be told apart when they are read back
  // from the host. pll0 takes its input from hip0, which comes later in the list, and carries one
  // setting of each kind.
  const setmap_run::DESIGN design = setmap_run::parse_design(R"({
    "family": 48, "device": 427,
    "enum_names": {"CDB_FALSE_TRUE_ENUM": {"0": "off", "1": "on"}},
    "device_db": {
      "elements": {"819": [900, 901], "1776": []},
      "locations": {"900": {"13": 2, "14": 39}},
      "die_info": false,
      "subblock_names": {"900": "PMA_L2"},
      "containers": {"17": {"819": 900}},
      "block_indexes": {"900": {"386": 3}},
      "channel_indexes": {"17": 1},
      "index_caches": {"23": {"230": [17, 18]}}
    },
    "atoms": [
      {"name": "pll0", "gid": 17, "flags": ["channel_pll", "att"],
       "inputs": [{"port": 5907, "index": 0, "source": "hip0"}, {"port": 5907, "index": 1, "vcc_or_gnd": true},
                  {"port": 100, "connected": false}],
       "settings": {"23": {"time": "1 ns"}, "2100": {"bits": "0101"}, "545": {"uint": 4294967295},
                    "424": {"int": -4}, "497": {"bool": true}, "5023": {"enum": 1}}},
      {"name": "hip0", "gid": 18, "flags": ["driver_kind_one", "driver_kind_two"]}
    ]})",
                                                             "design.json");
  // Staging puts the parsed data into the fixture's host. Both design and staged stay in scope to
  // the end of the test, because the atom, term and setting pointers read below come from them.
  const setmap_run::STAGED_DESIGN staged(design, host);

  EXPECT_EQ(ASM_MODEL::s_base_family, 48);
  EXPECT_EQ(host.device_info().get_device_enum(), 427);
  // The pointer is asserted before it is dereferenced, since ASSERT leaves the test on failure and
  // EXPECT would go on to use a null pointer. The same pairing is kept for the cache, the terms
  // and the settings below.
  ASSERT_NE(host.device_info().get_element_by_enum(819), nullptr);
  EXPECT_EQ(asmhost::DEVICE_INFO::gids_of(*host.device_info().get_element_by_enum(819)),
            (std::vector<std::uint32_t>{900, 901}));
  // A kind listed with no gids and a kind not listed differ: 1776 gives an element with an empty
  // list, 1857 gives null. Models can tell the two apart, so staging must not drop empty lists.
  ASSERT_NE(host.device_info().get_element_by_enum(1776), nullptr);
  EXPECT_TRUE(asmhost::DEVICE_INFO::gids_of(*host.device_info().get_element_by_enum(1776)).empty());
  EXPECT_EQ(host.device_info().get_element_by_enum(1857), nullptr);
  asmhost::LOCATION location;
  // The location is filled in through the pointer. The component keys of the design, "13" and
  // "14", come back as integer keys with their values 2 and 39.
  host.ddb().get_location(900, &location);
  EXPECT_EQ(location.components(), (std::map<DEV_LOCATION_ENUM, int>{{13, 2}, {14, 39}}));
  // With "die_info": false the getter answers null, while the host's own accessor on the next line
  // still holds the subblock names. So the flag decides what a query sees and not whether the
  // names are stored.
  EXPECT_EQ(host.ddb().get_die_info(), nullptr);
  EXPECT_EQ(host.ddb().die_info().get_place_info()->get_subblock_info(900).name, "PMA_L2");
  // The order of the keys follows the design: first the gid whose container is asked for, then the
  // kind of the container. "17": {"819": 900} is read as (17, 819) and gives 900; the block index
  // below is read the same way, gid 900 and then block type 386.
  EXPECT_EQ(host.chip_model().get_container_gid(17, 819), 900u);
  EXPECT_EQ(host.chip_model().get_block_index_of_gid(900, 386), 3);
  EXPECT_EQ(host.tq_model().get_28nm_base_model()->get_hssi_channel_index(17), 1ul);
  // Two lookups in a row, by cache id 23 and by ddata id 230. The list [17, 18] keeps its order,
  // so position 1, counted from 0, holds 18.
  const ASMDB_INDEX_CACHE* cache = host.dirt().get_index_cache(23);
  ASSERT_NE(cache, nullptr);
  const ASMDB_INDEX_DDATA* ddata = cache->get_ddata(230);
  ASSERT_NE(ddata, nullptr);
  ASSERT_EQ(ddata->get_count(), 2);
  EXPECT_EQ(ddata->get_gid(1), 18u);
  // enum_names reaches the host as user strings: value 1 of this enumeration was given the name
  // "on".
  EXPECT_STREQ(astr_get_user_string(static_cast<CDB_FALSE_TRUE_ENUM>(1)), "on");

  // Atoms are addressed by their position in the "atoms" array, the order of the file, and not by
  // name or gid.
  const asmhost::ATOM* pll = staged.atom(0);
  const asmhost::ATOM* hip = staged.atom(1);
  EXPECT_EQ(pll->name(), "pll0");
  EXPECT_EQ(pll->get_location_index(), 17u);
  EXPECT_TRUE(pll->is_channel_pll_atom());
  EXPECT_TRUE(pll->is_att_atom());
  EXPECT_FALSE(pll->is_driver_kind_one());
  EXPECT_TRUE(hip->is_driver_kind_one());
  EXPECT_TRUE(hip->is_driver_kind_two());
  const CDB_ATOM_ITERM* driven = pll->get_input_term_by_type(5907, 0);
  ASSERT_NE(driven, nullptr);
  EXPECT_TRUE(driven->is_connected());
  EXPECT_FALSE(driven->is_vcc_or_gnd());
  ASSERT_NE(driven->get_source(), nullptr);
  EXPECT_EQ(driven->get_source()->get_my_node(), hip) << "a source may be defined after the atom it drives";
  // An input tied to a constant counts as connected and is told apart by is_vcc_or_gnd. An input
  // with "connected": false, read below, still has a term at its port, so a lookup gives a term
  // that is not connected and not null.
  const CDB_ATOM_ITERM* tied = pll->get_input_term_by_type(5907, 1);
  ASSERT_NE(tied, nullptr);
  EXPECT_TRUE(tied->is_connected());
  EXPECT_TRUE(tied->is_vcc_or_gnd());
  const CDB_ATOM_ITERM* open = pll->get_input_term_by_type(100, 0);
  ASSERT_NE(open, nullptr);
  EXPECT_FALSE(open->is_connected());

  using asmhost::SETTING_KIND;
  // A setting is looked up by id and kind together, and null means that the id has no setting of
  // that kind. The time "1 ns" is compared in picoseconds, so 1000 is expected.
  ASSERT_NE(pll->find_setting(23, SETTING_KIND::TIME), nullptr);
  EXPECT_EQ(asmhost::TIME::picoseconds(pll->find_setting(23, SETTING_KIND::TIME)->time), 1000);
  ASSERT_NE(pll->find_setting(2100, SETTING_KIND::BITVEC), nullptr);
  EXPECT_EQ(pll->find_setting(2100, SETTING_KIND::BITVEC)->bits, "0101");
  ASSERT_NE(pll->find_setting(545, SETTING_KIND::UINT), nullptr);
  // The largest unsigned 32-bit value has to come back as a positive number; kept in a signed
  // 32-bit field it would read as -1.
  EXPECT_EQ(pll->find_setting(545, SETTING_KIND::UINT)->number, 4294967295LL);
  ASSERT_NE(pll->find_setting(424, SETTING_KIND::INT), nullptr);
  EXPECT_EQ(pll->find_setting(424, SETTING_KIND::INT)->number, -4);
  ASSERT_NE(pll->find_setting(497, SETTING_KIND::BOOL), nullptr);
  EXPECT_TRUE(pll->find_setting(497, SETTING_KIND::BOOL)->flag);
  ASSERT_NE(pll->find_setting(5023, SETTING_KIND::ENUM), nullptr);
  EXPECT_EQ(pll->find_setting(5023, SETTING_KIND::ENUM)->number, 1);
  EXPECT_EQ(pll->find_setting(5023, SETTING_KIND::INT), nullptr) << "one kind per setting";
}

TEST_F(RunToolTest, OutputFormatsShowEveryWriteKindAndTheInternalError) {
  // The result is put together by hand, so the formats are tested without any model. The inner
  // fields are the operation, index, bit, value and string, and a format shows those its operation
  // uses: the VALUE entry holds bit 0 and an empty string, and neither is printed.
  setmap_run::RUN_RESULT result;
  result.writes.push_back({3432, "pll0", {ASMDB_SETTING_STREAMS::OP::VALUE, 2, 0, 3, ""}});
  result.writes.push_back({3707, "pipe0", {ASMDB_SETTING_STREAMS::OP::BIT, 7, 1, 1, ""}});
  result.writes.push_back({3703, "pipe0", {ASMDB_SETTING_STREAMS::OP::STRING, 8, 0, 0, "say \"on\""}});
  // The text format puts a string out as it is, quotes included; the JSON below has to escape the
  // same quotes.
  EXPECT_EQ(setmap_run::format_text(result),
            "3432 pll0 2 value 3\n"
            "3707 pipe0 7 bit 1 1\n"
            "3703 pipe0 8 string say \"on\"\n");
  // Ends after the last item, without a comma or a line end, so that the same text can be closed
  // as an array here and continued with an error item further down.
  const std::string writes =
      "[\n"
      R"(  {"type":3432,"atom":"pll0","index":2,"op":"value","value":3},)"
      "\n"
      R"(  {"type":3707,"atom":"pipe0","index":7,"op":"bit","bit":1,"value":1},)"
      "\n"
      R"(  {"type":3703,"atom":"pipe0","index":8,"op":"string","value":"say \"on\""})";
  EXPECT_EQ(setmap_run::format_json(result), writes + "\n]\n");

  setmap_run::INTERNAL_ERROR error;
  error.text = "Failed to get time data from atom.";
  error.module = "SETMAP";
  error.file = "comp/setmap/x.cpp";
  error.line = 42;
  error.place = "arch_groups[1].atoms[0]";
  error.type = 3433;
  error.atom = "pll0";
  // This stores a copy. The later changes to error are for the message alone and do not reach
  // result.
  result.error = error;
  // The error is one more item at the end of the array, after the writes made before it. It
  // carries the text, module, file and line; the place, type and atom go into the message on
  // standard error.
  EXPECT_EQ(
      setmap_run::format_json(result),
      writes + ",\n" +
          R"(  {"internal_error":{"text":"Failed to get time data from atom.","module":"SETMAP","file":"comp/setmap/x.cpp","line":42}})" +
          "\n]\n");
  EXPECT_EQ(setmap_run::format_internal_error("d.json", error),
            "d.json: arch_groups[1].atoms[0] (type 3433, atom pll0): internal error: Failed to get time data from "
            "atom. (module SETMAP, file comp/setmap/x.cpp, line 42)");
  // An error that belongs to a whole arch group has no atom. The message then drops the atom part
  // and keeps the type: "(type 3433)" in place of "(type 3433, atom pll0)".
  error.place = "arch_groups[1]";
  error.atom.clear();
  EXPECT_EQ(setmap_run::format_internal_error("d.json", error),
            "d.json: arch_groups[1] (type 3433): internal error: Failed to get time data from atom. (module SETMAP, "
            "file comp/setmap/x.cpp, line 42)");
  // With no items the array is closed on the same line, "[]", and not spread over two lines as a
  // filled one is.
  EXPECT_EQ(setmap_run::format_json(setmap_run::RUN_RESULT{}), "[]\n");
}

// A plain group keeps the host's query_atom (0): it gets no atoms and is deleted after its atoms;
// a type without a model is skipped with a note.
TEST_F(RunToolTest, PlainAndNullGroupsRunWithoutWrites) {
  const char* text = R"({"atoms": [{"name": "a", "gid": 1}],
    "arch_groups": [{"type": 3156, "atoms": [{"atom": "a", "index": 0}]}, {"type": 3157, "atoms": [{"atom": "a"}]}]})";
  const setmap_run::DESIGN design = setmap_run::parse_design(text, "design.json");
  // A type without a model is no error: the run goes on, the result has no error set, and the
  // skipped group leaves a note that names its place.
  const setmap_run::RUN_RESULT result = setmap_run::run_design(design, host);
  EXPECT_TRUE(result.writes.empty());
  EXPECT_FALSE(result.error);
  EXPECT_EQ(result.notes, (std::vector<std::string>{"design.json: arch_groups[1]: type 3157 has no model; skipped"}));
  // The exact log proves the order: the first group asks for the type, then makes and deletes its
  // model, and the second gets no further than get_type. It is read before the runs below, which
  // make host calls of their own.
  EXPECT_EQ(asmhost::call_log(),
            (std::vector<std::string>{"get_type", "construct ASM_ARCH_GROUP", "destruct ASM_ARCH_GROUP", "get_type"}));

  // The same text through the tool: a note goes to standard error and leaves the status at 0. In
  // the JSON run the note is no item of the array, which stays empty.
  TOOL_RUN run = run_text(text);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "design.json: arch_groups[1]: type 3157 has no model; skipped\n");
  run = run_text(text, true);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "[]\n");
}

// Needs the counter time model (3432, 3433) and the Gen3 PCS PIPE-interface models (3691, 3703, 3707).
constexpr char CLEAN_DESIGN[] = R"({
  "enum_names": {"CDB_FALSE_TRUE_ENUM": {"0": "false", "1": "true"}},
  "atoms": [
    {"name": "pll0", "gid": 17, "settings": {"23": {"time": "150 ps"}, "22": {"time": "800 ps"}}},
    {"name": "idle", "gid": 19},
    {"name": "pipe0", "gid": 40, "settings": {"12402": {"enum": 1}, "12394": {"enum": 2}, "4008": {"bits": "10"}}}
  ],
  "arch_groups": [
    {"type": 3432, "atoms": [{"atom": "pll0", "index": 2}, {"atom": "idle"}]},
    {"type": 3433, "atoms": [{"atom": "pll0", "index": 5}]},
    {"type": 3703, "atoms": [{"atom": "pipe0", "index": 7}]},
    {"type": 3691, "atoms": [{"atom": "pipe0", "index": 8}]},
    {"type": 3707, "atoms": [{"atom": "pipe0", "index": 9}]},
    {"type": 3156, "atoms": [{"atom": "pll0", "index": 2}]}
  ]})";

TEST_F(RunToolTest, CleanRunPrintsEveryWriteInCallOrder) {
  // Seven group entries lead to six writes. The atom idle has no settings and is passed over
  // without a write, and so is the plain group 3156. Value 1 has a user string and prints as
  // "true"; value 2 of an enumeration without user strings prints as its name and number. The bits
  // "10" come out as bit 0 = 0 and bit 1 = 1, so the rightmost character is bit 0.
  TOOL_RUN run = run_text(CLEAN_DESIGN);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "3432 pll0 2 value 3\n"
            "3433 pll0 5 value 4\n"
            "3703 pipe0 7 string true\n"
            "3691 pipe0 8 string CDB_HD_G3PCS_PIPE_INTF_PIPE_CLK_SEL_ENUM=2\n"
            "3707 pipe0 9 bit 0 0\n"
            "3707 pipe0 9 bit 1 1\n");

  // The JSON run has to list the same six writes in the same order, with the type and index as
  // numbers and the bit number as a key of its own.
  run = run_text(CLEAN_DESIGN, true);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(
      run.out,
      "[\n"
      R"(  {"type":3432,"atom":"pll0","index":2,"op":"value","value":3},)"
      "\n"
      R"(  {"type":3433,"atom":"pll0","index":5,"op":"value","value":4},)"
      "\n"
      R"(  {"type":3703,"atom":"pipe0","index":7,"op":"string","value":"true"},)"
      "\n"
      R"(  {"type":3691,"atom":"pipe0","index":8,"op":"string","value":"CDB_HD_G3PCS_PIPE_INTF_PIPE_CLK_SEL_ENUM=2"},)"
      "\n"
      R"(  {"type":3707,"atom":"pipe0","index":9,"op":"bit","bit":0,"value":0},)"
      "\n"
      R"(  {"type":3707,"atom":"pipe0","index":9,"op":"bit","bit":1,"value":1})"
      "\n]\n");
}

// Needs the counter time model: 3433 reads setting 22, which the atom lacks.
constexpr char FAILING_DESIGN[] = R"({
  "atoms": [{"name": "pll0", "gid": 17, "settings": {"23": {"time": "150 ps"}}}],
  "arch_groups": [
    {"type": 3432, "atoms": [{"atom": "pll0", "index": 2}]},
    {"type": 3433, "atoms": [{"atom": "pll0", "index": 5}]},
    {"type": 3156, "atoms": [{"atom": "pll0", "index": 2}]}
  ]})";

TEST_F(RunToolTest, InternalErrorStopsTheRunAfterTheWritesSoFar) {
  // run_design hands the internal error back in its result and does not let it out as an
  // exception, so the writes made before it are still there to be compared.
  const setmap_run::RUN_RESULT result =
      setmap_run::run_design(setmap_run::parse_design(FAILING_DESIGN, "design.json"), host);
  // Asserted, since the next line dereferences the error.
  ASSERT_TRUE(result.error);
  const setmap_run::INTERNAL_ERROR& error = *result.error;
  EXPECT_EQ(error.text, "Failed to get time data from atom.");
  EXPECT_EQ(error.module, "SETMAP");
  EXPECT_EQ(error.file, "comp/setmap/setmap_korvan_pl_ccnt_time_auto_generated_asm.cpp");
  // The number depends on where the reporting statement stands in the model's source, so it is
  // held to no fixed value. The number reported here is put into the messages expected below,
  // which ties the two outputs to the result.
  EXPECT_GT(error.line, 0);
  EXPECT_EQ(error.place, "arch_groups[1].atoms[0]");
  EXPECT_EQ(error.type, 3433);
  EXPECT_EQ(error.atom, "pll0");
  // The write of the first group, type 3432, which needs setting 23 and finds it. The second group
  // fails on the missing setting 22 before it writes.
  ASSERT_EQ(result.writes.size(), 1u);
  // A reference to the host's live log and no copy, so the counts are taken before the tool runs
  // the design again and adds to it.
  const std::vector<std::string>& log = asmhost::call_log();
  // Two models made, both deleted, and no third group run.
  EXPECT_EQ(std::count(log.begin(), log.end(), "construct ASM_ARCH_GROUP"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "destruct ASM_ARCH_GROUP"), 2);
  const std::string line = std::to_string(error.line);

  // Status 2 with partial output: what was written before the error stays on standard output, and
  // the error goes to standard error as one line.
  TOOL_RUN run = run_text(FAILING_DESIGN);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "3432 pll0 2 value 3\n");
  EXPECT_EQ(run.err,
            "design.json: arch_groups[1].atoms[0] (type 3433, atom pll0): internal error: Failed to get time data from "
            "atom. (module SETMAP, file comp/setmap/setmap_korvan_pl_ccnt_time_auto_generated_asm.cpp, line " +
                line + ")\n");

  // The array is closed even after an error, so a reader can parse the output of a failed run and
  // find the error as its last item.
  run = run_text(FAILING_DESIGN, true);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out,
            "[\n"
            R"(  {"type":3432,"atom":"pll0","index":2,"op":"value","value":3},)"
            "\n"
            R"(  {"internal_error":{"text":"Failed to get time data from atom.","module":"SETMAP",)"
            R"("file":"comp/setmap/setmap_korvan_pl_ccnt_time_auto_generated_asm.cpp","line":)" +
                line + "}}\n]\n");
  EXPECT_NE(run.err.find("internal error: Failed to get time data from atom."), std::string::npos);
}

// Needs the counter time model and the multi-setting bit-vector model, whose constructor rejects family 9.
constexpr char CREATION_FAILING_DESIGN[] = R"({
  "family": 9,
  "atoms": [{"name": "pll0", "gid": 17, "settings": {"23": {"time": "150 ps"}}}, {"name": "rx0", "gid": 46}],
  "arch_groups": [
    {"type": 3432, "atoms": [{"atom": "pll0", "index": 2}]},
    {"type": 3583, "atoms": [{"atom": "rx0", "index": 31}]},
    {"type": 3432, "atoms": [{"atom": "pll0", "index": 4}]}
  ]})";

TEST_F(RunToolTest, InternalErrorWhileAModelIsMadeNamesTheArchGroup) {
  const setmap_run::RUN_RESULT result =
      setmap_run::run_design(setmap_run::parse_design(CREATION_FAILING_DESIGN, "design.json"), host);
  ASSERT_TRUE(result.error);
  const setmap_run::INTERNAL_ERROR& error = *result.error;
  EXPECT_EQ(error.text, "unknown family for HSSI MANU_TO_BITVEC");
  EXPECT_EQ(error.module, "SETMAP");
  EXPECT_EQ(error.file, "comp/setmap/setmap_korvan_hd_dpip_manu_to_bitvec.cpp");
  EXPECT_GT(error.line, 0);
  // The constructor fails before any atom of the group is looked at, so the place ends at the arch
  // group and the atom is empty. In the failing design above, the error came while an atom was
  // processed and its place went on to ".atoms[0]".
  EXPECT_EQ(error.place, "arch_groups[1]");
  EXPECT_EQ(error.type, 3583);
  EXPECT_EQ(error.atom, "");
  // The write of the first group. The third group has the same type and would write at index 4, so
  // a count of 2 would mean that the run went on after the error.
  ASSERT_EQ(result.writes.size(), 1u);
  const std::vector<std::string>& log = asmhost::call_log();
  // The half-made model is undone as well, and the third group never runs.
  EXPECT_EQ(std::count(log.begin(), log.end(), "construct ASM_ARCH_GROUP"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "destruct ASM_ARCH_GROUP"), 2);
  const std::string line = std::to_string(error.line);

  // The message names the type and no atom, and the output keeps the one write, with status 2 as
  // for an error met at an atom.
  TOOL_RUN run = run_text(CREATION_FAILING_DESIGN);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "3432 pll0 2 value 3\n");
  EXPECT_EQ(run.err,
            "design.json: arch_groups[1] (type 3583): internal error: unknown family for HSSI MANU_TO_BITVEC (module "
            "SETMAP, file comp/setmap/setmap_korvan_hd_dpip_manu_to_bitvec.cpp, line " +
                line + ")\n");

  run = run_text(CREATION_FAILING_DESIGN, true);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out,
            "[\n"
            R"(  {"type":3432,"atom":"pll0","index":2,"op":"value","value":3},)"
            "\n"
            R"(  {"internal_error":{"text":"unknown family for HSSI MANU_TO_BITVEC","module":"SETMAP",)"
            R"("file":"comp/setmap/setmap_korvan_hd_dpip_manu_to_bitvec.cpp","line":)" +
                line + "}}\n]\n");
  // The full line was compared after the text run above, so its start is enough here; it shows
  // that the JSON format still sends the message to standard error.
  EXPECT_NE(run.err.find("design.json: arch_groups[1] (type 3583): internal error: "), std::string::npos);
}

// A channel PLL driven by the hard IP in a container whose name has no trailing number.
std::string unnumbered_container_design(const std::string& arch_group) {
  // Container 900 is named "PMA_L", with no number at its end, where the staging test uses
  // "PMA_L2". The argument is pasted into the "arch_groups" array as it is, so it has to be a
  // complete JSON object.
  return R"({
  "family": 8,
  "enum_names": {"CDB_HD_SMRT_COM_PCS_PLD_IF_HRDRSTCTRL_EN_CFGUSR_ENUM": {"0": "dis", "1": "en"}},
  "device_db": {"elements": {"819": [900]}, "subblock_names": {"900": "PMA_L"},
                "containers": {"17": {"819": 900}}, "channel_indexes": {"17": 1}},
  "atoms": [
    {"name": "hip0", "gid": 5, "flags": ["driver_kind_one"]},
    {"name": "pll0", "gid": 17, "block_type": 389, "flags": ["channel_pll"],
     "inputs": [{"port": 5907, "index": 0, "source": "hip0"}],
     "settings": {"4898": {"enum": 0}, "590": {"bool": true}}}],
  "arch_groups": [)" +
         arch_group + "]}";
}

// The related PCS index of such a PLL is no index: the run stops with an internal error, never writing at a
// wrapped index.
TEST_F(RunToolTest, ContainerNameWithoutNumberStopsTheRelatedWrite) {
  // The first type makes a write of its own at asm_index 4 before it turns to the related index,
  // so that line stays on standard output. The second fails before it has written anything, so its
  // output is empty.
  const struct {
    const char* arch_group;
    const char* out;
    const char* place;
  } cases[] = {
      {R"({"type": 3526, "block_type": 389, "atoms": [{"atom": "pll0", "asm_index": 4}]})", "3526 pll0 4 string dis\n",
       "arch_groups[0].atoms[0] (type 3526, atom pll0)"},
      {R"({"type": 3482, "block_type": 382, "atoms": [{"atom": "pll0"}]})", "",
       "arch_groups[0].atoms[0] (type 3482, atom pll0)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arch_group);
    const TOOL_RUN run = run_text(unnumbered_container_design(c.arch_group));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, c.out);
    // The comparison stops after "line ", so the line number is left open. The rest is fixed: the
    // place, and the condition pma_index >= 0 as the text of the error.
    EXPECT_EQ(run.err.rfind(std::string("design.json: ") + c.place +
                                ": internal error: pma_index >= 0 (module SETMAP, file comp/setmap/setmap.cpp, line ",
                            0),
              0u)
        << run.err;
  }
}

// A run on the caller's host leaves that host installed, so the caller can go on using it.
TEST_F(RunToolTest, RunsOnTheCallersHostLeaveItInstalled) {
  // The family is passed in because it is the one value that changes between runs; the pointers
  // have to be set after each of them. The expectations do not stop the test, so one call shows
  // every pointer that was lost.
  const auto expect_installed = [](int family) {
    EXPECT_NE(ASM_MODEL::s_cga_interface, nullptr);
    EXPECT_NE(ASM_MODEL::s_chip_model, nullptr);
    EXPECT_NE(ASM_MODEL::s_tq_model, nullptr);
    EXPECT_NE(ASM_MODEL::s_ddb_proxy, nullptr);
    EXPECT_NE(ASM_MODEL::s_dirt, nullptr);
    EXPECT_EQ(ASM_MODEL::s_base_family, family);
  };
  // The clean design names no family and so installs the default 8. The next design installs 9,
  // and its run ends in an error, which shows that a failed run leaves the host in place too.
  EXPECT_EQ(run_text(CLEAN_DESIGN).status, 0);
  expect_installed(8);
  EXPECT_EQ(run_text(CREATION_FAILING_DESIGN, true).status, 2);
  expect_installed(9);
  // The listing runs no design, so the family stays at the 9 of the run before it.
  EXPECT_EQ(run_args({"--dispatch", "3432", "3433"}).status, 0);
  expect_installed(9);
  // Repeated as an assertion, so that the test ends here and does not start a run on statics that
  // are null.
  ASSERT_NE(ASM_MODEL::s_cga_interface, nullptr);

  // The host still serves a run of its own after the tool's runs.
  const setmap_run::RUN_RESULT result =
      setmap_run::run_design(setmap_run::parse_design(FAILING_DESIGN, "design.json"), host);
  // The same outcome as in the test of the failing design: one write with value 3, then the error.
  // What the earlier runs staged, family 9 among it, has no effect on it.
  ASSERT_TRUE(result.error);
  EXPECT_EQ(result.error->text, "Failed to get time data from atom.");
  ASSERT_EQ(result.writes.size(), 1u);
  EXPECT_EQ(result.writes[0].write.value, 3);
}

TEST_F(RunToolTest, DispatchListsTheOutcomeOfEveryTypeInTheRange) {
  // The range includes both ends, and a type without a model is listed as null, so there is one
  // line for each type.
  TOOL_RUN run = run_args({"--dispatch", "3155", "3157"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "3155 null\n3156 ASM_ARCH_GROUP\n3157 null\n");
  EXPECT_EQ(run.err, "");

  // Without operands the range is 3150 to 4480, which makes 4480 - 3150 + 1 = 1331 lines. The
  // first and the last line are compared as well, so a range of the right length that starts
  // elsewhere fails.
  run = run_args({"--dispatch"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 4480 - 3150 + 1);
  EXPECT_EQ(run.out.rfind("3150 null\n", 0), 0u);
  // The line feed in front keeps the search to a whole line; the last line below is cut off by its
  // length, as "4480 null" and its line end are 10 characters.
  EXPECT_NE(run.out.find("\n3156 ASM_ARCH_GROUP\n"), std::string::npos);
  EXPECT_EQ(run.out.substr(run.out.size() - 10), "4480 null\n");
}

// Needs the counter time model.
TEST_F(RunToolTest, DispatchNamesModelClasses) {
  // Two types may share one class: the listing names the class of the model and not the setting
  // that the type stands for.
  const TOOL_RUN run = run_args({"--dispatch", "3432", "3433"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "3432 SETMAP_PL_CCNT_CGA_TIME_TO_BCM_REG\n3433 SETMAP_PL_CCNT_CGA_TIME_TO_BCM_REG\n");
}

// The bundled examples run cleanly and print what their .out files hold; the one type without a model
// is skipped with a note.
TEST_F(RunToolTest, ExampleDesignsRunCleanly) {
  // The output member names the file with the expected text format. A null note means that
  // standard error has to be empty.
  struct EXAMPLE {
    const char* design;
    const char* output;
    const char* note;  // the one note on standard error, if any
  };
  const EXAMPLE examples[] = {
      {"design.json", "design.out", "type 3157 has no model; skipped"},
      {"family8.json", "family8.out", nullptr},
  };
  for (const EXAMPLE& e : examples) {
    SCOPED_TRACE(e.design);
    const std::filesystem::path example = examples_dir() / e.design;
    const std::filesystem::path expected = examples_dir() / e.output;
    ASSERT_TRUE(std::filesystem::exists(example)) << "no example at " << example.string();
    ASSERT_TRUE(std::filesystem::exists(expected)) << "no expected output at " << expected.string();
    const std::string golden = read_text_file(expected);
    // An unreadable file also gives an empty text, so this keeps an example that prints nothing
    // from matching an expected output that was not read.
    ASSERT_FALSE(golden.empty());
    // The expected files hold the text format, so the JSON run is held to its status and its
    // notes. The note has to be the same one line in both formats.
    for (const bool json : {false, true}) {
      std::vector<std::string> args = {example.string()};
      if (json) args.push_back("--json");
      const TOOL_RUN run = run_args(args);
      EXPECT_EQ(run.status, 0) << run.err;
      if (!json) {
        EXPECT_EQ(run.out, golden);
      }
      if (e.note == nullptr) {
        EXPECT_EQ(run.err, "");
      } else {
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(e.note), std::string::npos) << run.err;
      }
    }
  }
}

// ---- The loader on hostile input: every fault is one line naming the file; nothing is run.

// A fault message as the tool prints it: one line, no control characters, of a bounded length.
void expect_one_line(const std::string& err) {
  // Asserted first, because the lines below take size() - 1 and end() - 1, which an empty string
  // does not have. A failed assertion leaves this helper and not the test that called it.
  ASSERT_FALSE(err.empty());
  // The first line feed has to be the last character, which rules out both a second line and a
  // missing line end.
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  // Some of the texts behind these messages run to ten million characters, so the bound fails as
  // soon as a message repeats its input in full.
  EXPECT_LT(err.size(), 1000u) << err.substr(0, 300);
  // The line end itself is left out of the range. The cast matters where char is signed: the bytes
  // of a UTF-8 character are negative there and would count as below 0x20.
  EXPECT_TRUE(std::none_of(err.begin(), err.end() - 1, [](char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  })) << err;
}

// Strings and not pointers, because the texts hold NUL bytes or are put together at run time.
struct HOSTILE_DESIGN {
  std::string text;
  std::string message;  // after "design.json: "
};

TEST_F(RunToolTest, HostileDesignsGiveOneLineNamingThePlace) {
  const std::string known = " (known keys: family, device, enum_names, device_db, atoms, arch_groups)";
  // The object around "x" is the first level, so 63 arrays in it reach level 64 and are read,
  // after which the unknown key is the fault. With 64 arrays the innermost is level 65. It is
  // found at x followed by 63 times "[0]", as x itself is the outermost array, and deep_place
  // spells that out.
  const std::string arrays_63 = std::string(63, '[') + std::string(63, ']');
  const std::string arrays_64 = std::string(64, '[') + std::string(64, ']');
  std::string deep_place = "x";
  for (int i = 0; i < 63; ++i) deep_place += "[0]";
  const std::string head_of_key(64, 'k');
  // Texts with a NUL byte give their length, since a plain literal would end there: {"family":8}
  // takes 12 columns, so the byte is at column 13. Shortened texts show 64 characters and the full
  // count. For the control character the count is that of the escaped form: the opening quote, ten
  // million ones and the eight characters of <U+0001> make 10000009. The character itself is at
  // column 10000008, after the seven characters before the ones.
  const HOSTILE_DESIGN cases[] = {
      // Nesting: 64 levels are read, the 65th is refused wherever it stands, however deep the text goes.
      {"{\"x\":" + arrays_63 + ",\"y\":0}", R"(x: unknown key "x")" + known},
      {"{\"x\":" + arrays_64 + ",\"y\":0}", deep_place + ": arrays and objects nest at most 64 deep"},
      {"{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"y\":0}",
       deep_place + ": arrays and objects nest at most 64 deep"},
      // A NUL byte is no end of the text.
      {std::string("{\"family\":8}\0anything", 21), "line 1, column 13: invalid JSON: unexpected NUL byte"},
      {std::string("{\"family\": 8,\n \"device\": \0}", 27), "line 2, column 12: invalid JSON: unexpected NUL byte"},
      // Quoted texts are escaped.
      {R"({"enum_names": {"CDB\n\u001b[31mX\"": {}}})",
       R"(enum_names["CDB\n\u001b[31mX\""]: the host lists no enumeration named "CDB\n\u001b[31mX\"")"},
      {R"({"enum_names": {"CDB_FALSE_TRUE_ENUM": {"1": "on\u001b[0m"}}})",
       R"(enum_names.CDB_FALSE_TRUE_ENUM["1"]: a user string holds no control characters, found "on\u001b[0m")"},
      {R"({"enum_names": {"CDB_FALSE_TRUE_ENUM": {"1": "on\u009b\u2028"}}})",
       R"(enum_names.CDB_FALSE_TRUE_ENUM["1"]: a user string holds no control characters, found "on\u009b\u2028")"},
      {R"({"atoms": [{"name": "pll\u00a00", "gid": 1}]})",
       "atoms[0].name: an atom name holds no blanks or control characters, found \"pll\u00a00\""},
      {R"({"atoms": [{"name": "a\u202eb", "gid": 1}], "arch_groups": [{"type": 1, "atoms": [{"atom": "a\u202ec"}]}]})",
       R"(arch_groups[0].atoms[0].atom: no atom is named "a\u202ec")"},
      {"{\"a\": \"\xc2\x9b\x7f\xff\"}",
       "line 1, column 11: invalid JSON: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; "
       "last read: '\"<U+009B><U+007F><0xFF>'"},
      // Long texts are shortened to a head and their length.
      {"{\"" + std::string(1000000, 'k') + "\": 1}", "[\"" + head_of_key +
                                                         "\"... (1000000 characters)]: unknown key \"" + head_of_key +
                                                         "\"... (1000000 characters)" + known},
      {R"({"atoms": [{"name": "a", "gid": 1, "settings": {"1": {"bits": ")" + std::string(10000000, '1') + "x\"}}}]}",
       "atoms[0].settings[\"1\"].bits: a bit string holds only 0 and 1, found \"x\" at character 10000001 of \"" +
           std::string(64, '1') + "\"... (10000001 characters)"},
      {"{\"a\": \"" + std::string(10000000, '1') + "\x01\"}",
       "line 1, column 10000008: invalid JSON: syntax error while parsing value - invalid string: control character "
       "U+0001 (SOH) must be escaped to \\u0001; last read: '\"" +
           std::string(63, '1') + "'... (10000009 characters)"},
      {"{\"family\": 1" + std::string(400, '0') + "}",
       "invalid JSON: number overflow parsing '1" + std::string(63, '0') + "'... (401 characters)"},
  };
  for (const HOSTILE_DESIGN& c : cases) {
    // The texts go up to megabytes, so the trace shows no more than the first 80 characters.
    SCOPED_TRACE(c.text.substr(0, 80));
    const TOOL_RUN run = run_text(c.text);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "design.json: " + c.message + "\n");
    expect_one_line(run.err);
    EXPECT_TRUE(asmhost::call_log().empty()) << "a host call was made for a bad design";
    // A file is read in pieces as it is parsed, with the same message.
    std::string shown;
    // The same text through a file has to give the same message, line and column; just the name in
    // front differs. shown is filled in by this call and is used in the comparison after it.
    const TOOL_RUN from_file = run_as_file(c.text, shown);
    EXPECT_EQ(from_file.status, 1);
    EXPECT_EQ(from_file.err, shown + ": " + c.message + "\n");
    EXPECT_TRUE(asmhost::call_log().empty()) << "a host call was made for a bad design file";
  }
}

// A NUL byte comes first wherever it stands, before the faults of the text and of the design that precede it,
// and is placed by line and column across the pieces a file is read in.
TEST_F(RunToolTest, NulByteAnywhereIsTheFirstFault) {
  // Blanks are valid between JSON tokens, so they push the NUL byte far from the start without
  // adding a fault of their own.
  const std::string far(600000, ' ');
  const HOSTILE_DESIGN cases[] = {
      {std::string("\0{}", 3), "line 1, column 1: invalid JSON: unexpected NUL byte"},
      {"{\"family\": 8," + std::string(300000, '\n') + std::string(" \"device\": \0}", 14),
       "line 300001, column 12: invalid JSON: unexpected NUL byte"},
      {"{}" + far + std::string(1, '\0'), "line 1, column 600003: invalid JSON: unexpected NUL byte"},
      {"{x" + far + std::string(1, '\0'), "line 1, column 600003: invalid JSON: unexpected NUL byte"},
      {"{\"family\": \"8\"," + far + std::string("\0}", 2), "line 1, column 600016: invalid JSON: unexpected NUL byte"},
      {"{\"family\": \"8\",\n" + far + "}\n" + std::string(1, '\0'),
       "line 3, column 1: invalid JSON: unexpected NUL byte"},
  };
  for (const HOSTILE_DESIGN& c : cases) {
    // The trace takes the message, because these texts begin alike, run to hundreds of thousands
    // of characters or start with the NUL byte itself.
    SCOPED_TRACE(c.message);
    const TOOL_RUN run = run_text(c.text);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "design.json: " + c.message + "\n");
    std::string shown;
    const TOOL_RUN from_file = run_as_file(c.text, shown);
    EXPECT_EQ(from_file.status, 1);
    EXPECT_EQ(from_file.err, shown + ": " + c.message + "\n");
    EXPECT_EQ(from_file.out, "");
  }
}

// Reading fails with the system's reason; a file beyond memory is refused before it is read.
TEST_F(RunToolTest, UnreadableDesignFilesGiveTheReason) {
  const TEMP_DIR dir;
#ifdef __linux__
  // Reading this file at offset 0 fails with EIO.
  TOOL_RUN run = run_args({"/proc/self/mem"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "/proc/self/mem: cannot read the design file: input/output error\n");
  EXPECT_EQ(run.out, "");
#endif
  // A sparse file of 1 TiB.
  const std::string huge = dir.write("huge.json", "");
  // With an error code the call does not throw, so a file system that cannot hold such a file
  // leads to the skip below and not to a failed test.
  std::error_code error;
  // Growing the file sets its size without writing data. The constant is widened before the shift,
  // as an int has no room for a shift by 40; the result is 1099511627776, the number in the
  // message.
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 40, error);
  if (error) {
    GTEST_SKIP() << "no sparse file of 1 TiB here: " << error.message();
  }
  const TOOL_RUN too_large = run_args({huge});
  EXPECT_EQ(too_large.status, 1);
  EXPECT_EQ(too_large.err, huge + ": cannot read the design file: too large for memory (1099511627776 bytes)\n");
  EXPECT_EQ(too_large.out, "");
}

#ifndef _WIN32
TEST_F(RunToolTest, FileNamesAreEscapedInMessages) {
  const TEMP_DIR dir;
  // The name holds a line feed and an escape character, which file systems on Windows do not take;
  // hence the condition around this test.
  const std::string bad = dir.write("bad\n\x1b[1m.json", R"({"family": "8"})");
  const TOOL_RUN run = run_args({bad});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, dir.path() +
                         "/bad\\n\\u001b[1m.json: family: expected an integer from -2147483648 to 2147483647, "
                         "found \"8\"\n");
}
#endif

// Inputs connected without a source term, source terms without a driving atom, and a host without its index
// caches reach the host as the design gives them.
TEST_F(RunToolTest, StagingInstallsSourcelessAndNodelessInputsAndTheIndexCacheOwner) {
  const setmap_run::DESIGN design = setmap_run::parse_design(R"({
    "device_db": {"index_cache_owner": false},
    "atoms": [{"name": "pll0", "gid": 17, "inputs": [{"port": 5907, "index": 0, "sourceless": true},
                                                     {"port": 5907, "index": 1, "nodeless": true}]}]})",
                                                             "design.json");
  {
    // Staged in a block of its own, so the staged design is gone before the plain parses that
    // follow it.
    const setmap_run::STAGED_DESIGN staged(design, host);
    const CDB_ATOM_ITERM* sourceless = staged.atom(0)->get_input_term_by_type(5907, 0);
    ASSERT_NE(sourceless, nullptr);
    EXPECT_TRUE(sourceless->is_connected());
    EXPECT_FALSE(sourceless->is_vcc_or_gnd());
    // Both inputs are connected and neither is tied to a constant; the difference is one step
    // further on. The sourceless input has no source term at all, while the nodeless one below has
    // a source term whose node is null.
    EXPECT_EQ(sourceless->get_source(), nullptr);
    const CDB_ATOM_ITERM* nodeless = staged.atom(0)->get_input_term_by_type(5907, 1);
    ASSERT_NE(nodeless, nullptr);
    EXPECT_TRUE(nodeless->is_connected());
    EXPECT_FALSE(nodeless->is_vcc_or_gnd());
    ASSERT_NE(nodeless->get_source(), nullptr);
    EXPECT_EQ(nodeless->get_source()->get_my_node(), nullptr);
    // "index_cache_owner": false means that the host has no owner of index caches to offer, so
    // this static is null while the design is staged.
    EXPECT_EQ(ASM_MODEL::s_dirt, nullptr);
  }
  // Both the written true and a design without the key give true, so a host lacks its index caches
  // just when a design asks for that.
  const setmap_run::DESIGN owned = setmap_run::parse_design(R"({"device_db": {"index_cache_owner": true}})", "d.json");
  EXPECT_TRUE(owned.device_db.index_cache_owner);
  EXPECT_TRUE(setmap_run::parse_design("{}", "d.json").device_db.index_cache_owner);
}

// Keys come in any order: names are resolved once the file's atoms are known, and of several faults the
// text's own comes first, then a key held twice, then the design's first.
TEST_F(RunToolTest, LoaderReadsKeysInAnyOrderAndReportsFaultsByPrecedence) {
  const setmap_run::DESIGN design = setmap_run::parse_design(
      R"({"arch_groups": [{"type": 3156, "atoms": [{"atom": "b", "index": 4}, {"atom": "a"}, {"atom": "b", "index": 4}]}],
          "atoms": [{"inputs": [{"port": 1, "source": "b"}], "name": "a", "gid": 1}, {"gid": 2, "name": "b"}]})",
      "design.json");
  ASSERT_EQ(design.arch_groups.at(0).atoms.size(), 3u);
  // The entry names "b", which the file defines after the group and as its second atom, so the
  // name resolves to position 1. The entry for "a" resolves to position 0.
  EXPECT_EQ(design.arch_groups[0].atoms[0].atom, 1u);
  EXPECT_EQ(design.arch_groups[0].atoms[0].asm_index, 4);
  EXPECT_EQ(design.arch_groups[0].atoms[1].atom, 0u);
  const CDB_ATOM_ITERM* input = design.atoms.at(0).node->get_input_term_by_type(1, 0);
  ASSERT_NE(input, nullptr);
  // The source is resolved to the node of the second atom itself, although the input that names it
  // was read first.
  EXPECT_EQ(input->get_source()->get_my_node(), design.atoms.at(1).node.get());

  // Two of the designs differ by one closing brace. With it, the duplicate "x" is reported ahead
  // of the wrong family that stands earlier in the file. Without it, the text ends after 42
  // characters, and the syntax error at column 43 goes before both.
  const BAD_DESIGN cases[] = {
      {R"({"arch_groups": [{"type": 1, "atoms": [{"atom": "c"}]}], "atoms": [{"name": "a", "gid": 1}]})",
       R"(arch_groups[0].atoms[0].atom: no atom is named "c")"},
      {R"({"arch_groups": [{"type": 1, "atoms": [{"atom": "a", "index": 1}, {"atom": "a", "index": 2}]}],
           "atoms": [{"name": "a", "gid": 1}]})",
       R"(arch_groups[0].atoms[1]: atom "a" is listed at arch_groups[0].atoms[0] with another index: an arch group resolves one index per atom)"},
      {R"({"family": "8", "device": {"x": 1, "x": 2}})", "device.x: duplicate key: an object holds each key once"},
      {R"({"family": "8", "device": {"x": 1, "x": 2})",
       "line 1, column 43: invalid JSON: syntax error while parsing object - unexpected end of input; expected '}'"},
      {R"({"famly": 8, "atoms": [{"name": "a", "gid": 1, "settings": {"1": {"bits": "2"}}}]})",
       R"(famly: unknown key "famly" (known keys: family, device, enum_names, device_db, atoms, arch_groups))"},
  };
  expect_refused(cases);
}

// A design file of some megabytes is read in pieces as it is parsed: a text that spans many pieces runs as it
// would whole.
TEST_F(RunToolTest, LargeDesignFileRunsAsItsText) {
  // 3 << 20 is 3145728 characters, enough to make the design a file of some megabytes. The ones at
  // every seventh place keep the string from being uniform, and both characters are valid in a bit
  // string.
  std::string bits(3 << 20, '0');
  for (std::size_t i = 0; i < bits.size(); i += 7) bits[i] = '1';
  // The text stops after the "atoms" array and its comma, so that either list of arch groups below
  // can complete it. The long string belongs to the atom pad, which no group lists, and pll0 has
  // to be read correctly after it.
  const std::string atoms = R"({"atoms": [{"name": "pad", "gid": 1, "settings": {"1": {"bits": ")" + bits +
                            R"("}}}, {"name": "pll0", "gid": 17, "settings": {"23": {"time": "150 ps"}}}], )";
  const std::string group = R"({"type": 3432, "atoms": [{"atom": "pll0", "index": 2}]})";
  const TEMP_DIR dir;
  const TOOL_RUN ran = run_args({dir.write("good.json", atoms + R"("arch_groups": [)" + group + "]}")});
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(ran.out, "3432 pll0 2 value 3\n");

  // The first group is the good one again and the fault is in the second, at the far end of the
  // file. The place counts groups and atoms and is not upset by the length of the text before it.
  const std::string bad = dir.write(
      "bad.json", atoms + R"("arch_groups": [)" + group + R"(, {"type": 3432, "atoms": [{"atom": "pll1"}]}]})");
  const TOOL_RUN run = run_args({bad});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            setmap_run::shown_file_name(bad) + R"(: arch_groups[1].atoms[0].atom: no atom is named "pll1")" + "\n");
}

// A name read before its atom (an arch-group entry before "atoms", an input's source) that no atom of the file
// bears is still the first fault in file order when a fault of another kind follows it.
TEST_F(RunToolTest, NamesReadBeforeTheAtomsKeepTheFileOrderOfFaults) {
  // A name cannot be judged when it is read, as its atom may still follow. In the first design
  // "zz" is met before the wrong gid and no atom bears it, so it is the first fault. Where the
  // name does turn up later, the entry is no fault and the wrong gid is reported. The loader
  // therefore has to go on collecting names after it has met a fault.
  const BAD_DESIGN cases[] = {
      {R"({"arch_groups": [{"type": 1, "atoms": [{"atom": "zz"}]}], "atoms": [{"name": "a", "gid": "x"}]})",
       R"(arch_groups[0].atoms[0].atom: no atom is named "zz")"},
      {R"({"arch_groups": [{"type": 1, "atoms": [{"atom": "a", "index": 1}, {"atom": "a", "index": 2}]}],
           "atoms": [{"name": "a", "gid": 1}, {"name": "b", "gid": -1}]})",
       R"(arch_groups[0].atoms[1]: atom "a" is listed at arch_groups[0].atoms[0] with another index: an arch group resolves one index per atom)"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [{"port": 1, "source": "zz"}]}, {"name": "b", "gid": "x"}]})",
       R"(atoms[0].inputs[0].source: no atom is named "zz")"},
      // The later atom is named in the file, so the fault after the entry is the first.
      {R"({"arch_groups": [{"type": 1, "atoms": [{"atom": "b"}]}], "atoms": [{"name": "a", "gid": "x"}, {"name": "b", "gid": 2}]})",
       "atoms[0].gid: expected an integer from 0 to 4294967295, found \"x\""},
      {R"({"arch_groups": [{"type": 1, "atoms": [{"atom": "b"}]}], "atoms": [{"name": "b", "flags": ["x"]}]})",
       R"(atoms[0].flags[0]: unknown flag "x" (flags: channel_pll, att, driver_kind_one, driver_kind_two))"},
      // An atom name held twice is named before a later fault of its atom.
      {R"({"atoms": [{"name": "a", "gid": 1}, {"name": "a", "gid": "x"}]})",
       R"(atoms[1].name: an atom named "a" is already defined at atoms[0])"},
      {R"({"atoms": [{"name": "a", "gid": 1}, {"name": "a"}]})",
       R"(atoms[1].name: an atom named "a" is already defined at atoms[0])"},
      // A fault before the entry comes first.
      {R"({"family": "8", "arch_groups": [{"type": 1, "atoms": [{"atom": "zz"}]}], "atoms": []})",
       R"(family: expected an integer from -2147483648 to 2147483647, found "8")"},
      {R"({"arch_groups": [{"type": "1", "atoms": [{"atom": "zz"}]}], "atoms": []})",
       R"(arch_groups[0].type: expected an integer from 0 to 2147483647, found "1")"},
  };
  expect_refused(cases);
}

// An atom name that a message shows is quoted as the design faults quote texts where it could mislead: a
// bidirectional override escaped, a long name shortened; a plain name stays as it is.
TEST_F(RunToolTest, InternalErrorQuotesAnAtomNameThatNeedsIt) {
  const std::string long_name(100000, 'p');
  // The name is an ordinary literal and holds the character itself; the shown text is a raw
  // literal and holds a backslash and its digits. Quotes appear just where something was changed:
  // "pll0" is shown bare, and the long name as 64 characters with its full length.
  const struct {
    std::string name;
    std::string shown;
  } cases[] = {
      {"pll0", "pll0"},
      {"a\u202Eb", R"("a\u202eb")"},
      {long_name, "\"" + std::string(64, 'p') + "\"... (100000 characters)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // The name goes in twice, as the atom's own and as the group's reference, so the two agree.
    // Type 3433 needs setting 22, which the atom lacks, and that produces the internal error whose
    // message shows the name.
    const std::string design = R"({"atoms": [{"name": ")" + c.name +
                               R"(", "gid": 17, "settings": {"23": {"time": "150 ps"}}}],
      "arch_groups": [{"type": 3433, "atoms": [{"atom": ")" +
                               c.name + R"(", "index": 5}]}]})";
    for (const bool json : {false, true}) {
      const TOOL_RUN run = run_text(design, json);
      EXPECT_EQ(run.status, 2);
      // The place is followed by the type and the shown name. The comparison below ends before the
      // file and line, which are tested elsewhere.
      const std::string place = "design.json: arch_groups[0].atoms[0] (type 3433, atom " + c.shown + "): ";
      EXPECT_EQ(run.err.rfind(place + "internal error: Failed to get time data from atom. (module SETMAP", 0), 0u)
          << run.err;
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
    }
  }
}

// Large designs take the loader's hashed paths: many atoms, long arch groups, large objects and atoms with
// many inputs.
TEST_F(RunToolTest, LoaderFindsFaultsInLargeDesigns) {
  const int count = 5000;
  std::string atoms;
  std::string entries;
  std::string inputs;
  std::string keys;
  // Four lists are built side by side, with a comma before each item but the first. They are left
  // without brackets, so a case can append one more item, which then has position 5000.
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    atoms += (i == 0 ? "" : ",") + std::string(R"({"name": "a)") + n + R"(", "gid": )" + n + "}";
    // The entries run against the atoms: entry 0 names a4999 and entry 4999 names a0. A position
    // mistaken for another one shows up, which it would not if both lists ran the same way.
    entries += (i == 0 ? "" : ",") + std::string(R"({"atom": "a)") + std::to_string(count - 1 - i) + R"(", "index": )" +
               n + "}";
    inputs += (i == 0 ? "" : ",") + std::string(R"({"port": )") + n + R"(, "connected": false})";
    keys += (i == 0 ? "" : ",") + std::string("\"") + n + "\": " + n;
  }
  // Left open after the last entry, so the good design closes it at once and the faulty ones add
  // an entry first.
  const std::string groups = R"(, "arch_groups": [{"type": 3156, "atoms": [)" + entries;
  const std::string good = R"({"atoms": [)" + atoms + "]" + groups + "]}]}";
  const setmap_run::DESIGN design = setmap_run::parse_design(good, "design.json");
  ASSERT_EQ(design.arch_groups.at(0).atoms.size(), static_cast<std::size_t>(count));
  // The first entry resolves to atom 4999 and the last to atom 0, which proves that names are
  // looked up and not taken in order.
  EXPECT_EQ(design.arch_groups[0].atoms[0].atom, static_cast<std::size_t>(count - 1));
  EXPECT_EQ(design.arch_groups[0].atoms[count - 1].atom, 0u);

  const std::string n = std::to_string(count);
  struct CASE {
    std::string text;
    std::string message;
  };
  // Each fault pairs the appended item with one far back. Atom a17 is entry 4999 - 17 = 4982 and
  // has index 4982 there, so index 0 disagrees with it. The atoms end at a4999, so a5000 is
  // unknown. Ports and keys run from 0 to 4999, so 17 is taken in both lists, and the second input
  // is at index 0 like the first, as neither gives one.
  const CASE large[] = {
      {R"({"atoms": [)" + atoms + R"(, {"name": "a17", "gid": 1}]})",
       "atoms[" + n + R"(].name: an atom named "a17" is already defined at atoms[17])"},
      {R"({"atoms": [)" + atoms + "]" + groups + R"(, {"atom": "a)" + n + R"("}]}]})",
       "arch_groups[0].atoms[" + n + R"(].atom: no atom is named "a)" + n + "\""},
      {R"({"atoms": [)" + atoms + "]" + groups + R"(, {"atom": "a17", "index": 0}]}]})",
       "arch_groups[0].atoms[" + n + R"(]: atom "a17" is listed at arch_groups[0].atoms[)" +
           std::to_string(count - 1 - 17) + "] with another index: an arch group resolves one index per atom"},
      {R"({"atoms": [{"name": "a", "gid": 1, "inputs": [)" + inputs + R"(, {"port": 17, "vcc_or_gnd": true}]}]})",
       "atoms[0].inputs[" + n + "]: this atom has another input at port 17 and index 0"},
      {R"({"device_db": {"channel_indexes": {)" + keys + R"(, "17": 1}}})",
       R"(device_db.channel_indexes["17"]: duplicate key: an object holds each key once)"},
  };
  for (const CASE& c : large) {
    // The trace takes the message and not the text, which holds thousands of items; the messages
    // are short and differ from case to case.
    SCOPED_TRACE(c.message);
    const TOOL_RUN run = run_text(c.text);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "design.json: " + c.message + "\n");
  }
}

}  // namespace
