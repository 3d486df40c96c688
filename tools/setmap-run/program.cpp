// The program around run_tool: its streams, its arguments, and what no run catches.
#include "program.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "output.h"
#include "runner.h"
#include "wide_text.h"

namespace setmap_run {

namespace {

template <class CHAR>
int run_arguments(int argc, CHAR** argv) {
  try {
    // Standard output through a buffer of the tool's own: every write is checked, the first failure stops the
    // tool. What it holds goes out when it goes, before a message below.
    FD_OUTPUT_BUFFER buffer(1);
    std::ostream out(&buffer);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
#ifdef _WIN32
      args.push_back(utf8_text(argv[i]));
#else
      args.emplace_back(argv[i]);
#endif
    }
    return run_tool(args, out, std::cerr);
  } catch (const std::bad_alloc&) {
    // Written without a string of its own: there may be no memory for one.
    std::fputs("setmap-run: out of memory\n", stderr);
    return EXIT_INTERNAL_ERROR;
  } catch (const std::exception& error) {
    std::cerr << "setmap-run: " << error.what() << "\n";
    return EXIT_INTERNAL_ERROR;
  }
}

}  // namespace

#ifdef _WIN32
int run_program(int argc, wchar_t** argv) { return run_arguments(argc, argv); }
#else
int run_program(int argc, char** argv) { return run_arguments(argc, argv); }
#endif

}  // namespace setmap_run
