// A snapshot kept as a file and the picture it returns come from one rendering, so that a
// message handled while the file is written (a close from whoever waited for the file) cannot
// take the window away between the two.
#include "platform/ui/window_snapshot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ui/tests/test_window.h"
#include "testsupport/scratch_folder.h"

namespace {

TEST(WindowSnapshot, AWindowClosedByAMessagePostedWhileItPaintsStillGivesItsPicture) {
  ScratchFolder folder;
  const char* before = std::getenv("VRN_SNAPSHOT_DIR");
  std::string saved = before != nullptr ? before : "";
  setenv("VRN_SNAPSHOT_DIR", folder.path().c_str(), 1);
  HWND top = MakeTopLevel(120, 80);
  SetMessageHandler([](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    FillRect(dc, &client, green);
    DeleteObject(green);
    EndPaint(hwnd, &paint);
    PostMessageA(hwnd, WM_CLOSE, 0, 0);
    return 0;
  });
  InvalidateRect(top, nullptr, TRUE);
  WindowImage image = SnapshotWindow(top, "snapshot_closed_meanwhile");
  ASSERT_EQ(image.width, 120);
  ASSERT_EQ(image.height, 80);
  EXPECT_EQ(image.Count(RECT{0, 0, 120, 80}, RGB(0, 160, 0)), 120 * 80);
  EXPECT_TRUE(std::filesystem::exists(folder.Path("snapshot_closed_meanwhile.png")));
  PumpMessages();
  EXPECT_FALSE(IsWindow(top)) << "the close still arrives, afterwards";
  if (before != nullptr) {
    setenv("VRN_SNAPSHOT_DIR", saved.c_str(), 1);
  } else {
    unsetenv("VRN_SNAPSHOT_DIR");
  }
  ResetTestWindows();
}

}  // namespace
