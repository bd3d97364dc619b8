#include "platform/ui/bus_thread.h"

#include <gtest/gtest.h>

#include "testsupport/child_process.h"
#include "testsupport/x_session.h"

namespace {

// Qt ends its D-Bus thread as the process exits and waits only for the thread's loop; the exit
// still waits until the thread is gone, so none is left ending (and leaking its records).
TEST(BusThread, TheExitLeavesNoDBusThreadEnding) {
  if (!ProgramInstalled("dbus-daemon")) GTEST_SKIP() << "dbus-daemon is not installed";
  ChildProcess program("platform_ui_helper", {"bus_at_exit"});
  ASSERT_TRUE(program.started());
  EXPECT_EQ(program.ReadLine(20000), "bus threads 0");
  EXPECT_EQ(program.Wait(20000), 0);
}

}  // namespace
