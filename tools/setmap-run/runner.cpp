// Running a design: one model per arch group from the factory, its atoms in order, each write printed as it is made.
#include "runner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <ostream>
#include <sstream>
#include <typeinfo>
#include <utility>

#include "arguments.h"
#include "msg_message.h"
#include "output.h"
#include "setmap.h"

namespace setmap_run {

namespace {

using JSON = nlohmann::ordered_json;

using setmap_common::MODEL_PTR;

std::string dump(const JSON& value) { return value.dump(-1, ' ', false, JSON::error_handler_t::replace); }

std::string json_quoted(const std::string& text) { return dump(JSON(text)); }

INTERNAL_ERROR internal_error_of(const MSG_INTERNAL_ERROR_EXCEPTION& error) {
  INTERNAL_ERROR result;
  result.text = error.text();
  result.module = error.module();
  result.file = error.file();
  result.line = error.line();
  return result;
}

// Hands the library's writes and debug messages to the run's events, with the place of the run.
class FORWARDER final : public ASMDB_SETTING_STREAMS::WRITE_SINK, public asmhost::MSG_DEBUG_SINK {
 public:
  explicit FORWARDER(RUN_EVENTS& events) : m_events(events) {}
  void write(const ASMDB_SETTING_STREAMS::WRITE& write) override { m_events.write(place, write); }
  void debug(const asmhost::MSG_DEBUG_RECORD& record) override { m_events.debug(place, record.text); }

  RUN_PLACE place;

 private:
  RUN_EVENTS& m_events;
};

// Sends the host's debug messages to a sink for the lifetime of the object.
class DEBUG_SINK_SCOPE {
 public:
  explicit DEBUG_SINK_SCOPE(asmhost::MSG_DEBUG_SINK* sink) : m_before(asmhost::msg_debug_sink()) {
    asmhost::msg_set_debug_sink(sink);
  }
  ~DEBUG_SINK_SCOPE() { asmhost::msg_set_debug_sink(m_before); }
  DEBUG_SINK_SCOPE(const DEBUG_SINK_SCOPE&) = delete;
  DEBUG_SINK_SCOPE& operator=(const DEBUG_SINK_SCOPE&) = delete;

 private:
  asmhost::MSG_DEBUG_SINK* m_before;
};

// The tool's own host: it keeps no call log. The setting before is restored when it goes.
class QUIET_HOST {
 public:
  QUIET_HOST() { asmhost::set_call_log_enabled(false); }
  ~QUIET_HOST() { asmhost::set_call_log_enabled(m_log_before); }
  QUIET_HOST(const QUIET_HOST&) = delete;
  QUIET_HOST& operator=(const QUIET_HOST&) = delete;

  asmhost::HOST& host() { return m_host; }

 private:
  bool m_log_before = asmhost::call_log_enabled();  // read before m_host, which turns the log on
  asmhost::HOST m_host;
};

// Gathers a run into a RUN_RESULT.
class COLLECTOR final : public RUN_EVENTS {
 public:
  void write(const RUN_PLACE& place, const ASMDB_SETTING_STREAMS::WRITE& write) override {
    result.writes.push_back(WRITE_EVENT{place.type, place.atom != nullptr ? *place.atom : std::string(), write});
  }
  void debug(const RUN_PLACE& /*place*/, const std::string& /*text*/) override {}
  void note(const RUN_PLACE& /*place*/, const std::string& text) override { result.notes.push_back(text); }
  void internal_error(const INTERNAL_ERROR& error) override { result.error = error; }
  bool stopped() const override { return false; }

