// The command line, parsed by CLI11; the rules between the options are checked here.
#include "arguments.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "messages.h"

namespace setmap_run {

namespace {

constexpr std::int64_t TYPE_HIGH = 2147483647;

const char USAGE[] =
    "usage: setmap-run DESIGN.json [--json] [--debug]\n"
    "       setmap-run --dispatch [FROM TO]\n"
    "       setmap-run --help\n";

const char DESCRIPTION[] =
    "Runs the library on a design file: one model per arch group from the factory, fed the atoms\n"
    "the arch group lists. Prints one line per write, or one JSON array with --json.\n";

const char OPERANDS[] =
    "Operands:\n"
    "  DESIGN.json                 the design file to run\n"
    "  FROM TO                     with --dispatch: the arch-group types to list, both included,\n"
    "                              each from 0 to 2147483647\n";

const char FOOTER[] =
    "Exit status: 0 done, 1 bad arguments or design file (nothing is run), 2 internal error,\n"
    "3 standard output could not be written.\n";

// CLI11's option list inside the tool's own usage, description, operands and exit statuses.
class TOOL_FORMATTER : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string /*name*/, CLI::AppFormatMode mode) const override {
    return std::string(USAGE) + "\n" + DESCRIPTION + "\n" + OPERANDS + make_groups(app, mode) + FOOTER;
  }
};

// The options, bound to arguments; operands collects the design file or FROM and TO.
struct TOOL_APP {
  CLI::App app{DESCRIPTION, "setmap-run"};
  CLI::Option* dispatch = nullptr;
  std::vector<std::string> operands;

  explicit TOOL_APP(TOOL_ARGUMENTS& arguments) {
    app.formatter(std::make_shared<TOOL_FORMATTER>());
    app.set_help_flag("-h,--help", "print this help and exit");
    app.allow_windows_style_options(false);           // a design file may be named /path/design.json on every system
    app.add_option("operands", operands)->group("");  // listed by the formatter
    app.add_flag("--json", arguments.json, "print the writes as one JSON array");
    app.add_flag("--debug", arguments.debug,
                 "print the library's debug messages too: on standard error, and in the array with --json");
    dispatch = app.add_flag("--dispatch", arguments.dispatch,
                            "print the factory's outcome for every type from FROM to TO (default 3150 to 4480)");
  }
};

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

// An argument as messages quote texts: one line and bounded, whatever it holds.
std::string quoted(const std::string& text) { return quote_text(text); }

// CLI11's message on one line: control characters as escapes.
std::string one_line(const std::string& text) {
  std::string line;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      line += c;
      continue;
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", byte);
    line += escape;
  }
  return line;
}

// CLI11 takes an argument of three dashes or more for an operand; before "--" it is an unknown option.
const std::string* dashed_operand(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg.rfind("---", 0) == 0) return &arg;
  }
  return nullptr;
}

// The checks CLI11 leaves to the tool; empty when all hold.
std::string check(TOOL_ARGUMENTS& arguments, const TOOL_APP& parsed, const std::vector<std::string>& args) {
  if (const std::string* unknown = dashed_operand(args)) {
    return "The following argument was not expected: " + one_line(*unknown);
  }
  const std::vector<std::string>& operands = parsed.operands;
  // Counted whatever the values: "--dispatch --dispatch=false" is as much a repetition as two flags.
  if (parsed.dispatch->count() > 1) return "--dispatch is given twice";
  if (arguments.dispatch) {
    if (arguments.json) return "--json does not go with --dispatch";
    if (arguments.debug) return "--debug does not go with --dispatch";
    if (operands.empty()) return "";
    if (operands.size() != 2) {
      return "--dispatch takes both FROM and TO or neither, found " + std::to_string(operands.size()) + " operand" +
             (operands.size() == 1 ? "" : "s");
    }
    const char* names[2] = {"FROM", "TO"};
    std::int64_t range[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
      if (!parse_type(operands[k], range[k])) {
        return std::string(names[k]) + " is an arch-group type from 0 to " + std::to_string(TYPE_HIGH) + ", found " +
               quoted(operands[k]);
      }
    }
    if (range[0] > range[1]) {
      return "TO (" + std::to_string(range[1]) + ") is below FROM (" + std::to_string(range[0]) + ")";
    }
    arguments.from = range[0];
    arguments.to = range[1];
    return "";
  }
  if (operands.empty()) return "no design file given";
  if (operands.size() > 1) return "one design file at a time, found another: " + quoted(operands[1]);
  // An empty name is what an unset shell variable gives: no file at all.
  if (operands[0].empty()) return "no design file given";
  arguments.design = operands[0];
  return "";
}

}  // namespace

PARSED_ARGUMENTS parse_arguments(const std::vector<std::string>& args) {
  PARSED_ARGUMENTS result;
  TOOL_APP parsed(result.arguments);
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
  try {
    parsed.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.arguments.help = true;
    return result;
  } catch (const CLI::ParseError& error) {
    result.error = one_line(error.what());
    return result;
  }
  result.error = check(result.arguments, parsed, args);
  return result;
}

std::string usage_text() { return USAGE; }

std::string help_text() {
  TOOL_ARGUMENTS unused;
  const TOOL_APP parsed(unused);
  return parsed.app.help();
}

}  // namespace setmap_run
