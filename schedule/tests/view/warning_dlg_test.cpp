// The warning box shows only the scroll bars its text needs; OK accepts, Cancel and the close box refuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/window_snapshot.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/warning_dlg.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/qt_input.h"

namespace {

// Pixels other than the field's colour along the edit's right and bottom edges where its bars
// lie, away from the texts of the cases.
struct Bars {
  int vertical;
  int horizontal;
};

// Renders the edit and counts in two strips that miss its outermost 3 pixels. In an edit of 200 x
// 100 the vertical bar is looked for in x 188 to 197, y 50 to 78, the horizontal one in x 100 to
// 178, y 88 to 97. Both stop 22 short of the bottom right corner, so neither bar is counted in the
// other's strip.
Bars BarInk(HWND edit) {
  WindowImage image = RenderWindow(edit);
  const COLORREF field = GetSysColor(COLOR_WINDOW);
  const int w = image.width;
  const int h = image.height;
  return {image.CountOther(RECT{w - 12, h / 2, w - 3, h - 22}, field),
          image.CountOther(RECT{w / 2, h - 12, w - 22, h - 3}, field)};
}

// Each line ends in CR LF, the break a multi-line edit control needs.
std::string Lines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += std::to_string(i) + "行目 10:00～11:00 会議\r\n";
  return text;
}

class WarningDlgTest : public testing::Test {
 protected:
  std::unique_ptr<RecordingViewHost> host_ = std::make_unique<RecordingViewHost>(400, 300);
};

TEST_F(WarningDlgTest, OnlyTheBarsTheTextNeedsAreShown) {
  struct Case {
    const char* what;
    std::string text;
    bool vertical;
    bool horizontal;
  };
  const Case cases[] = {
      {"warning_short", "以下のｽｹｼﾞｭｰﾙと重なっています。", false, false},
      {"warning_long_line", std::string("重なり: ") + std::string(300, 'x'), false, true},
      {"warning_many_lines", Lines(25), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No count can be -1, so a case that never got to measure shows up in the failure message.
    Bars ink{-1, -1};
    // Set up before DoModal, which doesn't return until the step has closed the box. The pixels
    // are counted ahead of the click on OK, while the edit still exists.
    ModalScript script({[&] {
      HWND d = FindDialog("警告");
      ASSERT_NE(d, 0u);
      SnapshotWindow(d, c.what);
      ink = BarInk(::GetDlgItem(d, int(IDC_WARNING_TEXT)));
      ClickControl(d, IDOK);
    }});
    CWarningDlg dialog(c.text.c_str(), &host_->frame);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(script.Done());
    // Compared as booleans, so a missing bar and a needless one both fail.
    EXPECT_EQ(ink.vertical > 40, c.vertical) << ink.vertical;
    EXPECT_EQ(ink.horizontal > 40, c.horizontal) << ink.horizontal;
  }
}

TEST_F(WarningDlgTest, OkAcceptsWithTheTextUnchangedAndTheCloseBoxRefuses) {
  const std::string text = "以下のｽｹｼﾞｭｰﾙと重なっています。 10:00～11:00 会議";
  std::string shown;
  ModalScript accept({[&] {
    HWND d = FindDialog("警告");
    shown = ControlText(d, int(IDC_WARNING_TEXT));
    ClickControl(d, IDOK);
  }});
  CWarningDlg dialog(text.c_str(), &host_->frame);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(shown, text);
  // Read from the dialog object after its window has closed.
  EXPECT_EQ(std::string(dialog.Text()), text);

  // True takes the close box, false the Cancel button; both must end in IDCANCEL.
  for (bool closeBox : {true, false}) {
    ModalScript refuse({[&] {
      HWND d = FindDialog("警告");
      if (closeBox) CloseFromTitleBar(d);
      else ClickControl(d, IDCANCEL);
    }});
    CWarningDlg refused(text.c_str(), &host_->frame);
    EXPECT_EQ(refused.DoModal(), IDCANCEL) << closeBox;
    EXPECT_TRUE(refuse.Done());
  }
}

}  // namespace
