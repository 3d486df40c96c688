// Running a design through the library's factory, and the tool's command line.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "asm_model.h"
#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "design.h"
#include "output.h"
#include "setmap_models.h"

namespace setmap_run {

// Exit statuses of the tool.
constexpr int EXIT_DONE = 0;
constexpr int EXIT_BAD_INPUT = 1;  // bad arguments or design file
constexpr int EXIT_INTERNAL_ERROR = 2;
constexpr int EXIT_OUTPUT_FAILED = 3;  // standard output could not be written

// Where a run is: an arch group, and the entry of its atoms being processed (none while its model is made).
struct RUN_PLACE {
  std::size_t group = 0;
  int type = 0;
  bool at_atom = false;
  std::size_t entry = 0;
  const std::string* atom = nullptr;  // the atom's name while at_atom
};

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

// What a run reports, in call order, as it happens.
class RUN_EVENTS {
 public:
  virtual void write(const RUN_PLACE& place, const ASMDB_SETTING_STREAMS::WRITE& write) = 0;
  // A debug message of the library.
  virtual void debug(const RUN_PLACE& place, const std::string& text) = 0;
  // An arch group skipped for want of a model, and the note that says so.
  virtual void note(const RUN_PLACE& place, const std::string& text) = 0;
  // The run's last event, if any.
  virtual void internal_error(const INTERNAL_ERROR& error) = 0;
  // True once the events can no longer be delivered: the run stops after the current atom.
  virtual bool stopped() const = 0;
  // The atom at hand is done: what its writes gave is delivered before stopped() is asked again.
  virtual void atom_done() {}

 protected:
  ~RUN_EVENTS() = default;
};

// Runs every arch group of a design in file order on a fresh host, reporting as it goes; stops at the first
// internal error. A tracked allocation that fails by throwing std::bad_alloc stops the run as an internal
// error "out of memory" without module, file or line. The streams keep nothing, and no debug message is kept.
void run_design(const DESIGN& design, asmhost::HOST& host, RUN_EVENTS& events);

// A run collected whole (debug messages left out), for callers that want it at once.
struct RUN_RESULT {
  std::vector<WRITE_EVENT> writes;
  std::vector<std::string> notes;  // arch groups skipped for want of a model
  std::optional<INTERNAL_ERROR> error;
};
RUN_RESULT run_design(const DESIGN& design, asmhost::HOST& host);

struct RUN_OPTIONS {
  bool json = false;   // the writes as one JSON array
  bool debug = false;  // the library's debug messages on standard error, and with json in the array
};

// Prints the events of a run as they come: the writes (and, with json, the internal error and the debug
// messages) on out; notes, debug messages and the internal error's place on err. Every write to out is
// checked: after the first that fails, nothing more is printed and the run is told to stop.
class RUN_PRINTER final : public RUN_EVENTS {
 public:
  RUN_PRINTER(std::ostream& out, std::ostream& err, std::string design_file, const RUN_OPTIONS& options);
  ~RUN_PRINTER();
  RUN_PRINTER(const RUN_PRINTER&) = delete;
  RUN_PRINTER& operator=(const RUN_PRINTER&) = delete;

  void write(const RUN_PLACE& place, const ASMDB_SETTING_STREAMS::WRITE& write) override;
  void debug(const RUN_PLACE& place, const std::string& text) override;
  void note(const RUN_PLACE& place, const std::string& text) override;
  void internal_error(const INTERNAL_ERROR& error) override;
  bool stopped() const override { return m_failed; }
  void atom_done() override { push(); }

  // Ends the output (the JSON array's end, then the internal error on err) and flushes it.
  // Returns the exit status: 0, 2 after an internal error, 3 when out failed.
  int finish();

 private:
  static constexpr std::size_t BLOCK = 32 * 1024;  // what the buffer gathers before it goes to out

  void format_write(const RUN_PLACE& place, const ASMDB_SETTING_STREAMS::WRITE& write);
  // Runs add, which appends to the buffer; should it throw, what it appended is taken back, so that the output
  // never holds half a line or half an item.
  template <class ADD>
  void whole(ADD&& add);
  void item(std::string_view json);
  void emit(std::string_view text);
  void push();   // the buffer to out, unless out has failed; a failure is kept
  void flush();  // the buffer and out
  void tell(const std::string& line);

  std::ostream& m_out;
  std::ostream& m_err;
  std::string m_file;
  RUN_OPTIONS m_options;
  bool m_failed = false;
  bool m_items = false;  // a JSON item has been printed
  std::optional<INTERNAL_ERROR> m_error;
  TEXT_BUFFER m_buffer;                       // formatted, not yet handed to out
  std::string m_item;                         // a JSON item being formatted
  const std::string* m_quoted_for = nullptr;  // the atom name m_quoted holds
  std::string m_quoted;                       // that name as a JSON string
  const std::string* m_prefix_for = nullptr;  // the atom name m_prefix holds
  int m_prefix_type = 0;                      // and the type
  std::string m_prefix;                       // "<type> <atom> "
};

// One line per write: "<type> <atom> <index> value <n>", "... bit <position> <0|1>", "... string <text>".
std::string format_text(const RUN_RESULT& result);
// One JSON array of the writes, ending with {"internal_error": {...}} after an internal error.
std::string format_json(const RUN_RESULT& result);
// The internal error as the tool prints it on standard error.
std::string format_internal_error(const std::string& design_file, const INTERNAL_ERROR& error);

// The class name of a factory object, "ASM_ARCH_GROUP" for a plain group, "null" for none.
using setmap_common::outcome_name;

// Runs a loaded design as run_tool does once it has loaded it: staging, the run, the output; the design is
// freed before the output ends, so that the report of an allocation failure has its room.
int run_loaded(DESIGN design, const RUN_OPTIONS& options, std::ostream& out, std::ostream& err, asmhost::HOST& host);

// Runs a design text as "setmap-run FILE [--json] [--debug]" does, on a host of its own that keeps no call log;
// file names the design in messages.
int run_design_text(const std::string& text, const std::string& file, const RUN_OPTIONS& options, std::ostream& out,
                    std::ostream& err);
// The whole tool on a host of its own that keeps no call log; args are the arguments after the program name.
// Returns the exit status (EXIT_DONE and the others above).
int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same on the caller's host, which stays installed afterwards (a second host would null the host
// statics when it goes) and keeps its call log setting. The host should be fresh: staging adds to its device data.
int run_design_text(const std::string& text, const std::string& file, const RUN_OPTIONS& options, std::ostream& out,
                    std::ostream& err, asmhost::HOST& host);
int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, asmhost::HOST& host);

}  // namespace setmap_run
