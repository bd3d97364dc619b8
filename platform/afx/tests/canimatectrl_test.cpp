// The class library's animation control opens a clip of the resource module by number, shows
// a frame, and its start and stop reach the parent's message map.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"
#include "tools/clips/trash_can_clip.h"

namespace {

constexpr UINT IDC_TRASH = 375;

// The static's initializer registers the class on the first call only; later calls just return the
// name.
const char* PlainClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_BTNFACE + 1);
    wc.lpszClassName = "VrnAfxAnimateHost";
    RegisterClassA(&wc);
    return "VrnAfxAnimateHost";
  }();
  return name;
}

// The green can (design 2) among the program's own resources.
const std::vector<uint8_t>& GreenCan() {
  // kClips keeps a pointer obtained from data(), so the bytes live in a static that is neither
  // rebuilt nor moved. Being local to the function, it is also ready when kClips is initialized.
  static const std::vector<uint8_t> bytes = TrashCanClipAvi(2);
  return bytes;
}
const ModuleResources kClips({{"AVI", MAKEINTRESOURCEA(IDC_TRASH), GreenCan().data(), DWORD(GreenCan().size())}});

class Frame : public CWnd {
 public:
  std::vector<int> heard;

 protected:
  void OnStart() { heard.push_back(ACN_START); }
  void OnStop() { heard.push_back(ACN_STOP); }
  DECLARE_MESSAGE_MAP()
};

// An entry matches on both the notification code and the control's id, so the id given to Create
// must be IDC_TRASH.
BEGIN_MESSAGE_MAP(Frame, CWnd)
  ON_CONTROL(ACN_START, IDC_TRASH, OnStart)
  ON_CONTROL(ACN_STOP, IDC_TRASH, OnStop)
END_MESSAGE_MAP()

TEST(CAnimateCtrlTest, AClipOfTheResourceModuleIsShownAndPlayed) {
  Frame frame;
  ASSERT_TRUE(frame.CreateEx(0, PlainClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 120, 0, 0));
  CAnimateCtrl trash;
  ASSERT_TRUE(trash.Create(WS_VISIBLE | ACS_TRANSPARENT | ACS_CENTER, CRect(99, 48, 199, 120), &frame, IDC_TRASH));
  // No clip has this number, so opening must fail without spoiling the Open that follows.
  EXPECT_FALSE(trash.Open(UINT(999)));
  ASSERT_TRUE(trash.Open(IDC_TRASH));
  ASSERT_TRUE(trash.Seek(7));
  WindowImage image = RenderWindow(trash.m_hWnd);
  PaletteClip drawn = TrashCanClip(2);
  auto colour = [&](int x, int y) {
    // Palette entries hold red in the high byte, COLORREF in the low one: 0x112233 becomes
    // 0x332211.
    uint32_t c = drawn.colours[drawn.frames[7][size_t(y) * size_t(drawn.width) + size_t(x)]];
    return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
  };
  EXPECT_EQ(image.At(50, 50), colour(50, 50));
  EXPECT_EQ(image.At(2, 2), GetSysColor(COLOR_BTNFACE));  // the background is the parent's face
  // Opening and seeking show a frame without counting as playback, so no notification has arrived
  // yet.
  EXPECT_TRUE(frame.heard.empty());
  // The -1 values mean through the last frame and repeat without end, so the ACN_STOP expected
  // below comes from Stop, not from the clip running out.
  ASSERT_TRUE(trash.Play(0, UINT(-1), UINT(-1)));
  EXPECT_TRUE(trash.Stop());
  EXPECT_EQ(frame.heard, (std::vector<int>{ACN_START, ACN_STOP}));
  // FALSE is the normal answer to closing a clip. The Play after it fails because no clip is open.
  EXPECT_FALSE(trash.Close());
  EXPECT_FALSE(trash.Play(0, UINT(-1), 1));
  frame.DestroyWindow();
}

}  // namespace
