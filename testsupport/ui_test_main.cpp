// The main of every test program of window code: makes the one Qt application of the process
// on Qt's offscreen platform, in a session folder of its own, then runs the tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/ui/bus_thread.h"
#include "platform/ui/pooled_threads.h"
#include "testsupport/scratch_folder.h"

int main(int argc, char** argv) {
  // Tests are headless even when run by hand from a desktop session.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#ifdef VRN_SNAPSHOT_FOLDER
  setenv("VRN_SNAPSHOT_DIR", VRN_SNAPSHOT_FOLDER, 0);  // configured with VRN_KEEP_SNAPSHOTS
#endif
  testing::InitGoogleTest(&argc, argv);
  // One session of its own per test program: its window handles, registry and runtime files.
  ScratchFolder session;
  setenv("XDG_RUNTIME_DIR", session.path().c_str(), 0);  // Qt wants one; mkdtemp made it 0700
  // Held for the whole program: each test's scratch folder moves VRN_TEST_ROOT, but the
  // process's block of window handles and its socket stay in the registry they were made in.
  setenv("VRN_RUNTIME_DIR", session.Path("runtime").c_str(), 0);
  // The desktop's lists (recent documents) are the session's own, never the user's.
  setenv("XDG_DATA_HOME", session.path().c_str(), 1);
  int result = 0;
  WaitForBusThreadAtExit();
  {
    QApplication application(argc, argv);
    result = RUN_ALL_TESTS();
  }
  EndPooledThreads();  // the application's end leaves the threads of Qt's pool still ending
  return result;
}
