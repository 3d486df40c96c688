// The run tool as a program: files of other kinds under the design's name, address-space limits that run
// out anywhere in a run, design names beyond ASCII, and on Windows a pipe whose reader has gone.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "asmhost_stage.h"
#include "design.h"
#include "output.h"
#include "program.h"
#include "runner.h"
#include "setmap_test_support.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using setmap_test::TEMP_DIR;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Standard output and error as the program wrote them, line ends as on Linux.
struct PROGRAM_RUN {
  int status = -1;  // -1: still running at the deadline, and killed
  std::string out;
  std::string err;
};

constexpr auto DEADLINE = std::chrono::seconds(30);

#ifdef _WIN32

std::string without_carriage_returns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

// An argument as the C runtime splits the command line: quoted, with the backslashes before a quote doubled.
std::wstring quoted_argument(const std::wstring& arg) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

HANDLE inheritable_file(const std::filesystem::path& path) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

// The program with the wide command line of args; standard output to stdout_handle (inheritable), or to a file.
PROGRAM_RUN run_program_wide(const std::vector<std::wstring>& args, const TEMP_DIR& dir,
                             HANDLE stdout_handle = INVALID_HANDLE_VALUE) {
  const std::filesystem::path program(SETMAP_RUN_PROGRAM);
  std::wstring command = quoted_argument(program.wstring());
  for (const std::wstring& arg : args) command += L" " + quoted_argument(arg);
  const HANDLE out = stdout_handle != INVALID_HANDLE_VALUE ? stdout_handle : inheritable_file(dir.at("out"));
  const HANDLE err = inheritable_file(dir.at("err"));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  if (stdout_handle == INVALID_HANDLE_VALUE) CloseHandle(out);
  CloseHandle(err);
  PROGRAM_RUN run;
  if (!started) {
    ADD_FAILURE() << "cannot start " << program.string() << ": error " << GetLastError();
    return run;
  }
  const DWORD waited = WaitForSingleObject(
      process.hProcess, static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(DEADLINE).count()));
  DWORD status = 0;
  if (waited == WAIT_OBJECT_0 && GetExitCodeProcess(process.hProcess, &status)) {
    run.status = static_cast<int>(status);
  } else {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (stdout_handle == INVALID_HANDLE_VALUE) run.out = without_carriage_returns(read_file(dir.at("out")));
  run.err = without_carriage_returns(read_file(dir.at("err")));
  return run;
}

PROGRAM_RUN run_program(const std::vector<std::filesystem::path>& args, const TEMP_DIR& dir) {
  std::vector<std::wstring> wide;
  for (const std::filesystem::path& arg : args) wide.push_back(arg.wstring());
  return run_program_wide(wide, dir);
}

#else

// The program in a child process, standard output and error in files. With a budget, the child runs the
// program's code itself with an address space that may grow by that many bytes from what it has mapped
// (a program started afresh would spend an unknown part of it on its start-up).
PROGRAM_RUN run_program(const std::vector<std::filesystem::path>& args, const TEMP_DIR& dir,
                        std::optional<unsigned long long> budget = std::nullopt) {
  const std::string out_file = dir.at("out").string();
  const std::string err_file = dir.at("err").string();
  std::vector<std::string> words{SETMAP_RUN_PROGRAM};
  for (const std::filesystem::path& arg : args) words.push_back(arg.string());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(120);
    if (!budget) {
      ::execv(argv[0], argv.data());
      ::_exit(121);
    }
    std::ifstream statm("/proc/self/statm");
    unsigned long long pages = 0;
    statm >> pages;
    const rlimit limit{static_cast<rlim_t>(pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE)) + *budget),
                       RLIM_INFINITY};
    if (!statm || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(122);
    ::_exit(setmap_run::run_program(static_cast<int>(words.size()), argv.data()));
  }
  PROGRAM_RUN run;
  if (pid < 0) {
    ADD_FAILURE() << "cannot start a child process";
    return run;
  }
  run.status = setmap_test::wait_for_child(pid, DEADLINE);
  run.out = read_file(out_file);
  run.err = read_file(err_file);
  return run;
}

