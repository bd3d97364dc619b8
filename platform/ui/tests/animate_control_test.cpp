// The animation control opens a clip from a module's resources or a file, refuses damaged
// clips, plays the frames once or again and again, tells its parent when it starts and stops,
// and shows the clip's background in the parent's colour or not at all; the trash can clips
// the system ships read back as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/base/tick_count.h"
#include "platform/ui/avi_clip.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/scratch_folder.h"
#include "tools/clips/trash_can_clip.h"

namespace {

constexpr int kAnimateId = 373;

COLORREF Rgb(uint32_t rrggbb) { return RGB((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF); }

// The colour a clip's frame has at a point, as drawn.
COLORREF PaletteColour(const PaletteClip& clip, int frame, int x, int y) {
  return Rgb(clip.colours[clip.frames[size_t(frame)][size_t(y) * size_t(clip.width) + size_t(x)]]);
}

COLORREF FrameColour(const AviClip& clip, int frame, int x, int y) {
  QRgb p = clip.frames[size_t(frame)].pixel(x, y);
  return RGB(qRed(p), qGreen(p), qBlue(p));
}

TEST(AviClipTest, TheTrashCanClipsReadBackFrameForFrame) {
  for (int design = 0; design < 4; ++design) {
    for (ClipEncoding encoding : {ClipEncoding::Plain, ClipEncoding::RunLength}) {
      SCOPED_TRACE(testing::Message() << "design " << design << (encoding == ClipEncoding::Plain ? " plain" : " rle"));
      PaletteClip drawn = TrashCanClip(design);
      std::vector<uint8_t> bytes = WriteAviClip(drawn, encoding);
      AviClip clip;
      ASSERT_TRUE(ReadAviClip(bytes.data(), bytes.size(), &clip));
      EXPECT_EQ(clip.width, kTrashCanClipWidth);
      EXPECT_EQ(clip.height, kTrashCanClipHeight);
      EXPECT_EQ(clip.millisecondsPerFrame, 70);
      ASSERT_EQ(clip.frames.size(), drawn.frames.size());
      for (size_t f = 0; f < drawn.frames.size(); ++f) {
        for (int y = 0; y < clip.height; y += 3) {
          for (int x = 0; x < clip.width; x += 3) {
            ASSERT_EQ(FrameColour(clip, int(f), x, y), PaletteColour(drawn, int(f), x, y)) << f << " " << x << "," << y;
          }
        }
      }
    }
  }
  // The designs differ, and the lid moves between the first frames.
  EXPECT_NE(TrashCanClip(0).colours, TrashCanClip(3).colours);
  EXPECT_NE(TrashCanClip(0).frames[0], TrashCanClip(0).frames[3]);
  EXPECT_EQ(TrashCanClip(0).frames.front(), TrashCanClip(0).frames.back());  // it ends at rest
}

// A small clip's bytes with one thing broken, to be refused.
std::vector<uint8_t> Damaged(const std::string& how) {
  PaletteClip small;
  small.width = 4;
  small.height = 2;
  small.colours = {0x000000, 0xFFFFFF};
  small.frames = {{0, 1, 0, 1, 1, 0, 1, 0}, {1, 1, 1, 1, 0, 0, 0, 0}};
  if (how == "too many frames") small.frames.resize(5000, small.frames.front());
  std::vector<uint8_t> bytes = WriteAviClip(small, ClipEncoding::Plain);
  auto find = [&](const char* id) {
    return size_t(std::search(bytes.begin(), bytes.end(), id, id + 4) - bytes.begin());
  };
  auto put32 = [&](size_t at, uint32_t v) { std::memcpy(bytes.data() + at, &v, 4); };
  if (how == "cut short") bytes.resize(bytes.size() - 20);
  if (how == "no AVI") std::memcpy(bytes.data() + 8, "WAVE", 4);
  if (how == "chunk past its list") put32(find("avih") + 4, 100000);
  if (how == "audio only") std::memcpy(bytes.data() + find("strh") + 8, "auds", 4);
  if (how == "huge picture") put32(find("strf") + 12, 100000);
  if (how == "no frames") {
    for (size_t at = find("00db"); at < bytes.size(); at = find("00db")) std::memcpy(bytes.data() + at, "01wb", 4);
  }
  if (how == "frame too short") put32(find("00db") + 4, 3);
  if (how == "odd colour depth") bytes[find("strf") + 8 + 14] = 7;
  return bytes;
}

TEST(AviClipTest, DamagedClipsAreRefused) {
  std::vector<uint8_t> whole = Damaged("");
  AviClip clip;
  ASSERT_TRUE(ReadAviClip(whole.data(), whole.size(), &clip));
  EXPECT_EQ(clip.frames.size(), 2u);
  for (const char* how : {"cut short", "no AVI", "chunk past its list", "audio only", "huge picture", "no frames",
                          "frame too short", "odd colour depth", "too many frames"}) {
    SCOPED_TRACE(how);
    std::vector<uint8_t> bytes = Damaged(how);
    AviClip untouched;
    EXPECT_FALSE(ReadAviClip(bytes.data(), bytes.size(), &untouched));
    EXPECT_TRUE(untouched.frames.empty());
  }
  EXPECT_FALSE(ReadAviClip(nullptr, 0, &clip));
}

class AnimateControlTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The standard trash can as the program's own "AVI" resource, as the resource library
    // holds it.
    auto bytes = std::make_shared<std::vector<uint8_t>>(TrashCanClipAvi(0));
    AddModuleResource(0, {"AVI", MAKEINTRESOURCEA(kAnimateId), bytes->data(), DWORD(bytes->size()), LANG_NEUTRAL,
                          std::shared_ptr<const void>(bytes, bytes->data())});
  }
  void SetUp() override {
    parent_ = MakeTopLevel(240, 160);
    SetMessageHandler([this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      if (hwnd != parent_) return std::nullopt;
      if (message == WM_COMMAND && LOWORD(wParam) == kAnimateId) codes_.push_back(HIWORD(wParam));
      if (message == WM_CTLCOLORSTATIC && HWND(lParam) == animation_) {
        if (hollow_) return LRESULT(GetStockObject(NULL_BRUSH));
        SetBkColor(HDC(wParam), backgroundColour_);
        return LRESULT(GetSysColorBrush(COLOR_BTNFACE));
      }
      if (message == WM_ERASEBKGND) {
        RECT all{};
        GetClientRect(hwnd, &all);
        HBRUSH brush = CreateSolidBrush(RGB(40, 90, 160));  // the frame's own picture
        FillRect(HDC(wParam), &all, brush);
        DeleteObject(brush);
        return 1;
      }
      return std::nullopt;
    });
    InvalidateRect(parent_, nullptr, TRUE);
  }
  void TearDown() override { ResetTestWindows(); }

