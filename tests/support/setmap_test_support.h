// Shared fixture and helpers of the test suites.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <streambuf>
#include <string>
#include <typeinfo>
#include <vector>

#include "asm_model.h"
#include "asmdb_setting.h"
#include "asmhost_stage.h"
#include "cdb_atom.h"
#include "mem_memory.h"
#include "msg_message.h"
#include "setmap_models.h"

namespace setmap_test {

// Owns a host stage; at the end of every test no tracked allocation of the library is live
// and nothing was freed under the wrong module or form.
class HostTest : public ::testing::Test {
 protected:
  HostTest();
  void TearDown() override;

  asmhost::HOST host;
  ASMDB_SETTING_STREAMS streams;

 private:
  asmhost::MEM_MODULE_STATS m_start;
};

using setmap_common::MODEL_PTR;

// The factory's object for a descriptor.
MODEL_PTR make_model(const ASMDB_ARCH_GROUP_BASE& arch_group);
using setmap_common::outcome_name;
using setmap_common::type_name;

// One arch group of one type with one atom.
class ModelTest : public HostTest {
 protected:
  explicit ModelTest(const char* atom_name) : atom(atom_name, 17), arch_group(0, 0) {}

  // The factory's model of type; the atom resolves to index unless it is -1. Clears the call log.
  MODEL_PTR model_for(int type, long index);

  asmhost::ATOM atom;
  asmhost::ARCH_GROUP_DESC arch_group;
};

// Makes the factory's model of a descriptor while its 1st, 2nd, ... tracked allocation fails: the 1st
// gives null, and each one inside the constructor must throw std::bad_alloc and leave no allocation of
// the library live, until the constructor succeeds. Returns how many failures threw.
long constructor_allocation_failures(const ASMDB_ARCH_GROUP_BASE& descriptor);

// The internal error that a call reports; fails the test if none is reported.
template <class F>
MSG_INTERNAL_ERROR_EXCEPTION internal_error_of(F&& call) {
  try {
    call();
  } catch (const MSG_INTERNAL_ERROR_EXCEPTION& error) {
    return error;
  }
  ADD_FAILURE() << "no internal error was reported";
  return MSG_INTERNAL_ERROR_EXCEPTION("", "", "", 0);
}

// The writes of a stream as text lines: "value I V", "bit I B V", "string I TEXT".
std::vector<std::string> writes_of(const ASMDB_SETTING_STREAMS& streams);
// The bit writes of a stream as a text form, most significant position first; every
// position from 0 to the highest one written must have been written exactly once.
std::string bits_written(const ASMDB_SETTING_STREAMS& streams);

// A directory of its own under the system's temporary directory, named after the running test and removed
// at the end.
class TEMP_DIR {
 public:
  TEMP_DIR();
  ~TEMP_DIR();
  TEMP_DIR(const TEMP_DIR&) = delete;
  TEMP_DIR& operator=(const TEMP_DIR&) = delete;

  // Writes a file of the directory; its path.
  std::string write(const std::string& name, const std::string& text) const;
  std::string path() const { return m_path.string(); }
  // The path of a name in the directory, for names that narrow strings may not spell on every system.
  std::filesystem::path at(const std::filesystem::path& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

// A stream buffer that takes every write through xsputn, single characters included.
class WRITE_THROUGH_BUFFER : public std::streambuf {
 protected:
  int_type overflow(int_type c) override;
};

#ifndef _WIN32
// Waits for a child process: its exit status, 128 + the signal that ended it, or -1 when it was still running
// at the deadline and was killed.
int wait_for_child(int pid, std::chrono::seconds deadline);
#endif

}  // namespace setmap_test
