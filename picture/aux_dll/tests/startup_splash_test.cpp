// The start-up splash of aux_dll, loaded by name as the main program loads it: made only for
// an animation clip that is there, one at a time, sized to the clip and playing it; each call
// answers whether it had one.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/modules.h"
#include "platform/base/native_path.h"
#include "platform/base/tick_count.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/scratch_folder.h"
#include "tools/clips/trash_can_clip.h"

namespace {

using CreateStartupProc = int (*)(HWND, const char*);
using SplashCallProc = int (*)();

TEST(StartupSplash, IsMadeOnlyForAnAnimationThatIsThereAndOnlyOnce) {
  ScratchFolder scratch;
  std::vector<uint8_t> clip = TrashCanClipAvi(0);
  ASSERT_TRUE(WriteWholeFile(scratch.Path("opening.avi"), std::string(clip.begin(), clip.end())));
  ASSERT_TRUE(WriteWholeFile(scratch.Path("broken.avi"), "RIFF"));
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
  EXPECT_EQ(create(0, SystemPath(scratch.Path("broken.avi")).c_str()), 0);  // no clip in it
  EXPECT_EQ(play(), 0);
  EXPECT_EQ(destroy(), 0);
  EXPECT_EQ(process(), 1);

  const std::string animation = SystemPath(scratch.Path("opening.avi"));
  EXPECT_EQ(create(0, animation.c_str()), 1);
  EXPECT_EQ(create(0, animation.c_str()), 0);  // one splash at a time
  HWND window = FindWindowA("VrnStartupSplash", nullptr);
  ASSERT_NE(window, 0u);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(play(), 1);
  EXPECT_TRUE(IsWindowVisible(window));
  // The window holds the clip in the middle of the screen, and the clip runs.
  HWND clipWindow = GetWindow(window, GW_CHILD);
  ASSERT_NE(clipWindow, 0u);
  RECT shown, outer;
  GetWindowRect(clipWindow, &shown);
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.right - outer.left, shown.right - shown.left + 2);
  EXPECT_EQ((outer.left + outer.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2);
  WindowImage first = SnapshotWindow(window, "aux_dll_startup_splash");
  ASSERT_FALSE(first.empty());
  DWORD until = GetTickCount() + 1500;
  WindowImage later;
  bool moved = false;
  while (!moved && GetTickCount() < until) {
    EXPECT_EQ(process(), 1);
    Sleep(20);
    later = RenderWindow(window);
    moved = later.pixels != first.pixels;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(destroy(), 1);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(destroy(), 0);
  FreeLibrary(library);
}

}  // namespace