#endif

std::string utf8(const std::filesystem::path& path) { return path.u8string(); }

// One write of the clock counter model at index, for designs told apart by their output.
std::string design_writing_at(int index) {
  return R"({"atoms": [{"name": "pll0", "gid": 17, "settings": {"23": {"time": "150 ps"}, "22": {"time": "800 ps"}}}],
    "arch_groups": [{"type": 3432, "atoms": [{"atom": "pll0", "index": )" +
         std::to_string(index) + "}]}]}";
}

std::string write_at(int index) { return "3432 pll0 " + std::to_string(index) + " value 3\n"; }

void write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The file named is the file read, under names that no ANSI code page spells whole; a decoy that a best-fit
// mapping of the name would find stands beside it. Messages show the name in UTF-8.
TEST(RunProgram, DesignNamesBeyondAsciiAreTheFilesRead) {
  const TEMP_DIR dir;
  write_file(dir.at("O.json"), design_writing_at(9));
  const struct {
    const char* name;  // UTF-8
    int index;
  } cases[] = {{"\u03A9.json", 2}, {"\u8A2D\u8A08.json", 3}, {"\u20AC.json", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path design = dir.at(std::filesystem::u8path(c.name));
    write_file(design, design_writing_at(c.index));
    PROGRAM_RUN run = run_program({design}, dir);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, write_at(c.index));
    EXPECT_EQ(run.err, "");

    write_file(design, R"({"family": "8"})");
    run = run_program({design}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, utf8(design) + ": family: expected an integer from -2147483648 to 2147483647, found \"8\"\n");
    EXPECT_EQ(run.out, "");
  }
  const std::filesystem::path missing = dir.at(std::filesystem::u8path("\u03A9\u03A9.json"));
  const PROGRAM_RUN run = run_program({missing}, dir);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, utf8(missing) + ": cannot read the design file: no such file\n");
}

#ifdef _WIN32

// The reader of standard output is gone before the first write: the cause is named as on other systems.
TEST(RunProgram, PipeWithoutReaderIsNamedAsSuch) {
  const TEMP_DIR dir;
  const std::filesystem::path design = dir.at("design.json");
  write_file(design, design_writing_at(2));
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, &inherit, 0));
  CloseHandle(reader);
  for (const std::vector<std::wstring>& args :
       {std::vector<std::wstring>{design.wstring()}, {L"--dispatch", L"0", L"2147483647"}}) {
    const PROGRAM_RUN run = run_program_wide(args, dir, writer);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "setmap-run: cannot write to standard output: the reading end of the pipe is closed\n");
  }
  CloseHandle(writer);
}

#else

// What is under the name when the tool opens it decides: a FIFO (with or without a writer) and links to a
// device or to the FIFO are refused at once, and the FIFO's bytes are left unread.
TEST(RunProgram, OtherKindsOfFileUnderTheNameAreRefusedUnread) {
  const TEMP_DIR dir;
  const std::filesystem::path fifo = dir.at("fifo.json");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::filesystem::path zero = dir.at("zero.json");
  std::filesystem::create_symlink("/dev/zero", zero);
  const std::filesystem::path to_fifo = dir.at("to_fifo.json");
  std::filesystem::create_symlink(fifo, to_fifo);
  for (const std::filesystem::path& name : {fifo, zero, to_fifo}) {
    SCOPED_TRACE(name);
    const PROGRAM_RUN run = run_program({name}, dir);
    EXPECT_EQ(run.status, 1) << "-1: the open waited";
    EXPECT_EQ(run.err, name.string() + ": cannot read the design file: not a regular file\n");
    EXPECT_EQ(run.out, "");
  }

  // A writer holds the FIFO open with a whole design in it; the tool leaves it there.
  const int held = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(held, 0);
  const std::string text = design_writing_at(2);
  ASSERT_EQ(::write(held, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  const PROGRAM_RUN run = run_program({fifo, "--json"}, dir);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, fifo.string() + ": cannot read the design file: not a regular file\n");
  std::string left(text.size() + 1, '\0');
  EXPECT_EQ(::read(held, left.data(), left.size()), static_cast<ssize_t>(text.size())) << "the tool read the FIFO";
  ::close(held);
}

#endif

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)