  HWND Make(DWORD style) {
    animation_ = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE | style, 120, 80, 100, 72, parent_,
                                 HMENU(intptr_t(kAnimateId)), 0, nullptr);
    return animation_;
  }
  // Lets the control's timer run until it says it stopped, or a generous while has passed.
  void WaitForStop() {
    DWORD start = GetTickCount();
    while (std::count(codes_.begin(), codes_.end(), ACN_STOP) == 0 && GetTickCount() - start < 10000) {
      PumpMessages();
      Sleep(5);
    }
  }

  HWND parent_ = 0;
  HWND animation_ = 0;
  std::vector<WORD> codes_;
  bool hollow_ = false;
  COLORREF backgroundColour_ = RGB(255, 255, 0);
};

TEST_F(AnimateControlTest, AClipPlaysOnceAndTellsTheParentWhenItStartsAndStops) {
  Make(ACS_TRANSPARENT);
  ASSERT_TRUE(SendMessageA(animation_, ACM_OPENA, 0, LPARAM(MAKEINTRESOURCEA(kAnimateId))));
  EXPECT_FALSE(SendMessageA(animation_, ACM_ISPLAYING, 0, 0));
  ASSERT_TRUE(SendMessageA(animation_, ACM_PLAY, 1, MAKELPARAM(0, -1)));
  EXPECT_EQ(codes_, std::vector<WORD>{ACN_START});
  EXPECT_TRUE(SendMessageA(animation_, ACM_ISPLAYING, 0, 0));
  WaitForStop();
  EXPECT_EQ(codes_, (std::vector<WORD>{ACN_START, ACN_STOP}));
  EXPECT_FALSE(SendMessageA(animation_, ACM_ISPLAYING, 0, 0));
  // Played through, it rests on its last frame, the can with its lid down, as it began.
  PaletteClip drawn = TrashCanClip(0);
  WindowImage image = RenderWindow(animation_);
  EXPECT_EQ(image.At(50, 28), PaletteColour(drawn, 15, 50, 28));
  EXPECT_EQ(image.At(50, 50), PaletteColour(drawn, 15, 50, 50));

  // Stopped while it plays for ever, it says so once.
  codes_.clear();
  ASSERT_TRUE(SendMessageA(animation_, ACM_PLAY, WPARAM(-1), MAKELPARAM(0, -1)));
  PumpMessages();
  EXPECT_TRUE(SendMessageA(animation_, ACM_STOP, 0, 0));
  EXPECT_TRUE(SendMessageA(animation_, ACM_STOP, 0, 0));
  EXPECT_EQ(codes_, (std::vector<WORD>{ACN_START, ACN_STOP}));

  // With ACS_AUTOPLAY opening the clip starts it.
  DestroyWindow(animation_);
  codes_.clear();
  Make(ACS_AUTOPLAY);
  ASSERT_TRUE(SendMessageA(animation_, ACM_OPENA, 0, LPARAM(MAKEINTRESOURCEA(kAnimateId))));
  EXPECT_EQ(codes_, std::vector<WORD>{ACN_START});
  EXPECT_FALSE(SendMessageA(animation_, ACM_OPENA, 0, 0));  // closing stops it
  EXPECT_EQ(codes_, (std::vector<WORD>{ACN_START, ACN_STOP}));
}

