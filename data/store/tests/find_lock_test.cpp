// A find waits for the type's lock between processes: while another program holds it, the find
// gives up with no hits and file error -209; once it is let go the same find succeeds.
#include <gtest/gtest.h>

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/store/open_data_type.h"
#include "data/store/tests/find_fixture.h"
#include "testsupport/child_process.h"

namespace {

// Outside open-on-demand mode no type opening takes the lock first: the find's own tries meet
// the other process's lock.
class FindLock : public FindTest {
 protected:
  void TearDown() override {
    Library().openOnDemand = 1;
    FindTest::TearDown();
  }
};

TEST_F(FindLock, ATypeLockedByAnotherProcessIsRefusedUntilItIsLetGo) {
  for (DWORD serial = 1; serial <= 3; ++serial) {
    FindBytes address = NewRecord(kAddressType, serial);
    PutAt<int32_t>(address, 10, 4);
    Write(kAddressType, address);
  }
  DivisionList list({4});
  FindBytes argument(8, 0);
  PutAt<HGLOBAL>(argument, 0, list.handle());

  Library().openOnDemand = 0;
  ChildProcess holder("vrnfile_helper",
                      {"hold_data_lock", Library().extension1, std::to_string(kAddressType)});
  ASSERT_EQ(holder.ReadLine(), "locked");
  ClearFileError();
  int16_t count = -1;
  EXPECT_EQ(FindDBRecord(kAddressType, DVSN_FND, argument.data(), &count, 0, 0, 0), 0u);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(GetFileError(), kErrorTypeLockRefused);

  ASSERT_TRUE(holder.WriteLine("release"));
  ASSERT_EQ(holder.ReadLine(), "released");
  EXPECT_EQ(holder.Wait(), 0);
  // The types are opened on demand again for the find that follows.
  Library().openOnDemand = 1;
  ClearFileError();
  HGLOBAL hits = FindDBRecord(kAddressType, DVSN_FND, argument.data(), &count, 0, 0, 0);
  ASSERT_NE(hits, 0u) << GetFileError();
  EXPECT_EQ(count, 3);
  GlobalFree(hits);
}

}  // namespace
