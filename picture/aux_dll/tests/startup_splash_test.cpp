// The start-up splash of aux_dll, loaded by name as the main program loads it: made only for
// an animation file that is there, one at a time, and each call answers whether it had one.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/modules.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "testsupport/scratch_folder.h"

namespace {

using CreateStartupProc = int (*)(HWND, const char*);
using SplashCallProc = int (*)();

TEST(StartupSplash, IsMadeOnlyForAnAnimationThatIsThereAndOnlyOnce) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("opening.avi"), "RIFF"));
  HMODULE library = LoadLibraryA("aux_dll.dll");
  ASSERT_NE(library, 0u);
  auto create = reinterpret_cast<CreateStartupProc>(GetProcAddress(library, "CreateStartup"));
  auto play = reinterpret_cast<SplashCallProc>(GetProcAddress(library, "PlayStartup"));
  auto process = reinterpret_cast<SplashCallProc>(GetProcAddress(library, "ProcessStartup"));
  auto destroy = reinterpret_cast<SplashCallProc>(GetProcAddress(library, "DestroyStartup"));
  ASSERT_TRUE(create != nullptr && play != nullptr && process != nullptr && destroy != nullptr);

  // Nothing to show: every call says so.
  const std::string missing = SystemPath(scratch.Path("missing.avi"));
  EXPECT_EQ(create(0, missing.c_str()), 0);
  EXPECT_EQ(create(0, SystemPath(scratch.path()).c_str()), 0);  // a folder is no animation
  EXPECT_EQ(create(0, ""), 0);
  EXPECT_EQ(play(), 0);
  EXPECT_EQ(destroy(), 0);
  EXPECT_EQ(process(), 1);

  const std::string animation = SystemPath(scratch.Path("opening.avi"));
  EXPECT_EQ(create(0, animation.c_str()), 1);
  EXPECT_EQ(create(0, animation.c_str()), 0);  // one splash at a time
  EXPECT_EQ(play(), 1);
  EXPECT_EQ(process(), 1);
  EXPECT_EQ(destroy(), 1);
  EXPECT_EQ(destroy(), 0);
  FreeLibrary(library);
}

}  // namespace