// The first frame of the clip at or after `from` that the control's picture shows; -1 for none.
int ShownFrame(const WindowImage& image, const PaletteClip& drawn, int from) {
  for (int f = std::max(from, 0); f < int(drawn.frames.size()); ++f) {
    bool same = true;
    for (int y = 0; y < drawn.height && same; y += 2) {
      for (int x = 0; x < drawn.width && same; x += 2) same = image.At(x, y) == PaletteColour(drawn, f, x, y);
    }
    if (same) return f;
  }
  return -1;
}

TEST_F(AnimateControlTest, APlayShowsTheFramesInOrderAndEachFrameCanBeShown) {
  PaletteClip drawn = TrashCanClip(0);
  Make(0);
  ASSERT_TRUE(SendMessageA(animation_, ACM_OPENA, 0, LPARAM(MAKEINTRESOURCEA(kAnimateId))));
  ASSERT_TRUE(SendMessageA(animation_, ACM_PLAY, 1, MAKELPARAM(0, -1)));
  // Every picture seen while it plays is a frame of the clip, none earlier than the one before.
  std::vector<int> seen{ShownFrame(RenderWindow(animation_), drawn, 0)};
  DWORD start = GetTickCount();
  while (std::count(codes_.begin(), codes_.end(), ACN_STOP) == 0 && GetTickCount() - start < 10000) {
    PumpMessages();
    int shown = ShownFrame(RenderWindow(animation_), drawn, seen.back());
    if (shown != seen.back()) seen.push_back(shown);
    Sleep(5);
  }
  ASSERT_EQ(std::count(codes_.begin(), codes_.end(), ACN_STOP), 1) << "the play never ended";
  EXPECT_EQ(std::count(seen.begin(), seen.end(), -1), 0);
  EXPECT_EQ(seen.front(), 0);
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int f) { return f >= 3 && f <= 9; })) << "the lid never opened";

  // Shown one at a time: the can at rest, its lid open, the paper falling in, the lid shut again.
  struct Case {
    const char* name;
    int frame;
    POINT probe;
    int ink;  // the colour index the probe shows
  };
  const Case cases[] = {
      {"animate_trash_can_frame_00", 0, {50, 32}, 6},   // the lid's shaded edge
      {"animate_trash_can_frame_04", 4, {50, 32}, 7},   // the open can's inside
      {"animate_trash_can_frame_07", 7, {41, 26}, 8},   // the ball of paper
      {"animate_trash_can_frame_13", 13, {50, 32}, 6},  // shut again
  };
  MoveWindow(animation_, 70, 44, 100, 72, TRUE);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(SendMessageA(animation_, ACM_PLAY, 1, MAKELPARAM(c.frame, c.frame)));
    WindowImage image = SnapshotWindow(parent_, c.name);
    EXPECT_EQ(image.At(70 + c.probe.x, 44 + c.probe.y), Rgb(drawn.colours[size_t(c.ink)]));
    EXPECT_EQ(ShownFrame(RenderWindow(animation_), drawn, c.frame), c.frame);
  }
}

