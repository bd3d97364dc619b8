// The panel base: a press and release inside the title rectangle sends the jump command to the
// panel's parent, any other press and release nothing; a right click opens the background menu
// of the panel's kind.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/dialog.h"
#include "platform/ui/window_snapshot.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/panel_dialog.h"
#include "schedule/view/view_messages.h"
#include "testsupport/new_data_file.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_menu_input.h"

namespace {

constexpr UINT kPanelTemplate = 9101;

// A panel that paints its title where its caption rectangle lies, as the screens' panels do.
class TitledPanel : public CPanelDialog {
 protected:
  void OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(236, 233, 216));
    RECT title{10, 8, 220, 32};
    dc.FillSolidRect(&title, RGB(40, 70, 140));
    dc.SetTextColor(RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText("2024年3月5日(火)", -1, &title, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    SetCaptionRect(title);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TitledPanel, CPanelDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

class PanelDialogTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    static const DialogTemplate panel{WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, "", {}};
    RegisterDialogTemplate(MAKEINTRESOURCEA(int(kPanelTemplate)), &panel);
    host_ = std::make_unique<RecordingViewHost>(400, 240);
    ASSERT_TRUE(panel_.Create(kPanelTemplate, &host_->frame));
    panel_.MoveWindow(0, 0, 400, 240);
    panel_.UpdateWindow();
  }
  void TearDown() override {
    panel_.DestroyWindow();
    host_.reset();
    NewDataFileTest::TearDown();
  }
  std::unique_ptr<RecordingViewHost> host_;
  TitledPanel panel_;
};

TEST_F(PanelDialogTest, AClickOnTheTitleJumps) {
  SnapshotWindow(host_->frame.m_hWnd, "schedule_panel");
  EXPECT_EQ(panel_.GetCaptionRect().right, 220);
  ClickAsUser(panel_.m_hWnd, 100, 20);
  ProcessQtEvents();
  ASSERT_EQ(host_->frame.Commands(), std::vector<UINT>{ID_VIEW_JUMP});
  EXPECT_EQ(host_->frame.LastCommandSource(), 0);
  EXPECT_EQ(::GetCapture(), HWND(0));
  // Leaving the title before the release, or coming into it, is no click on it.
  DragAsUser(panel_.m_hWnd, {100, 20}, {100, 120});
  DragAsUser(panel_.m_hWnd, {100, 120}, {100, 20});
  ClickAsUser(panel_.m_hWnd, 300, 120);
  ProcessQtEvents();
  EXPECT_EQ(host_->frame.Commands(), std::vector<UINT>{ID_VIEW_JUMP});
  EXPECT_EQ(::GetCapture(), HWND(0));
  // The handlers answer whether they took the message.
  EXPECT_EQ(panel_.OnLButtonUp(0, CPoint(100, 20)), 0);  // no press before it
  EXPECT_EQ(panel_.OnLButtonDown(0, CPoint(300, 120)), 0);
}

TEST_F(PanelDialogTest, ARightClickOpensTheBackgroundMenuOfThePanelsKind) {
  for (int kind : {1, 3}) {
    panel_.SetMenuKind(kind);
    std::vector<ShownMenuItem> shown;
    PickInNextPopupMenu(4, MenuPick::Click, &shown);
    ClickAsUser(panel_.m_hWnd, 300, 150, MouseButton::Right);
    ProcessQtEvents();
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown[4].text, "新規入力...");
  }
  EXPECT_EQ(host_->frame.Commands(), (std::vector<UINT>{ID_ENTRY_NEW, ID_TODO_NEW}));
  EXPECT_EQ(host_->frame.LastCommandSource(), 0);
}

}  // namespace
