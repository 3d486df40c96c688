// Running a design: one model per arch group from the factory, its atoms in order, its writes collected.
#include "runner.h"

#include <cxxabi.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <typeinfo>
#include <utility>

#include "msg_message.h"
#include "setmap.h"

namespace setmap_run {

namespace {

using JSON = nlohmann::ordered_json;

struct MODEL_DELETER {
  void operator()(ASM_ARCH_GROUP* model) const { delete model; }
};
using MODEL_PTR = std::unique_ptr<ASM_ARCH_GROUP, MODEL_DELETER>;

constexpr std::int64_t DISPATCH_FROM = 3150;
constexpr std::int64_t DISPATCH_TO = 4480;
constexpr std::int64_t TYPE_HIGH = 2147483647;

const char USAGE[] =
    "usage: setmap-run DESIGN.json [--json]\n"
    "       setmap-run --dispatch [FROM TO]\n"
    "       setmap-run --help\n";

const char HELP[] =
    "\n"
    "Runs the library on a design file: one model per arch group from the factory, fed the atoms\n"
    "the arch group lists. Prints one line per write, or one JSON array with --json.\n"
    "--dispatch prints the factory's outcome for every arch-group type from FROM to TO\n"
    "(default 3150 to 4480): the model's class name, ASM_ARCH_GROUP or null.\n"
    "Exit status: 0 done, 1 bad arguments or design file (nothing is run), 2 internal error.\n";

std::string dump(const JSON& value) { return value.dump(-1, ' ', false, JSON::error_handler_t::replace); }

std::string json_quoted(const std::string& text) { return dump(JSON(text)); }

// The writes made since mark, credited to the atom being processed.
void collect(const ASMDB_SETTING_STREAMS& streams, std::size_t& mark, int type, const std::string& atom,
             RUN_RESULT& result) {
  const std::vector<ASMDB_SETTING_STREAMS::WRITE>& writes = streams.writes();
  for (; mark < writes.size(); ++mark) result.writes.push_back(WRITE_EVENT{type, atom, writes[mark]});
}

INTERNAL_ERROR internal_error_of(const MSG_INTERNAL_ERROR_EXCEPTION& error) {
  INTERNAL_ERROR result;
  result.text = error.text();
  result.module = error.module();
  result.file = error.file();
  result.line = error.line();
  return result;
}

int run_loaded(const DESIGN& design, bool json, std::ostream& out, std::ostream& err, asmhost::HOST& host) {
  const RUN_RESULT result = run_design(design, host);
  for (const std::string& note : result.notes) err << note << "\n";
  out << (json ? format_json(result) : format_text(result));
  out.flush();
  if (!result.error) return 0;
  err << format_internal_error(design.file, *result.error) << "\n";
  return 2;
}

// Lists on the installed host, as it stands.
int run_dispatch(std::int64_t from, std::int64_t to, std::ostream& out, std::ostream& err) {
  for (std::int64_t type = from; type <= to; ++type) {
    const ASMDB_ARCH_GROUP_BASE descriptor(static_cast<int>(type), 0);
    try {
      const MODEL_PTR model(SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(&descriptor));
      out << type << " " << outcome_name(model.get()) << "\n";
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
      out.flush();
      INTERNAL_ERROR e = internal_error_of(error);
      e.type = static_cast<int>(type);
      err << "setmap-run: --dispatch: type " << type << ": internal error: " << e.text << " (module " << e.module
          << ", file " << e.file << ", line " << e.line << ")\n";
      return 2;
    }
    // The call log would grow with every type; nobody reads it here.
    asmhost::clear_call_log();
  }
  return 0;
}

// A type of the dispatch range: decimal digits, at most TYPE_HIGH.
bool parse_type(const std::string& text, std::int64_t& type) {
  if (text.empty() || text.size() > 10) return false;
  type = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    type = type * 10 + (c - '0');
  }
  return type <= TYPE_HIGH;
}

}  // namespace

