// A password edit shows one mask character for each character typed, and gives back the text.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

// The runs of dark pixels along a row of the image wider than a line (the border and the
// caret are one pixel wide): one per drawn mask character.
int DarkRuns(const WindowImage& image, int y) {
  int runs = 0;
  int width = 0;
  for (int x = 0; x <= image.width; ++x) {
    COLORREF c = x < image.width ? image.At(x, y) : RGB(255, 255, 255);
    if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128) {
      ++width;
      continue;
    }
    if (width > 2) ++runs;
    width = 0;
  }
  return runs;
}

class PasswordEditTest : public testing::Test {
 protected:
  void SetUp() override { parent_ = MakeTopLevel(400, 100); }
  void TearDown() override { ResetTestWindows(); }
  HWND parent_ = 0;
};

TEST_F(PasswordEditTest, ShowsOneMaskPerCharacter) {
  struct Case {
    const char* text;
    DWORD style;
    bool focused;
    int fontHeight;  // 0: the control's own font
    bool typed;      // key by key as the keyboard types, else set as the window text
  };
  const Case kCases[] = {
      {"a", 0, false, 0, false},
      {"Himitsu1", 0, false, 0, false},
      {"Himitsu1", WS_BORDER, false, 0, false},
      {"Himitsu1", WS_BORDER, true, 0, false},
      {"12345678901234", WS_BORDER, true, 0, false},
      {"ﾊﾟｽ", 0, true, 0, false},
      {"Himitsu1", WS_BORDER, true, -12, false},
      {"12345678", WS_BORDER, false, -16, false},
      {"a", WS_BORDER, true, -12, true},
      {"HIMITSU1", WS_BORDER, true, -12, true},
      {"12345678", 0, true, 0, true},
  };
  for (const Case& c : kCases) {
    std::string text = c.text;
    HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE | ES_PASSWORD | ES_AUTOHSCROLL | c.style,
                                10, 10, 360, 24, parent_, HMENU(1), 0, nullptr);
    HFONT font = 0;
    if (c.fontHeight != 0) {
      font = CreateFontA(c.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                         "ＭＳ Ｐゴシック");
      SendMessageA(edit, WM_SETFONT, WPARAM(font), TRUE);
    }
    if (c.focused) SetFocus(edit);
    if (c.typed) {
      for (char ch : text) PressKey(edit, UINT(ch), std::string(1, ch), ch >= 'A' && ch <= 'Z');
      PumpMessages();
    } else {
      SetWindowTextA(edit, c.text);
    }
    WindowImage image = SnapshotWindow(edit, "password_edit");
    EXPECT_EQ(DarkRuns(image, image.height / 2), int(text.size())) << text << " style " << c.style << " focus " << c.focused;
    char back[64] = {};
    EXPECT_EQ(GetWindowTextA(edit, back, sizeof back), int(text.size()));
    EXPECT_EQ(back, text);
    DestroyWindow(edit);
    if (font != 0) DeleteObject(font);
  }
}

}  // namespace
