// setmap-run: a minimal assembler host that runs the library on a design file.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return setmap_run::run_tool(args, std::cout, std::cerr);
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << "setmap-run: " << error.what() << "\n";
    return 2;
  }
}
