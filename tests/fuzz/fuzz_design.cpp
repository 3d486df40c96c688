// Fuzzes the design loader and a run in text and JSON modes against the run tool's contract: status 1 is one
// line naming the file and nothing on standard output; the two modes agree; the JSON output parses and holds
// the same writes; a design file, read in pieces, runs as its text does; no tracked allocation of the library
// outlives a run.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "asmhost_stage.h"
#include "mem_memory.h"
#include "messages.h"
#include "runner.h"
#include "setmap.h"

namespace {

struct RUN {
  int status;
  std::string out;
  std::string err;
};

[[noreturn]] void broken(const char* rule, const RUN& run) {
  std::fprintf(stderr, "contract broken: %s\nstatus %d\n--- out\n%.2000s\n--- err\n%.2000s\n", rule, run.status,
               run.out.c_str(), run.err.c_str());
  std::abort();
}

void expect(bool holds, const char* rule, const RUN& run) {
  if (!holds) broken(rule, run);
}

// The text run as "design.json", or, given a path, written there and run as a file by the tool.
RUN run_once(const std::string& text, bool json, const std::string& path = "") {
  const asmhost::MEM_MODULE_STATS before = asmhost::mem_stats(SETMAP_MODULE_NAME);
  RUN run{0, "", ""};
  {
    asmhost::HOST host;
    asmhost::set_call_log_enabled(false);
    std::ostringstream out;
    std::ostringstream err;
    setmap_run::RUN_OPTIONS options;
    options.json = json;
    if (path.empty()) {
      run.status = setmap_run::run_design_text(text, "design.json", options, out, err, host);
    } else {
      std::ofstream(path, std::ios::binary) << text;
      run.status = setmap_run::run_tool({path}, out, err, host);
    }
    run.out = out.str();
    run.err = err.str();
  }
  const asmhost::MEM_MODULE_STATS after = asmhost::mem_stats(SETMAP_MODULE_NAME);
  expect(after.live_allocations == 0 && after.live_bytes == 0, "no tracked allocation outlives the run", run);
  expect(after.mismatched_frees == before.mismatched_frees, "storage is freed under its module and form", run);
  return run;
}

// The file each input is written to, one per fuzzing process; gone when the process ends.
struct TEMP_FILE {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("setmap_fuzz_design_" + std::to_string(::getpid()) + ".json"))
          .string();
  ~TEMP_FILE() { std::remove(path.c_str()); }
};

// Standard error of a run of "design.json" as a run of the file shown so prints it: each line's file name.
std::string named(const std::string& err, const std::string& shown) {
  const std::string name = "design.json: ";
  std::string renamed;
  for (std::size_t at = 0; at < err.size();) {
    const std::size_t end = std::min(err.find('\n', at), err.size() - 1) + 1;
    const std::string line = err.substr(at, end - at);
    renamed += line.rfind(name, 0) == 0 ? shown + ": " + line.substr(name.size()) : line;
    at = end;
  }
  return renamed;
}

// A write of the JSON output as the text output prints it.
std::string text_line(const nlohmann::json& event, const RUN& run) {
  expect(event.is_object() && event.contains("type") && event.contains("atom") && event.contains("index") &&
             event.contains("op") && event.contains("value"),
         "a JSON write has type, atom, index, op and value", run);
  std::string line = event["type"].dump() + " " + event["atom"].get<std::string>() + " " + event["index"].dump();
  const std::string op = event["op"].get<std::string>();
  if (op == "value") return line + " value " + event["value"].dump() + "\n";
  if (op == "bit") return line + " bit " + event["bit"].dump() + " " + event["value"].dump() + "\n";
  expect(op == "string", "op is value, bit or string", run);
  return line + " string " + event["value"].get<std::string>() + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const RUN plain = run_once(text, false);
  const RUN json = run_once(text, true);
  expect(plain.status == 0 || plain.status == 1 || plain.status == 2, "the status is 0, 1 or 2", plain);
  expect(json.status == plain.status, "text and JSON runs end with one status", json);
  expect(json.err == plain.err, "text and JSON runs print the same notes and errors", json);
  static const TEMP_FILE file;
  const RUN from_file = run_once(text, false, file.path);
  expect(from_file.status == plain.status && from_file.out == plain.out &&
             from_file.err == named(plain.err, setmap_run::shown_file_name(file.path)),
         "a design file runs as its text does", from_file);

  if (plain.status == 1) {
    expect(plain.out.empty() && json.out.empty(), "a bad design prints nothing on standard output", plain);
    expect(plain.err.rfind("design.json: ", 0) == 0, "a bad design's message names the file", plain);
    expect(plain.err.find('\n') == plain.err.size() - 1, "a bad design's message is one line", plain);
    for (std::size_t i = 0; i + 1 < plain.err.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(plain.err[i]);
      expect(c >= 0x20 && c != 0x7F, "a bad design's message holds no control characters", plain);
    }
    return 0;
  }

  const nlohmann::json events = nlohmann::json::parse(json.out, nullptr, false);
  expect(!events.is_discarded() && events.is_array(), "the JSON output is one JSON array", json);
  std::string lines;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const nlohmann::json& event = events[i];
    if (event.is_object() && event.contains("internal_error")) {
      expect(plain.status == 2 && i + 1 == events.size(), "an internal error ends the array of a run of status 2",
             json);
      continue;
    }
    lines += text_line(event, json);
  }
  expect(plain.status == 0 || (!events.empty() && events.back().contains("internal_error")),
         "a run of status 2 ends its array with the internal error", json);
  expect(lines == plain.out, "the text and JSON outputs hold the same writes", plain);
  return 0;
}
