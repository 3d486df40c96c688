// The run tool's command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace setmap_run {

struct TOOL_ARGUMENTS {
  bool help = false;
  bool json = false;
  bool debug = false;
  bool dispatch = false;
  std::int64_t from = 3150;  // --dispatch range, both included
  std::int64_t to = 4480;
  std::string design;
};

// The outcome of parsing: the arguments, or a message naming the faulty argument.
struct PARSED_ARGUMENTS {
  TOOL_ARGUMENTS arguments;
  std::string error;  // empty when the arguments are good
};

// args are the arguments after the program name.
PARSED_ARGUMENTS parse_arguments(const std::vector<std::string>& args);

// The usage lines, and the whole --help text.
std::string usage_text();
std::string help_text();

}  // namespace setmap_run
