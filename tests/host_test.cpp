// The host stand-in's own behaviour that the other suites rely on.
#include <algorithm>

#include "setmap_test_support.h"

namespace {

using setmap_test::HostTest;

TEST_F(HostTest, LinkedLibraryIsRegistered) {
  const std::vector<std::string> modules = asmhost::mem_registered_modules();
  EXPECT_NE(std::find(modules.begin(), modules.end(), "SETMAP"), modules.end());
}

}  // namespace