RUN_RESULT run_design(const DESIGN& design, asmhost::HOST& host) {
  const STAGED_DESIGN staged(design, host);
  RUN_RESULT result;
  ASMDB_SETTING_STREAMS streams;
  std::size_t mark = 0;
  for (std::size_t g = 0; g < design.arch_groups.size(); ++g) {
    const DESIGN_ARCH_GROUP& group = design.arch_groups[g];
    ASMDB_ARCH_GROUP_BASE descriptor(group.type, group.block_type);
    for (const DESIGN_GROUP_ATOM& entry : group.atoms) {
      if (entry.index != -1) descriptor.set_index(staged.atom(entry.atom), entry.index);
    }
    std::size_t current = group.atoms.size();  // no atom while the model is created
    try {
      const MODEL_PTR model(SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(&descriptor));
      if (model == nullptr) {
        result.notes.push_back(design.file + ": " + arch_group_place(g) + ": type " + std::to_string(group.type) +
                               " has no model; skipped");
        continue;
      }
      for (current = 0; current < group.atoms.size(); ++current) {
        const DESIGN_GROUP_ATOM& entry = group.atoms[current];
        const DESIGN_ATOM& atom = design.atoms[entry.atom];
        host.set_current_atom(entry.asm_index, atom.block_type);
        if (model->query_atom() != 0) model->process_atom(staged.atom(entry.atom), streams);
        collect(streams, mark, group.type, atom.name, result);
      }
    } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
      INTERNAL_ERROR e = internal_error_of(error);
      e.type = group.type;
      if (current < group.atoms.size()) {
        e.atom = design.atoms[group.atoms[current].atom].name;
        e.place = group_atom_place(g, current);
        collect(streams, mark, group.type, e.atom, result);
      } else {
        e.place = arch_group_place(g);
      }
      result.error = e;
      host.set_current_atom(-1, 0);
      return result;
    }
    host.set_current_atom(-1, 0);
  }
  return result;
}

std::string format_text(const RUN_RESULT& result) {
  std::string text;
  for (const WRITE_EVENT& event : result.writes) {
    const ASMDB_SETTING_STREAMS::WRITE& write = event.write;
    text += std::to_string(event.type) + " " + event.atom + " " + std::to_string(write.index);
    switch (write.op) {
      case ASMDB_SETTING_STREAMS::OP::VALUE:
        text += " value " + std::to_string(write.value);
        break;
      case ASMDB_SETTING_STREAMS::OP::BIT:
        text += " bit " + std::to_string(write.bit) + " " + std::to_string(write.value);
        break;
      case ASMDB_SETTING_STREAMS::OP::STRING:
        text += " string " + write.text;
        break;
    }
    text += "\n";
  }
  return text;
}

std::string format_json(const RUN_RESULT& result) {
  std::vector<std::string> items;
  for (const WRITE_EVENT& event : result.writes) {
    const ASMDB_SETTING_STREAMS::WRITE& write = event.write;
    JSON item;
    item["type"] = event.type;
    item["atom"] = event.atom;
    item["index"] = write.index;
    switch (write.op) {
      case ASMDB_SETTING_STREAMS::OP::VALUE:
        item["op"] = "value";
        item["value"] = write.value;
        break;
      case ASMDB_SETTING_STREAMS::OP::BIT:
        item["op"] = "bit";
        item["bit"] = write.bit;
        item["value"] = write.value;
        break;
      case ASMDB_SETTING_STREAMS::OP::STRING:
        item["op"] = "string";
        item["value"] = write.text;
        break;
    }
    items.push_back(dump(item));
  }
  if (result.error) {
    JSON error;
    error["text"] = result.error->text;
    error["module"] = result.error->module;
    error["file"] = result.error->file;
    error["line"] = result.error->line;
    JSON item;
    item["internal_error"] = error;
    items.push_back(dump(item));
  }
  if (items.empty()) return "[]\n";
  std::string text = "[\n";
  for (std::size_t i = 0; i < items.size(); ++i) text += "  " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
  return text + "]\n";
}

