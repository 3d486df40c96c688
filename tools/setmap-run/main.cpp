// setmap-run: a minimal assembler host that runs the library on a design file.
#include <exception>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "output.h"
#include "runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Standard output through a buffer of the tool's own: every write is checked, the first failure stops the tool.
  setmap_run::FD_OUTPUT_BUFFER buffer(1);
  std::ostream out(&buffer);
  try {
    return setmap_run::run_tool(args, out, std::cerr);
  } catch (const std::exception& error) {
    out.flush();
    std::cerr << "setmap-run: " << error.what() << "\n";
    return setmap_run::EXIT_INTERNAL_ERROR;
  }
}
