// Running a design through the library's factory, and the tool's command line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "asm_model.h"
#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "design.h"

namespace setmap_run {

// One write of a model, with the arch-group type and the atom being processed.
struct WRITE_EVENT {
  int type = 0;
  std::string atom;
  ASMDB_SETTING_STREAMS::WRITE write;
};

// An internal error that stopped a run, and where the run was: "arch_groups[1].atoms[0]" with the type
// and atom, or the arch group alone when its model was being created.
struct INTERNAL_ERROR {
  std::string text;
  std::string module;
  std::string file;
  int line = 0;
  std::string place;
  int type = 0;
  std::string atom;
};

struct RUN_RESULT {
  std::vector<WRITE_EVENT> writes;
  std::vector<std::string> notes;  // arch groups skipped for want of a model
  std::optional<INTERNAL_ERROR> error;
};

// Runs every arch group of a design in file order on a fresh host; stops at the first internal error.
RUN_RESULT run_design(const DESIGN& design, asmhost::HOST& host);

// One line per write: "<type> <atom> <index> value <n>", "... bit <position> <0|1>", "... string <text>".
std::string format_text(const RUN_RESULT& result);
// One JSON array of the writes, ending with {"internal_error": {...}} after an internal error.
std::string format_json(const RUN_RESULT& result);
// The internal error as the tool prints it on standard error.
std::string format_internal_error(const std::string& design_file, const INTERNAL_ERROR& error);

// The class name of a factory object, "ASM_ARCH_GROUP" for a plain group, "null" for none.
std::string outcome_name(const ASM_ARCH_GROUP* model);

// Runs a design text as "setmap-run FILE [--json]" does, on a host of its own; file names the design in messages.
int run_design_text(const std::string& text, const std::string& file, bool json, std::ostream& out, std::ostream& err);
// The whole tool on a host of its own; args are the arguments after the program name. Returns the exit status:
// 0 success, 1 bad arguments or design, 2 internal error.
int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same on the caller's host, which stays installed afterwards (a second host would null the host
// statics when it goes). The host should be fresh: staging adds to its device data.
int run_design_text(const std::string& text, const std::string& file, bool json, std::ostream& out, std::ostream& err,
                    asmhost::HOST& host);
int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, asmhost::HOST& host);

}  // namespace setmap_run
