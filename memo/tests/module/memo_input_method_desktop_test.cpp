// The memo pad on a real X server with IBus and Anthy, the input method off to begin with, as a
// new user meets it: a memo chosen in the tree, the input method opened with its own key
// (Zenkaku/Hankaku), Japanese typed into the editor and confirmed, the memo dragged onto another
// folder with the mouse, the file saved with Ctrl+S; the file opened again holds the Japanese
// text and the memo in its new folder. Skipped where the X tools, IBus or Anthy are missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data/library_frame.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/data_file_ops.h"
#include "data/store/record_bookkeeping.h"
#include "memo/records/memo_record.h"
#include "memo/tests/records/memo_file.h"
#include "platform/base/native_path.h"
#include "platform/ui/ui.h"
#include "testsupport/ibus_program_test.h"
#include "util/memo/memo_text.h"

namespace {

using std::chrono::seconds;

// A strip of the screen as 8-bit RGB rows, read through ImageMagick's import; empty when it
// could not be read.
struct ScreenStrip {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  bool Dark(int x, int y) const {
    const unsigned char* p = &rgb[size_t((y * width + x) * 3)];
    return p[2] >= 100 && p[0] < 80 && p[1] < 80;  // the selection's navy
  }
};

ScreenStrip ReadStrip(const XSession& x, const std::string& file, int left, int top, int width, int height) {
  ScreenStrip strip;
  const std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" + std::to_string(left) + "+" +
                           std::to_string(top);
  if (x.Run("import -window root -crop " + crop + " -depth 8 'ppm:" + file + "'") != 0) return strip;
  std::ifstream in(file, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> strip.width >> strip.height >> maxValue;
  in.get();
  if (magic != "P6" || maxValue != 255 || strip.width != width || strip.height != height) return ScreenStrip{};
  strip.rgb.resize(size_t(width) * size_t(height) * 3);
  in.read(reinterpret_cast<char*>(strip.rgb.data()), std::streamsize(strip.rgb.size()));
  if (!in) return ScreenStrip{};
  return strip;
}

class MemoInputMethodDesktopTest : public IBusProgramTest {
 protected:
  MemoInputMethodDesktopTest() : IBusProgramTest("memo_input_method_") {}
};

TEST_P(MemoInputMethodDesktopTest, JapaneseTypedAndAMemoDraggedOntoAFolderAreSavedWithCtrlS) {
  const std::string path = scratch_->Path("memo_ime.VR4");
  RecKey memo{}, archive{};
  ASSERT_TRUE(WriteDataFile(path, [&] {
    auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
    prefs->activeFunction = 4;
    prefs->memoPanes[0] = 30;
    prefs->memoPanes[1] = 70;
    const RecKey inbox = MemoFileTest::NewMemo(1, RecKey{}, "受信箱", true);
    memo = MemoFileTest::NewMemo(1, inbox, "打ち合わせ");
    archive = MemoFileTest::NewMemo(1, RecKey{}, "保管", true);
    MemoRecord stored = MemoRecord::Read(memo);
    stored.SetByte(kMemoFormAt, 1);  // plain text
    stored.SetText("agenda");
    stored.Rewrite();
    SetFileDirty(99, 1);
  }));
  variables_.Set("VRN_CLOCK", "2026-06-10 09:00");
  const HWND frame = StartOn(path);
  ASSERT_NE(frame, HWND(0));
  const std::string window = CommandOutput("DISPLAY=" + x_->display() + " xdotool search --onlyvisible --pid " +
                                           std::to_string(program_->pid()) + " . | tail -1");
  ASSERT_FALSE(window.empty());
  const WindowPlace place = WindowGeometry(window);
  const int w = place.right - place.left, h = place.bottom - place.top;
  ASSERT_GT(w, 0);
  auto at = [&](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
  auto click = [&](double x, double y) {
    ASSERT_EQ(x_->Run("xdotool mousemove " + at(place.left + int(w * x), place.top + int(h * y)) + " click 1"), 0);
    std::this_thread::sleep_for(seconds(1));
  };

  // From the tree's root (目次) down to the memo: 個人, 受信箱, 打ち合わせ.
  click(0.12, 0.8);
  for (int i = 0; i < 3; ++i) Keys("Down");
  std::this_thread::sleep_for(seconds(1));
  Screenshot("memo_chosen");

  // Into the editor, at the end of the text; the input method opened with its own key.
  click(0.55, 0.4);
  Keys("ctrl+End");
  Keys("Zenkaku_Hankaku");
  ASSERT_TRUE(WaitForEngine("anthy")) << "the input method's key opens it";
  TypeSlowly("nihongo");
  Screenshot("composing");
  Keys("Return");
  std::this_thread::sleep_for(seconds(1));
  Screenshot("typed");

  // The chosen memo's row is the tree's navy one: the folder 保管 is the row under it, one
  // level less indented.
  const int stripLeft = place.left + 2, stripTop = place.top + int(h * 0.15);
  const int stripWidth = int(w * 0.25), stripHeight = int(h * 0.4);
  const ScreenStrip strip = ReadStrip(*x_, scratch_->Path("tree.ppm"), stripLeft, stripTop, stripWidth, stripHeight);
  ASSERT_GT(strip.width, 0) << "the screen could not be read";
  int first = -1, last = -1, labelLeft = -1;
  for (int y = 0; y < strip.height; ++y) {
    int dark = 0, left = -1;
    for (int x = 0; x < strip.width; ++x) {
      if (!strip.Dark(x, y)) continue;
      if (left < 0) left = x;
      ++dark;
    }
    // A row of the highlight: wide enough for a label, in the tree (the band above is wider).
    if (dark < 20 || dark > strip.width / 2) continue;
    if (first < 0) {
      first = y;
      labelLeft = left;
    }
    if (y == last + 1 || last < 0) last = y;
  }
  ASSERT_GE(first, 0) << "no selected row in the tree";
  const int rowHeight = last - first + 1;
  ASSERT_GE(rowHeight, 10);
  const int fromX = stripLeft + labelLeft + 20, fromY = stripTop + (first + last) / 2;
  // Into the folder: its label's lower half, an indent to the left.
  const int intoX = stripLeft + labelLeft - 19 + 12, intoY = fromY + rowHeight + rowHeight / 4;
  ASSERT_EQ(x_->Run("xdotool mousemove " + at(fromX, fromY) + " mousedown 1"), 0);
  for (int step = 1; step <= 6; ++step) {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ASSERT_EQ(x_->Run("xdotool mousemove " + at(fromX + (intoX - fromX) * step / 6, fromY + (intoY - fromY) * step / 6)),
              0);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_EQ(x_->Run("xdotool mouseup 1"), 0);
  std::this_thread::sleep_for(seconds(2));
  Screenshot("dragged");
  SaveAndQuit(path);

  ASSERT_TRUE(InitDBFile(0));
  ASSERT_EQ(OpenDBFile(99, SystemPath(path).c_str(), 1, 0, 0, 0), 1);
  const MemoRecord saved = MemoRecord::Read(memo);
  ASSERT_FALSE(saved.empty());
  // The stored rich text read as plain text by the utility library's reader.
  std::vector<BYTE> bytes = saved.bytes();
  bytes.push_back(0);
  ASSERT_TRUE(U_GetTextFromMemo(bytes.data())) << "the edit is stored as rich text";
  const std::string text(reinterpret_cast<const char*>(bytes.data()) + kMemoTextAt);
  CloseDBFile(99, 1, 0, 0, 0);
  TerminateDBFile();
  EXPECT_NE(text.find("agenda"), std::string::npos) << text;
  EXPECT_NE(text.find("にほんご"), std::string::npos) << "the confirmed Japanese is stored: " << text;
  EXPECT_TRUE(SameKey(saved.Link(offsetof(MemoChain, owner)), archive)) << "the memo lies in 保管 now";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MemoInputMethodDesktopTest, testing::Bool(), WindowManagerName);

}  // namespace
