// setmap-run: a minimal assembler host that runs the library on a design file.
#include "program.h"

#ifdef _WIN32
// The wide command line: a name the ANSI code page cannot spell reaches the tool unchanged.
int wmain(int argc, wchar_t** argv) { return setmap_run::run_program(argc, argv); }
#else
int main(int argc, char** argv) { return setmap_run::run_program(argc, argv); }
#endif
