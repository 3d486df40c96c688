/*
 * Gives the suites their shared checks and helpers: models built through the factory, allocation
 * failures forced one after another, recorded writes turned into text, a scratch directory and a
 * bounded wait for a child process. HostTest reads the allocation statistics at construction and
 * compares them in TearDown, so a test must release its models before its body ends. ModelTest
 * builds on it and keeps the descriptor that its models read. The text helpers only read a
 * stream's list of writes, so a test can call them repeatedly.
 */
#include "setmap_test_support.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <new>
#include <thread>
#include <typeinfo>

#include "setmap.h"

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#endif

// The library's inline code that the tests run (its strings, maps, bit-vector texts) counts its
// containers under the library's record, as in the library.
MEM_STL_MODULE_TRACKER("SETMAP_STL_ALLOCATOR", SETMAP_MODULE_NAME);

namespace setmap_test {

HostTest::HostTest() : m_start(asmhost::mem_stats(SETMAP_MODULE_NAME)) {}

// Runs after the locals of the test body are gone but before the fixture's members are destroyed.
// Live counts must be zero, while mismatched frees are compared with the starting figure, so an
// earlier test's mismatch does not fail this one.
void HostTest::TearDown() {
  const asmhost::MEM_MODULE_STATS now = asmhost::mem_stats(SETMAP_MODULE_NAME);
  EXPECT_EQ(now.live_allocations, 0) << "tracked allocations of SETMAP still live";
  EXPECT_EQ(now.live_bytes, 0);
  EXPECT_EQ(now.mismatched_frees, m_start.mismatched_frees) << "storage freed under another module or form";
}

MODEL_PTR make_model(const ASMDB_ARCH_GROUP_BASE& arch_group) {
  return MODEL_PTR(SETMAP_ARCH_GROUP::setmap_search_for_arch_groups(&arch_group));
}

// The descriptor is a member because a model asks it for its type again in process_atom. Calling
// this again overwrites the descriptor that an earlier model still reads.
MODEL_PTR ModelTest::model_for(int type, long index) {
  arch_group = asmhost::ARCH_GROUP_DESC(type, 0);
  if (index != -1) arch_group.set_index(&atom, index);
  MODEL_PTR model = make_model(arch_group);
  asmhost::clear_call_log();
  return model;
}

// If the constructor makes 3 tracked allocations, k = 2, 3 and 4 throw, k = 5 succeeds and the
// result is 5 - 2 = 3.
long constructor_allocation_failures(const ASMDB_ARCH_GROUP_BASE& descriptor) {
  const asmhost::MEM_MODULE_STATS start = asmhost::mem_stats(SETMAP_MODULE_NAME);
  asmhost::mem_fail_nth(1);
  EXPECT_EQ(make_model(descriptor), nullptr) << "a failed allocation gives null";
  for (long k = 2; k < 1000; ++k) {
    asmhost::mem_fail_nth(k);
    try {
      const MODEL_PTR model = make_model(descriptor);
      asmhost::mem_fail_reset();
      EXPECT_NE(model, nullptr);
      return k - 2;
    } catch (const std::bad_alloc&) {
      const asmhost::MEM_MODULE_STATS now = asmhost::mem_stats(SETMAP_MODULE_NAME);
      EXPECT_EQ(now.live_allocations, start.live_allocations) << "allocation " << k << " left storage live";
      EXPECT_EQ(now.mismatched_frees, start.mismatched_frees) << "allocation " << k << " freed under another form";
    }
  }
  asmhost::mem_fail_reset();
  ADD_FAILURE() << "the constructor still fails after 1000 allocations";
  return -1;
}

std::vector<std::string> writes_of(const ASMDB_SETTING_STREAMS& streams) {
  std::vector<std::string> lines;
  for (const ASMDB_SETTING_STREAMS::WRITE& write : streams.writes()) {
    switch (write.op) {
      case ASMDB_SETTING_STREAMS::OP::VALUE:
        lines.push_back("value " + std::to_string(write.index) + " " + std::to_string(write.value));
        break;
      case ASMDB_SETTING_STREAMS::OP::BIT:
        lines.push_back("bit " + std::to_string(write.index) + " " + std::to_string(write.bit) + " " +
                        std::to_string(write.value));
        break;
      case ASMDB_SETTING_STREAMS::OP::STRING:
        lines.push_back("string " + std::to_string(write.index) + " " + write.text);
        break;
    }
  }
  return lines;
}

// The write's index is ignored, so a stream should hold one vector only. Bits 0, 1, 2 written as
// 0, 1, 1 give "110".
std::string bits_written(const ASMDB_SETTING_STREAMS& streams) {
  std::map<unsigned long, unsigned long> bits;
  for (const ASMDB_SETTING_STREAMS::WRITE& write : streams.writes()) {
    if (write.op != ASMDB_SETTING_STREAMS::OP::BIT) continue;
    EXPECT_TRUE(bits.emplace(write.bit, write.value).second) << "bit " << write.bit << " written twice";
  }
  std::string text;
  for (auto it = bits.rbegin(); it != bits.rend(); ++it) text += it->second ? '1' : '0';
  if (!bits.empty()) {
    // Catches gaps: positions 0, 1 and 3 give 3 + 1 = 4 against a size of 3.
    EXPECT_EQ(bits.rbegin()->first + 1, bits.size()) << "bit positions are not 0 to n-1";
  }
  return text;
}

TEMP_DIR::TEMP_DIR() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  m_path = std::filesystem::temp_directory_path() /
           (std::string("setmap_test_") + info->test_suite_name() + "_" + info->name());
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

TEMP_DIR::~TEMP_DIR() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::string TEMP_DIR::write(const std::string& name, const std::string& text) const {
  const std::filesystem::path file = m_path / name;
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

WRITE_THROUGH_BUFFER::int_type WRITE_THROUGH_BUFFER::overflow(int_type c) {
  // An end-of-file argument carries no character, so success is reported without a write.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char byte = traits_type::to_char_type(c);
  return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

#ifndef _WIN32
int wait_for_child(int pid, std::chrono::seconds deadline) {
  int status = 0;
  const auto end = std::chrono::steady_clock::now() + deadline;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A child ended by signal 9 from elsewhere gives 137; only the deadline gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
#endif

}  // namespace setmap_test