std::string format_internal_error(const std::string& design_file, const INTERNAL_ERROR& error) {
  std::string where = design_file + ": " + error.place + " (type " + std::to_string(error.type);
  if (!error.atom.empty()) where += ", atom " + error.atom;
  return where + "): internal error: " + error.text + " (module " + error.module + ", file " + error.file + ", line " +
         std::to_string(error.line) + ")";
}

std::string outcome_name(const ASM_ARCH_GROUP* model) {
  if (model == nullptr) return "null";
  if (dynamic_cast<const SETMAP_ARCH_GROUP*>(model) == nullptr) return "ASM_ARCH_GROUP";
  const char* mangled = typeid(*model).name();
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string result = status == 0 && name != nullptr ? name : mangled;
  std::free(name);
  return result;
}

int run_design_text(const std::string& text, const std::string& file, bool json, std::ostream& out, std::ostream& err) {
  asmhost::HOST host;
  return run_design_text(text, file, json, out, err, host);
}

int run_design_text(const std::string& text, const std::string& file, bool json, std::ostream& out, std::ostream& err,
                    asmhost::HOST& host) {
  DESIGN design;
  try {
    design = parse_design(text, file);
  } catch (const DESIGN_ERROR& error) {
    err << error.what() << "\n";
    return 1;
  }
  return run_loaded(design, json, out, err, host);
}

int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  asmhost::HOST host;
  return run_tool(args, out, err, host);
}

int run_tool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, asmhost::HOST& host) {
  const auto bad = [&err](const std::string& message) {
    err << "setmap-run: " << message << "\n" << USAGE;
    return 1;
  };
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      out << USAGE << HELP;
      return 0;
    }
  }
  bool json = false;
  std::size_t json_at = 0;
  bool dispatch = false;
  std::vector<std::pair<std::size_t, std::string>> operands;  // argument number, text
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const std::string place = "argument " + std::to_string(i + 1);
    if (arg == "--json") {
      json = true;
      json_at = i + 1;
    } else if (arg == "--dispatch") {
      if (dispatch) return bad(place + ": --dispatch is given twice");
      dispatch = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      return bad(place + ": unknown option " + json_quoted(arg));
    } else {
      operands.emplace_back(i + 1, arg);
    }
  }
  if (dispatch) {
    if (json) return bad("argument " + std::to_string(json_at) + ": --json does not go with --dispatch");
    if (operands.empty()) return run_dispatch(DISPATCH_FROM, DISPATCH_TO, out, err);
    if (operands.size() != 2) {
      return bad("--dispatch takes both FROM and TO or neither, found " + std::to_string(operands.size()) + " operand" +
                 (operands.size() == 1 ? "" : "s"));
    }
    std::int64_t range[2] = {0, 0};
    const char* names[2] = {"FROM", "TO"};
    for (int k = 0; k < 2; ++k) {
      if (!parse_type(operands[k].second, range[k])) {
        return bad("argument " + std::to_string(operands[k].first) + ": " + names[k] +
                   " is an arch-group type from 0 to " + std::to_string(TYPE_HIGH) + ", found " +
                   json_quoted(operands[k].second));
      }
    }
    if (range[0] > range[1]) {
      return bad("argument " + std::to_string(operands[1].first) + ": TO (" + std::to_string(range[1]) +
                 ") is below FROM (" + std::to_string(range[0]) + ")");
    }
    return run_dispatch(range[0], range[1], out, err);
  }
  if (operands.empty()) return bad("no design file given");
  if (operands.size() > 1) {
    return bad("argument " + std::to_string(operands[1].first) +
               ": one design file at a time, found another: " + json_quoted(operands[1].second));
  }
  DESIGN design;
  try {
    design = load_design(operands[0].second);
  } catch (const DESIGN_ERROR& error) {
    err << error.what() << "\n";
    return 1;
  }
  return run_loaded(design, json, out, err, host);
}

}  // namespace setmap_run