TEST_F(AnimateControlTest, TheClipsBackgroundTakesTheParentsColourOrShowsTheParent) {
  PaletteClip drawn = TrashCanClip(0);
  struct Case {
    const char* name;
    bool hollow;
    COLORREF corner;  // what shows where the clip has its background
  };
  const Case cases[] = {
      {"animate_trash_can_parent_colour", false, RGB(255, 255, 0)},
      {"animate_trash_can_shows_parent", true, RGB(40, 90, 160)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hollow_ = c.hollow;
    Make(ACS_TRANSPARENT);
    ASSERT_TRUE(SendMessageA(animation_, ACM_OPENA, 0, LPARAM(MAKEINTRESOURCEA(kAnimateId))));
    ASSERT_TRUE(SendMessageA(animation_, ACM_PLAY, 1, MAKELPARAM(7, 7)));  // the paper falls in
    EXPECT_TRUE(codes_.empty());  // showing a frame is no playing
    WindowImage image = SnapshotWindow(parent_, c.name);
    EXPECT_EQ(image.At(120 + 2, 80 + 2), c.corner);
    EXPECT_EQ(image.At(120 + 50, 80 + 50), PaletteColour(drawn, 7, 50, 50));  // the can's body
    EXPECT_EQ(image.At(120 + 41, 80 + 26), Rgb(drawn.colours[8]));  // the paper
    DestroyWindow(animation_);
  }
}

TEST_F(AnimateControlTest, ClipsComeFromFilesAndWhatIsNoClipOpensNothing) {
  ScratchFolder folder;
  std::string path = folder.Path("TRASH374.AVI");
  std::vector<uint8_t> bytes = TrashCanClipAvi(1);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, 0);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr));
  CloseHandle(file);
  std::string junk = folder.Path("junk.avi");
  file = CreateFileA(junk.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, 0);
  ASSERT_TRUE(WriteFile(file, "RIFF", 4, &written, nullptr));
  CloseHandle(file);

  Make(0);
  MoveWindow(animation_, 10, 10, 20, 20, TRUE);
  ASSERT_TRUE(SendMessageA(animation_, ACM_OPENA, 0, LPARAM(path.c_str())));
  RECT r{};
  GetClientRect(animation_, &r);
  EXPECT_EQ(r.right, kTrashCanClipWidth);  // without ACS_CENTER it takes the clip's size
  EXPECT_EQ(r.bottom, kTrashCanClipHeight);
  WindowImage image = RenderWindow(animation_);
  EXPECT_EQ(image.At(2, 2), Rgb(TrashCanClip(1).colours[0]));  // not transparent: drawn as it is
  EXPECT_EQ(image.At(50, 50), PaletteColour(TrashCanClip(1), 0, 50, 50));

  for (LPCSTR name : {junk.c_str(), "/no/such/clip.avi", MAKEINTRESOURCEA(999)}) {
    EXPECT_FALSE(SendMessageA(animation_, ACM_OPENA, 0, LPARAM(name)));
    EXPECT_FALSE(SendMessageA(animation_, ACM_PLAY, 1, MAKELPARAM(0, -1)));  // nothing is open
  }
  ASSERT_TRUE(SendMessageA(animation_, ACM_OPENA, 0, LPARAM(path.c_str())));
  EXPECT_FALSE(SendMessageA(animation_, ACM_OPENA, 0, 0));  // closes it
  EXPECT_FALSE(SendMessageA(animation_, ACM_PLAY, 1, MAKELPARAM(0, -1)));
}

}  // namespace
