// ZEL_ENUM_TYPE: the enumeration holder that a read creates, the host fills and the reader deletes.
#include "setmap_test_support.h"
#include "zel_enum_type.h"

namespace {

using setmap_test::internal_error_of;

using EnumHolderTest = setmap_test::HostTest;
using HOLDER = ZEL_ENUM_TYPE<CDB_FALSE_TRUE_ENUM>;

constexpr char TEST_FILE[] = "tests/enum_holder_test.cpp";

// A holder made the way a reader makes one.
SETMAP_ENUM_HOLDER new_holder(int initial) {
  static constexpr MEM_TRACKER_THUNK tracker = {"ZEL_ENUM_TYPE", sizeof(HOLDER), __LINE__, SETMAP_MODULE_NAME};
  return SETMAP_ENUM_HOLDER(new (&tracker, TEST_FILE) HOLDER(static_cast<CDB_FALSE_TRUE_ENUM>(initial)));
}

asmhost::MEM_MODULE_STATS setmap_stats() { return asmhost::mem_stats(SETMAP_MODULE_NAME); }

TEST_F(EnumHolderTest, HolderHasNoDataOfItsOwn) { EXPECT_EQ(sizeof(HOLDER), sizeof(ZEL_ENUM_BASE)); }

TEST_F(EnumHolderTest, UnfilledHolderAnswersItsInitialValue) {
  asmhost::ATOM atom("a0", 17);
  atom.set_enum(5023, 1);
  for (const int initial : {-1, 0}) {
    SCOPED_TRACE(initial);
    const asmhost::MEM_MODULE_STATS before = setmap_stats();
    SETMAP_ENUM_HOLDER holder = new_holder(initial);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(setmap_stats().live_allocations, before.live_allocations + 1);
    EXPECT_EQ(holder->get_int_value(), initial);
    // A setting that is not stored leaves the holder as it was.
    EXPECT_FALSE(ASM_MODEL::s_cga_interface->get_enum_data(&atom, 5024, holder.get()));
    EXPECT_EQ(holder->get_int_value(), initial);
  }
}

TEST_F(EnumHolderTest, DeletingThroughBaseFreesUnderModule) {
  const asmhost::MEM_MODULE_STATS before = setmap_stats();
  ZEL_ENUM_BASE* holder = new_holder(-1).release();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(setmap_stats().live_allocations, before.live_allocations + 1);
  EXPECT_EQ(setmap_stats().live_bytes, before.live_bytes + static_cast<long long>(sizeof(HOLDER)));
  delete holder;
  const asmhost::MEM_MODULE_STATS after = setmap_stats();
  EXPECT_EQ(after.live_allocations, before.live_allocations);
  EXPECT_EQ(after.live_bytes, before.live_bytes);
  EXPECT_EQ(after.total_allocations, before.total_allocations + 1);
  EXPECT_EQ(after.mismatched_frees, before.mismatched_frees);
}

TEST_F(EnumHolderTest, FailedAllocationGivesNull) {
  const asmhost::MEM_MODULE_STATS before = setmap_stats();
  const long attempts = asmhost::mem_allocation_attempts();
  asmhost::mem_fail_nth(1);
  // A constructor run on the missing storage would crash here.
  EXPECT_EQ(new_holder(-1), nullptr);
  EXPECT_EQ(asmhost::mem_allocation_attempts(), attempts + 1);
  EXPECT_EQ(setmap_stats().total_allocations, before.total_allocations);
  EXPECT_EQ(setmap_stats().live_allocations, before.live_allocations);
  EXPECT_NE(new_holder(-1), nullptr);
}

TEST_F(EnumHolderTest, ReaderFillsHolder) {
  asmhost::ATOM atom("a0", 17);
  for (const int value : {0, 1, 7, -1}) {
    SCOPED_TRACE(value);
    atom.set_enum(5023, value);
    SETMAP_ENUM_HOLDER holder = new_holder(value == -1 ? 0 : -1);
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(host.reader().get_enum_data(&atom, 5023, holder.get()));
    EXPECT_EQ(holder->get_int_value(), value);
  }
}

TEST_F(EnumHolderTest, HolderIsFreedWhenTheReadReportsAnError) {
  const long live = setmap_stats().live_allocations;
  asmhost::ATOM atom("a0", 17);
  const MSG_INTERNAL_ERROR_EXCEPTION error = internal_error_of([&] {
    SETMAP_ENUM_HOLDER holder = new_holder(-1);
    if (!ASM_MODEL::s_cga_interface->get_enum_data(&atom, 5023, holder.get())) {
      MSG_INTERNAL_ERROR::report("read failed", SETMAP_MODULE_NAME, TEST_FILE, __LINE__);
    }
  });
  EXPECT_EQ(error.text(), "read failed");
  EXPECT_EQ(setmap_stats().live_allocations, live);
}

TEST_F(EnumHolderTest, LibraryHelperMakesTrackedHolder) {
  const asmhost::MEM_MODULE_STATS before = setmap_stats();
  {
    const SETMAP_ENUM_HOLDER holder = setmap_new_enum_holder<CDB_TRUE_FALSE_ENUM>(0, TEST_FILE);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->get_int_value(), 0);
    EXPECT_EQ(setmap_stats().live_allocations, before.live_allocations + 1);
  }
  EXPECT_EQ(setmap_stats().live_allocations, before.live_allocations);

  // Its tracker record names the class.
  asmhost::mem_fail_class("ZEL_ENUM_TYPE");
  EXPECT_EQ(setmap_new_enum_holder<CDB_TRUE_FALSE_ENUM>(-1, TEST_FILE), nullptr);
  asmhost::mem_fail_class(nullptr);
  EXPECT_EQ(setmap_stats().mismatched_frees, before.mismatched_frees);
}

TEST_F(EnumHolderTest, UserStringOfHolderValue) {
  const SETMAP_ENUM_HOLDER holder = setmap_new_enum_holder<CDB_FALSE_TRUE_ENUM>(1, TEST_FILE);
  ASSERT_NE(holder, nullptr);
  EXPECT_STREQ(setmap_user_string<CDB_FALSE_TRUE_ENUM>(holder->get_int_value()), "CDB_FALSE_TRUE_ENUM=1");
}

}  // namespace