  RUN_RESULT result;
};

std::string place_of(const RUN_PLACE& place) {
  return place.at_atom ? group_atom_place(place.group, place.entry) : arch_group_place(place.group);
}

// "arch_groups[1].atoms[0] (type 3433, atom pll0)", or the arch group and its type alone.
std::string place_with_type(const RUN_PLACE& place) {
  std::string text = place_of(place) + " (type " + std::to_string(place.type);
  if (place.at_atom && place.atom != nullptr) text += ", atom " + shown_word(*place.atom);
  return text + ")";
}

void report(RUN_EVENTS& events, const RUN_PLACE& place, INTERNAL_ERROR error) {
  error.type = place.type;
  error.place = place_of(place);
  if (place.at_atom && place.atom != nullptr) error.atom = *place.atom;
  events.internal_error(error);
}

int output_failed(const std::ostream& out, std::ostream& err) {
  err << "setmap-run: cannot write to standard output: " << output_failure_reason(out) << "\n";
  return EXIT_OUTPUT_FAILED;
}

// Flushes out; the status of the tool after it.
int flush_checked(std::ostream& out, std::ostream& err) {
  out.flush();
  return out ? EXIT_DONE : output_failed(out, err);
}

// Asks for the atoms of the entries just ahead of entry i while its model runs: a large design's atoms lie
// far apart, and a model reads all of its atom.
void prefetch_ahead(const DESIGN& design, const std::vector<DESIGN_GROUP_ATOM>& entries, std::size_t i) {
#if defined(__GNUC__)
  constexpr std::size_t AHEAD = 2;  // the host atom; the entry's atom record twice as far ahead
  constexpr std::size_t LINE = 64;
  if (i + 2 * AHEAD < entries.size()) __builtin_prefetch(&design.atoms[entries[i + 2 * AHEAD].atom]);
  if (i + AHEAD < entries.size()) {
    const char* const atom = reinterpret_cast<const char*>(design.atoms[entries[i + AHEAD].atom].node.get());
    for (std::size_t at = 0; at < sizeof(asmhost::ATOM); at += LINE) __builtin_prefetch(atom + at);
  }
#else
  (void)design;
  (void)entries;
  (void)i;
#endif
}

// Runs every arch group on a staged design; stops at the first internal error.
void run_staged(const DESIGN& design, const STAGED_DESIGN& staged, asmhost::HOST& host, RUN_EVENTS& events) {
  FORWARDER forwarder(events);
  const DEBUG_SINK_SCOPE debug_scope(&forwarder);
  ASMDB_SETTING_STREAMS streams(&forwarder);
  RUN_PLACE& place = forwarder.place;
  for (std::size_t g = 0; g < design.arch_groups.size() && !events.stopped(); ++g) {
    const DESIGN_ARCH_GROUP& group = design.arch_groups[g];
    place = RUN_PLACE{g, group.type, false, 0, nullptr};
    std::optional<INTERNAL_ERROR> error;
    bool out_of_memory = false;
    try {
      // The descriptor is the arch group's own: a failure while its indexes are set stops the run at the group.
      asmhost::ARCH_GROUP_DESC descriptor(group.type, group.block_type);
      for (const DESIGN_GROUP_ATOM& entry : group.atoms) {
        if (entry.index != -1) descriptor.set_index(staged.atom(entry.atom), entry.index);
      }
      const MODEL_PTR model(SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(&descriptor));
      if (model == nullptr) {
        events.note(place, design.file + ": " + arch_group_place(g) + ": type " + std::to_string(group.type) +
                               " has no model; skipped");
        continue;
      }
      for (std::size_t i = 0; i < group.atoms.size() && !events.stopped(); ++i) {
        prefetch_ahead(design, group.atoms, i);
        const DESIGN_GROUP_ATOM& entry = group.atoms[i];
        const DESIGN_ATOM& atom = design.atoms[entry.atom];
        place.at_atom = true;
        place.entry = i;
        place.atom = &atom.name();
        host.set_current_atom(entry.asm_index, atom.block_type);
        if (model->query_atom() != 0) model->process_atom(staged.atom(entry.atom), streams);
        events.atom_done();
      }
      place.at_atom = false;  // the model is deleted as its arch group's
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& thrown) {
      error = internal_error_of(thrown);
    } catch (const std::bad_alloc&) {
      out_of_memory = true;
    }
    host.set_current_atom(-1, 0);
    // The model and the descriptor are gone by now, and with them what they held: the report has room.
    if (out_of_memory) {
      error.emplace();
      error->text = "out of memory";
    }
    if (error) {
      report(events, place, std::move(*error));
      return;
    }
  }
}

// Lists on the installed host, as it stands.
int run_dispatch(std::int64_t from, std::int64_t to, std::ostream& out, std::ostream& err) {
  std::string line;
  for (std::int64_t type = from; type <= to; ++type) {
    try {
      const asmhost::ARCH_GROUP_DESC descriptor(static_cast<int>(type), 0);
      const MODEL_PTR model(SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(&descriptor));
      line = std::to_string(type);
      line += ' ';
      line += outcome_name(model.get());
      line += '\n';
      out.write(line.data(), static_cast<std::streamsize>(line.size()));
      if (!out) return output_failed(out, err);
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
      if (flush_checked(out, err) != EXIT_DONE) return EXIT_OUTPUT_FAILED;
      const INTERNAL_ERROR e = internal_error_of(error);
      err << "setmap-run: --dispatch: type " << type << ": internal error: " << shown_text(e.text) << " (module "
          << shown_text(e.module) << ", file " << shown_text(e.file) << ", line " << e.line << ")\n";
      return EXIT_INTERNAL_ERROR;
    } catch (const std::bad_alloc&) {
      if (flush_checked(out, err) != EXIT_DONE) return EXIT_OUTPUT_FAILED;
      err << "setmap-run: --dispatch: type " << type << ": internal error: out of memory\n";
      return EXIT_INTERNAL_ERROR;
    }
    // The caller's host may keep a call log, which would grow with every type; nobody reads it here.
    asmhost::clear_call_log();
  }
  return flush_checked(out, err);
}

// A whole result through the printer, as a run prints it.
std::string format_result(const RUN_RESULT& result, const RUN_OPTIONS& options) {
  std::ostringstream out;
  std::ostringstream err;
  RUN_PRINTER printer(out, err, "", options);
  for (const WRITE_EVENT& event : result.writes) {
    RUN_PLACE place;
    place.type = event.type;
    place.at_atom = true;
    place.atom = &event.atom;
    printer.write(place, event.write);
  }
  if (result.error) printer.internal_error(*result.error);
  printer.finish();
  return out.str();
}

}  // namespace

int run_loaded(DESIGN design, const RUN_OPTIONS& options, std::ostream& out, std::ostream& err, asmhost::HOST& host) {
  std::optional<STAGED_DESIGN> staged;
  try {
    staged.emplace(design, host);
  } catch (const std::bad_alloc&) {
    // Staging is loading: nothing has run, and what was staged is gone.
    err << design.file << ": not enough memory to load the design\n";
    return EXIT_BAD_INPUT;
  }
  RUN_PRINTER printer(out, err, design.file, options);
  run_staged(design, *staged, host, printer);
  // The design and its atoms go before the output ends: the report of an allocation failure has their room.
  staged.reset();
  design = DESIGN();
  return printer.finish();
}

void run_design(const DESIGN& design, asmhost::HOST& host, RUN_EVENTS& events) {
  const STAGED_DESIGN staged(design, host);
  run_staged(design, staged, host, events);
}

RUN_RESULT run_design(const DESIGN& design, asmhost::HOST& host) {
  COLLECTOR collector;
  run_design(design, host, collector);
  return std::move(collector.result);
}

RUN_PRINTER::RUN_PRINTER(std::ostream& out, std::ostream& err, std::string design_file, const RUN_OPTIONS& options)
    : m_out(out), m_err(err), m_file(std::move(design_file)), m_options(options) {}

RUN_PRINTER::~RUN_PRINTER() {
  // What was formatted reaches the stream, even when the run ends by an exception: the caller flushes it
  // before its message.
  try {
    push();
  } catch (...) {  // nothing more can be told
  }
}

// The buffer goes to the stream once it holds a block; the stream's own failure is kept.
void RUN_PRINTER::emit(std::string_view text) {
  if (m_failed) return;
  m_buffer.append(text);
  if (m_buffer.size() >= BLOCK) push();
}

void RUN_PRINTER::push() {
  if (m_failed || m_buffer.empty()) return;
  m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
  m_buffer.clear();
  if (!m_out) m_failed = true;
}

void RUN_PRINTER::item(std::string_view json) {
  if (m_failed) return;
  whole([this, json] {
    m_buffer.append(m_items ? ",\n  " : "[\n  ");
    m_items = true;
    m_buffer.append(json);
  });
  if (m_buffer.size() >= BLOCK) push();
}

template <class ADD>
void RUN_PRINTER::whole(ADD&& add) {
  const std::size_t size = m_buffer.size();
  const bool items = m_items;
  try {
    add();
  } catch (...) {
    m_buffer.take_back(size);
    m_items = items;
    throw;
  }
}

void RUN_PRINTER::flush() {
  push();
  if (m_failed) return;
  m_out.flush();
  if (!m_out) m_failed = true;
}

// A line on err, after what out holds so far, so that a terminal shows both in call order.
void RUN_PRINTER::tell(const std::string& line) {
  flush();
  m_err << line << "\n";
}

void RUN_PRINTER::write(const RUN_PLACE& place, const ASMDB_SETTING_STREAMS::WRITE& write) {
  if (m_failed) return;
  whole([&] { format_write(place, write); });
}

void RUN_PRINTER::format_write(const RUN_PLACE& place, const ASMDB_SETTING_STREAMS::WRITE& write) {
  const std::string& atom = place.atom != nullptr ? *place.atom : m_file;  // an atom is always set for a write
  const bool bit = write.op == ASMDB_SETTING_STREAMS::OP::BIT;
  const bool string = write.op == ASMDB_SETTING_STREAMS::OP::STRING;
  const std::string_view op = bit ? "bit" : string ? "string" : "value";
  if (m_options.json) {
    if (m_quoted_for != place.atom) {
      m_quoted_for = nullptr;  // until m_quoted holds the name whole
      m_quoted = json_quoted(atom);
      m_quoted_for = place.atom;
    }
    std::string& line = m_item;
    line.clear();
    line += m_items ? ",\n  " : "[\n  ";
    line += "{\"type\":";
    append_decimal(line, static_cast<long long>(place.type));
    line += ",\"atom\":";
    line += m_quoted;
    line += ",\"index\":";
    append_decimal(line, static_cast<unsigned long long>(write.index));
    line += ",\"op\":\"";
    line += op;
    if (bit) {
      line += "\",\"bit\":";
      append_decimal(line, static_cast<unsigned long long>(write.bit));
      line += ",\"value\":";
    } else {
      line += "\",\"value\":";
    }
    if (string) {
      line += json_quoted(write.text);
    } else {
      append_decimal(line, static_cast<unsigned long long>(write.value));
    }
    line += '}';
    m_buffer.append(line);
    m_items = true;
    return;
  }
  // "<type> <atom> " once per atom, then each line written in place.
  if (m_prefix_for != place.atom || m_prefix_type != place.type) {
    m_prefix_for = nullptr;  // until m_prefix is whole
    m_prefix.clear();
    append_decimal(m_prefix, static_cast<long long>(place.type));
    m_prefix += ' ';
    m_prefix += atom;
    m_prefix += ' ';
    m_prefix_for = place.atom;
    m_prefix_type = place.type;
  }
  // The prefix, then up to three numbers of at most 20 digits and the op, each followed by a blank or the end.
  constexpr std::size_t NUMBER = 20;
  const std::size_t most = m_prefix.size() + 3 * (NUMBER + 1) + op.size() + 1 + (string ? write.text.size() : 0);
  char* at = m_buffer.room(most);
  at = std::copy(m_prefix.begin(), m_prefix.end(), at);
  at = put_decimal(at, write.index);
  *at++ = ' ';
  at = std::copy(op.begin(), op.end(), at);
  *at++ = ' ';
  if (bit) {
    at = put_decimal(at, write.bit);
    *at++ = ' ';
  }
  if (string) {
    at = std::copy(write.text.begin(), write.text.end(), at);
  } else {
    at = put_decimal(at, write.value);
  }
  *at++ = '\n';
  m_buffer.commit(at);
}

void RUN_PRINTER::debug(const RUN_PLACE& place, const std::string& text) {
  if (!m_options.debug) return;
  tell(m_file + ": " + place_with_type(place) + ": debug: " + shown_text(text));
  if (m_options.json) item("{\"debug\":" + json_quoted(text) + "}");
}

void RUN_PRINTER::note(const RUN_PLACE& /*place*/, const std::string& text) { tell(text); }

// Kept for finish, which prints it once the run has let go of what it held.
void RUN_PRINTER::internal_error(const INTERNAL_ERROR& error) { m_error = error; }

int RUN_PRINTER::finish() {
  if (m_options.json && m_error) {
    const INTERNAL_ERROR& error = *m_error;
    item("{\"internal_error\":{\"text\":" + json_quoted(error.text) + ",\"module\":" + json_quoted(error.module) +
         ",\"file\":" + json_quoted(error.file) + ",\"line\":" + std::to_string(error.line) + "}}");
  }
  if (m_options.json) emit(m_items ? "\n]\n" : "[]\n");
  flush();
  if (m_error) m_err << format_internal_error(m_file, *m_error) << "\n";
  if (m_failed) return output_failed(m_out, m_err);
  return m_error ? EXIT_INTERNAL_ERROR : EXIT_DONE;
}

std::string format_text(const RUN_RESULT& result) { return format_result(result, RUN_OPTIONS{false, false}); }

std::string format_json(const RUN_RESULT& result) { return format_result(result, RUN_OPTIONS{true, false}); }

std::string format_internal_error(const std::string& design_file, const INTERNAL_ERROR& error) {
  std::string where = design_file + ": " + error.place + " (type " + std::to_string(error.type);
  if (!error.atom.empty()) where += ", atom " + shown_word(error.atom);
  where += "): internal error: " + shown_text(error.text);
  if (error.module.empty() && error.file.empty()) return where;  // out of memory: no report site
  return where + " (module " + shown_text(error.module) + ", file " + shown_text(error.file) + ", line " +
         std::to_string(error.line) + ")";
}

int run_design_text(const std::string& text, const std::string& file, const RUN_OPTIONS& options, std::ostream& out,
                    std::ostream& err) {
  QUIET_HOST quiet;
  return run_design_text(text, file, options, out, err, quiet.host());
}

int run_design_text(const std::string& text, const std::string& file, const RUN_OPTIONS& options, std::ostream& out,
                    std::ostream& err, asmhost::HOST& host) {
  DESIGN design;
  try {
    design = parse_design(text, file);
  } catch (const DESIGN_ERROR& error) {
    err << error.what() << "\n";
    return EXIT_BAD_INPUT;
  }
  return run_loaded(std::move(design), options, out, err, host);
}

int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  QUIET_HOST quiet;
  return run_tool(args, out, err, quiet.host());
}

int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, asmhost::HOST& host) {
  const PARSED_ARGUMENTS parsed = parse_arguments(args);
  if (!parsed.error.empty()) {
    err << "setmap-run: " << parsed.error << "\n" << usage_text();
    return EXIT_BAD_INPUT;
  }
  const TOOL_ARGUMENTS& arguments = parsed.arguments;
  if (arguments.help) {
    out << help_text();
    return flush_checked(out, err);
  }
  if (arguments.dispatch) return run_dispatch(arguments.from, arguments.to, out, err);
  DESIGN design;
  try {
    design = load_design(arguments.design);
  } catch (const DESIGN_ERROR& error) {
    err << error.what() << "\n";
    return EXIT_BAD_INPUT;
  }
  return run_loaded(std::move(design), RUN_OPTIONS{arguments.json, arguments.debug}, out, err, host);
}

}  // namespace setmap_run
