// Loading the library at run time registers its module with the host's tracker, and unloading
// unregisters it. This executable links only the host, so nothing of the library is loaded before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "asmhost_memory.h"
#include "mem_memory.h"

#if defined(_WIN32)
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace {

// The library's file beside this executable.
std::string library_path() {
  // The buffer is sized in advance, because both system calls write into existing storage and
  // report how much they used.
  std::string exe(4096, '\0');
#if defined(_WIN32)
  const DWORD length = GetModuleFileNameA(nullptr, &exe[0], static_cast<DWORD>(exe.size()));
  exe.resize(length);
  const std::string::size_type slash = exe.find_last_of("\\/");
#else
  const ssize_t length = readlink("/proc/self/exe", &exe[0], exe.size());
  // readlink returns -1 on failure and adds no terminating zero, so the length alone decides the
  // size. A failure leaves an empty path, and the directory below becomes ".".
  exe.resize(length > 0 ? static_cast<std::string::size_type>(length) : 0);
  const std::string::size_type slash = exe.find_last_of('/');
#endif
  const std::string directory = slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
  return directory + "/" + SETMAP_LIBRARY_FILE;
}

// One load of the library; the destructor unloads what is still loaded.
class LoadedLibrary {
 public:
  // Does not throw when loading fails. The handle stays null and the reason is kept, so the caller
  // has to ask loaded() first.
  explicit LoadedLibrary(const std::string& path) {
#if defined(_WIN32)
    m_handle = LoadLibraryA(path.c_str());
    if (m_handle == nullptr) m_error = "LoadLibraryA failed with error " + std::to_string(GetLastError());
#else
    // RTLD_NOW resolves all symbols at once, so a missing one fails here and not at a later call.
    m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Read at once, because a later call of the dl functions can replace or clear the message.
    if (m_handle == nullptr) m_error = dlerror();
#endif
  }
  ~LoadedLibrary() { unload(); }
  // Not copyable, as two objects with the same handle would unload it twice.
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;

  bool loaded() const { return m_handle != nullptr; }
  const std::string& error() const { return m_error; }

  // Returns false when nothing is loaded, so it may be called repeatedly.
  bool unload() {
    if (m_handle == nullptr) return false;
#if defined(_WIN32)
    const bool unloaded = FreeLibrary(m_handle) != 0;
#else
    const bool unloaded = dlclose(m_handle) == 0;
#endif
    // Cleared even if unloading failed, so the destructor does not try the same handle again.
    m_handle = nullptr;
    return unloaded;
  }

 private:
#if defined(_WIN32)
  HMODULE m_handle = nullptr;
#else
  void* m_handle = nullptr;
#endif
  std::string m_error;
};

bool setmap_registered() {
  const std::vector<std::string> modules = asmhost::mem_registered_modules();
  return std::find(modules.begin(), modules.end(), "SETMAP") != modules.end();
}

std::vector<std::string> log_since(std::vector<std::string>::size_type start) {
  const std::vector<std::string> log = asmhost::mem_registration_log();
  // The start is limited to the log's size: with start 5 and a log of 3 lines the result is empty
  // and not an invalid range.
  return std::vector<std::string>(log.begin() + static_cast<std::ptrdiff_t>(std::min(start, log.size())), log.end());
}

using LOG = std::vector<std::string>;

TEST(LoadTest, LoadRegistersAndUnloadUnregistersEveryTime) {
  // The test means nothing if the library is already present, so it stops here.
  ASSERT_FALSE(setmap_registered());
  const std::vector<std::string> modules_before = asmhost::mem_registered_modules();
  const auto start = asmhost::mem_registration_log().size();

  // The second cycle shows that unloading really removed the library, since loading it registers
  // the module anew.
  for (int cycle = 1; cycle <= 2; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    LoadedLibrary library(library_path());
    ASSERT_TRUE(library.loaded()) << library_path() << ": " << library.error();

    // The module is expected at the end, behind those registered before.
    std::vector<std::string> modules = modules_before;
    modules.push_back("SETMAP");
    EXPECT_EQ(asmhost::mem_registered_modules(), modules);
    // Loading allocates nothing that stays live: the library keeps no state of its own.
    EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, 0);

    // Unloaded explicitly so that the effects can be checked inside the loop; the destructor then
    // finds a null handle.
    ASSERT_TRUE(library.unload());
    EXPECT_EQ(asmhost::mem_registered_modules(), modules_before);
    EXPECT_EQ(asmhost::mem_stats("SETMAP").live_allocations, 0);
  }
  EXPECT_EQ(log_since(start), (LOG{"register SETMAP", "unregister SETMAP", "register SETMAP", "unregister SETMAP"}));
}

TEST(LoadTest, SecondLoadSharesTheRegistrationUntilTheLastUnload) {
  ASSERT_FALSE(setmap_registered());
  const auto start = asmhost::mem_registration_log().size();

  LoadedLibrary first(library_path());
  ASSERT_TRUE(first.loaded()) << library_path() << ": " << first.error();
  // The system counts loads of the same file and does not initialise it a second time, so the log
  // still has one line.
  LoadedLibrary second(library_path());
  ASSERT_TRUE(second.loaded()) << library_path() << ": " << second.error();
  EXPECT_EQ(log_since(start), LOG{"register SETMAP"});

  // The second handle keeps the library in memory, so no unregistration may appear yet.
  ASSERT_TRUE(first.unload());
  EXPECT_TRUE(setmap_registered());
  EXPECT_EQ(log_since(start), LOG{"register SETMAP"});

  ASSERT_TRUE(second.unload());
  EXPECT_FALSE(setmap_registered());
  EXPECT_EQ(log_since(start), (LOG{"register SETMAP", "unregister SETMAP"}));
}

}  // namespace
