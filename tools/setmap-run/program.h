// The whole program, as main runs it: standard output on descriptor 1, standard error, the exit status.
#pragma once

namespace setmap_run {

// argv as main receives it; on Windows the wide command line, passed on as UTF-8. Never throws: running out
// of memory outside a design's load and run is "setmap-run: out of memory" with status 2.
#ifdef _WIN32
int run_program(int argc, wchar_t** argv);
#else
int run_program(int argc, char** argv);
#endif

}  // namespace setmap_run