// Two atoms that write and atoms bare ones, all listed with indexes in one plain arch group between two that
// write.
std::string wide_design(int atoms) {
  std::ostringstream text;
  text << R"({"atoms": [{"name": "p0", "gid": 0, "settings": {"23": {"time": "150 ps"}, "22": {"time": "800 ps"}}},
    {"name": "p1", "gid": 1, "settings": {"23": {"time": "150 ps"}, "22": {"time": "800 ps"}}})";
  for (int i = 0; i < atoms; ++i) text << R"(,{"name":"a)" << i << R"(","gid":)" << i << "}";
  text << R"(], "arch_groups": [{"type": 3432, "atoms": [{"atom": "p0", "index": 2}]}, {"type": 3156, "atoms": [)";
  for (int i = 0; i < atoms; ++i) text << (i == 0 ? "" : ",") << R"({"atom":"a)" << i << R"(","index":)" << i << "}";
  text << R"(]}, {"type": 3432, "atoms": [{"atom": "p1", "index": 5}]}]})";
  return text.str();
}

// An address-space limit that runs out anywhere, from reading the file to the last write, ends the program
// in one of the README's outcomes; the sweep meets the load before it meets success.
TEST(RunProgramMemory, AddressSpaceLimitsEndAsTheReadmeSays) {
  const TEMP_DIR dir;
  const std::string design = dir.write("wide.json", wide_design(20000));
  const std::string load_failure = design + ": not enough memory to load the design\n";
  const std::string group_failure = design + ": arch_groups[1] (type 3156): internal error: out of memory\n";
  const nlohmann::json first = nlohmann::json::parse(R"({"type":3432,"atom":"p0","index":2,"op":"value","value":3})");
  const nlohmann::json out_of_memory =
      nlohmann::json::parse(R"({"internal_error":{"text":"out of memory","module":"","file":"","line":0}})");
  long loads = 0;
  long groups = 0;
  unsigned long long budget = 0;
  for (;; budget += 256 * 1024) {
    SCOPED_TRACE(testing::Message() << "budget " << budget);
    const PROGRAM_RUN run = run_program({design, "--json"}, dir, budget);
    if (run.status == 0) {
      const nlohmann::json items = nlohmann::json::parse(run.out, nullptr, false);
      ASSERT_TRUE(items.is_array()) << run.out;
      ASSERT_EQ(items.size(), 2u);
      EXPECT_EQ(items[0], first);
      EXPECT_EQ(run.err, "");
      break;
    }
    if (run.status == 1) {
      ++loads;
      EXPECT_EQ(run.err, load_failure);
      EXPECT_EQ(run.out, "");
    } else {
      ++groups;
      ASSERT_EQ(run.status, 2) << run.err;
      EXPECT_EQ(run.err, group_failure);
      const nlohmann::json items = nlohmann::json::parse(run.out, nullptr, false);
      EXPECT_EQ(items, nlohmann::json::array({first, out_of_memory})) << run.out;
    }
    if (testing::Test::HasFailure() || budget > (1ull << 31)) break;
  }
  testing::Test::RecordProperty("budget_that_suffices", std::to_string(budget));
  testing::Test::RecordProperty("load_failures", std::to_string(loads));
  testing::Test::RecordProperty("arch_group_failures", std::to_string(groups));
  EXPECT_GT(loads, 0);
}

