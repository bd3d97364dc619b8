#include "data/settings/instance_guard.h"

#include <gtest/gtest.h>

#include "platform/base/handle_table.h"
#include "platform/base/mutex_object.h"
#include "testsupport/scratch_folder.h"

namespace {

TEST(InstanceGuard, EachKindHasItsOwnMutex) {
  ScratchFolder scratch;
  HANDLE main = CheckSeveralActivation(0);
  ASSERT_NE(main, 0u);
  // The main program's instance mutex carries the digit 1 after its name.
  HANDLE opened = OpenMutexA(0, FALSE, "VRN2000 VORNAP1");
  EXPECT_NE(opened, 0u);
  CloseHandle(opened);
  EXPECT_EQ(OpenMutexA(0, FALSE, "VRN2000 VORNAP"), 0u);
  HANDLE alarm = CheckSeveralActivation(1);
  ASSERT_NE(alarm, 0u);
  opened = OpenMutexA(0, FALSE, "VRN2000 ALARM");
  EXPECT_NE(opened, 0u);
  CloseHandle(opened);
  CloseHandle(alarm);
  CloseHandle(main);
}

TEST(InstanceGuard, StartupMutexIsObtainedWhenFree) {
  ScratchFolder scratch;
  HANDLE mutex = 0;
  ASSERT_EQ(WairSimultaneousActivation(0, &mutex), 1);
  ASSERT_NE(mutex, 0u);
  HANDLE opened = OpenMutexA(0, FALSE, "VRN2000 STARTUP");
  EXPECT_NE(opened, 0u);
  CloseHandle(opened);
  EXPECT_TRUE(ReleaseMutex(mutex));
  CloseHandle(mutex);
}

}  // namespace