// The run alone under a limit, the design loaded before: the arch group whose indexes or model meet the limit
// stops the run with "out of memory", reported once the group has let go of what it held, the array complete.
TEST(RunProgramMemory, AddressSpaceLimitsInTheRunStopItAtTheArchGroup) {
  const TEMP_DIR dir;
  const std::string design = dir.write("wide.json", wide_design(20000));
  const std::string out_file = dir.at("out").string();
  const std::string err_file = dir.at("err").string();
  const nlohmann::json out_of_memory =
      nlohmann::json::parse(R"({"internal_error":{"text":"out of memory","module":"","file":"","line":0}})");
  const std::string group_failure = design + ": arch_groups[1] (type 3156): internal error: out of memory\n";
  long groups = 0;
  unsigned long long budget = 0;
  // Up to the budget that lets the run finish (about 1 MiB on 64-bit Linux); freed blocks of the ballast may
  // serve the run less well elsewhere, so the sweep ends at 2 MiB whatever it met.
  for (; budget <= 2 * 1024 * 1024; budget += 32 * 1024) {
    SCOPED_TRACE(testing::Message() << "budget " << budget);
    const pid_t pid = ::fork();
    if (pid == 0) {
      // Nothing may leave the child but by _exit: it would go on as a second test program.
      try {
        const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(120);
        asmhost::set_call_log_enabled(false);
        asmhost::HOST host;
        setmap_run::DESIGN loaded = setmap_run::load_design(design);
        setmap_run::FD_OUTPUT_BUFFER buffer(1);
        std::ostream stream(&buffer);
        // No more address space than the child has now, and the free memory within it taken up, all but the
        // budget: that is the room the run has.
        std::vector<void*> ballast;
        ballast.reserve(1 << 22);
        std::ifstream statm("/proc/self/statm");
        unsigned long long pages = 0;
        statm >> pages;
        const rlimit limit{static_cast<rlim_t>(pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE))),
                           RLIM_INFINITY};
        if (!statm || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(122);
        while (ballast.size() < ballast.capacity()) {
          void* block = std::malloc(64);
          if (block == nullptr) break;
          ballast.push_back(block);
        }
        for (unsigned long long freed = 0; freed < budget && !ballast.empty(); freed += 64) {
          std::free(ballast.back());
          ballast.pop_back();
        }
        try {
          const int status = setmap_run::run_loaded(std::move(loaded), {true, false}, stream, std::cerr, host);
          stream.flush();
          ::_exit(status);
        } catch (...) {
          ::_exit(124);  // out of memory left the run
        }
      } catch (...) {
        ::_exit(125);
      }
    }
    ASSERT_GT(pid, 0);
    const int status = setmap_test::wait_for_child(pid, DEADLINE);
    const std::string out = read_file(out_file);
    const std::string err = read_file(err_file);
    const nlohmann::json items = nlohmann::json::parse(out, nullptr, false);
    if (status == 1) {
      EXPECT_EQ(err, design + ": not enough memory to load the design\n");  // staging
      EXPECT_EQ(out, "");
      continue;
    }
    ASSERT_TRUE(items.is_array()) << "status " << status << ", the array cut: " << out;
    if (status == 0) {
      EXPECT_EQ(items.size(), 2u);
      EXPECT_EQ(err, "");
      break;
    }
    ASSERT_EQ(status, 2) << err;
    EXPECT_EQ(items.back(), out_of_memory);
    if (err == group_failure) {
      ++groups;
      EXPECT_EQ(items.size(), 2u) << "the first group's write, then the error";
    } else {
      EXPECT_EQ(err.rfind(design + ": arch_groups[", 0), 0u) << err;
      EXPECT_NE(err.find("): internal error: out of memory\n"), std::string::npos) << err;
    }
    if (testing::Test::HasFailure()) break;
  }
  testing::Test::RecordProperty("last_budget", std::to_string(budget));
  testing::Test::RecordProperty("arch_group_failures", std::to_string(groups));
  EXPECT_GT(groups, 0);
}

#endif

}  // namespace
