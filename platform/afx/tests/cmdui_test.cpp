/*
 * Checks that command-update handlers decide how menu items look and whether keyboard shortcuts
 * may run. Open arms a pick, tracks the popup on the frame and drains the queue, so the handlers
 * run as the popup opens and a delivered command lands in the frame's list. The tests flip the
 * frame's flags between openings and compare the captured items with what the handlers set. The
 * shortcut test runs its own message loop, where AfxPreTranslateWindows sees each message before
 * it is dispatched.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "platform/afx/afx.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_menu_input.h"

namespace {

constexpr UINT ID_SHOW_MAP = 33024;
constexpr UINT ID_SOURCE_LOCAL = 33028;
constexpr UINT ID_SOURCE_WEB = 33029;
constexpr UINT ID_CLOCK = 32784;
constexpr UINT ID_PLAIN = 32790;

class UpdatingFrame : public CFrameWnd {
 public:
  bool mapAvailable = false;
  bool webSource = true;
  bool clockHidden = true;
  std::vector<UINT> commands;

 protected:
  void OnUpdateShowMap(CCmdUI* ui) { ui->Enable(mapAvailable); }
  // Serves both ids of the range. With webSource true, the local id gives false == true and is
  // unmarked, while the web id gives true == true and is marked; with webSource false the two
  // swap.
  void OnUpdateSource(CCmdUI* ui) { ui->SetRadio((ui->m_nID == ID_SOURCE_WEB) == webSource); }
  void OnUpdateClock(CCmdUI* ui) { ui->SetText(clockHidden ? "時計の表示(&H)" : "時計の消去(&H)"); }
  void OnShowMap() { commands.push_back(ID_SHOW_MAP); }
  void OnClock() { commands.push_back(ID_CLOCK); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(UpdatingFrame, CFrameWnd)
  ON_UPDATE_COMMAND_UI(ID_SHOW_MAP, OnUpdateShowMap)
  ON_UPDATE_COMMAND_UI_RANGE(ID_SOURCE_LOCAL, ID_SOURCE_WEB, OnUpdateSource)
  ON_UPDATE_COMMAND_UI(ID_CLOCK, OnUpdateClock)
  ON_COMMAND(ID_SHOW_MAP, OnShowMap)
  ON_COMMAND(ID_CLOCK, OnClock)
END_MESSAGE_MAP()

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

class CmdUiTest : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = new UpdatingFrame;
    ASSERT_TRUE(frame_->Create(nullptr, "主画面"));
    ASSERT_TRUE(menu_.CreatePopupMenu());
    menu_.AppendMenu(MF_STRING, ID_SHOW_MAP, "地図の表示(&M)");
    menu_.AppendMenu(MF_SEPARATOR);
    menu_.AppendMenu(MF_STRING, ID_SOURCE_LOCAL, "ローカル(&L)");
    menu_.AppendMenu(MF_STRING, ID_SOURCE_WEB, "ウェブ(&W)");
    // This entry and the next start greyed: one has a handler that sets only its text, the other
    // has no handler, and neither may come out enabled.
    menu_.AppendMenu(MF_STRING | MF_GRAYED, ID_CLOCK, "時計");
    menu_.AppendMenu(MF_STRING | MF_GRAYED, ID_PLAIN, "その他");
  }
  void TearDown() override { frame_->DestroyWindow(); }

  // Opens the menu on the frame and picks the item at `position`.
  std::vector<ShownMenuItem> Open(int position) {
    std::vector<ShownMenuItem> shown;
    // Armed beforehand, because TrackPopupMenu does not return until the menu has closed.
    PickInNextPopupMenu(position, MenuPick::Enter, &shown);
    menu_.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, frame_);
    // Without TPM_RETURNCMD the choice arrives as a posted WM_COMMAND, so it reaches the frame's
    // handler only once the queue is drained.
    Pump();
    return shown;
  }

  UpdatingFrame* frame_ = nullptr;
  CMenu menu_;
};

TEST_F(CmdUiTest, UpdateHandlersSetTheItemsAsThePopupOpens) {
  std::vector<ShownMenuItem> shown = Open(0);
  // The separator counts too: position 0 is the map, 1 the separator, 2 and 3 the sources, 4 the
  // clock and 5 the entry without a handler.
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_FALSE(shown[0].enabled);
  EXPECT_FALSE(shown[2].checked);
  EXPECT_TRUE(shown[3].checked);
  EXPECT_EQ(shown[4].text, "時計の表示(&H)");
  EXPECT_FALSE(shown[4].enabled);  // SetText keeps the state
  EXPECT_FALSE(shown[5].enabled);  // no handler: left as it was
  EXPECT_TRUE(frame_->commands.empty());  // the greyed item delivered nothing

  frame_->mapAvailable = true;
  frame_->webSource = false;
  frame_->clockHidden = false;
  shown = Open(0);
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_TRUE(shown[0].enabled);
  EXPECT_TRUE(shown[2].checked);
  EXPECT_FALSE(shown[3].checked);
  EXPECT_EQ(shown[4].text, "時計の消去(&H)");
  EXPECT_EQ(frame_->commands, (std::vector<UINT>{ID_SHOW_MAP}));
  EXPECT_EQ(menu_.GetMenuItemID(4), ID_CLOCK);
}

TEST_F(CmdUiTest, TheFramesShortcutsActForTheWindowsInIt) {
  const ACCEL keys[] = {{FVIRTKEY | FCONTROL, WORD('M'), WORD(ID_SHOW_MAP)}, {FVIRTKEY, WORD(VK_F1 + 4), WORD(ID_CLOCK)}};
  frame_->m_hAccelTable = CreateAcceleratorTableA(keys, 2);
  frame_->mapAvailable = true;
  HWND child = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, frame_->m_hWnd, 0, 0, nullptr);
  std::vector<UINT> keysSeen;
  // Ctrl+M in the frame and F5 (VK_F1 + 4) in its child match the table and are consumed. M
  // without Ctrl matches nothing, so it alone reaches keysSeen.
  for (auto [window, key, control] : {std::tuple{frame_->m_hWnd, UINT('M'), true}, std::tuple{child, UINT(VK_F1 + 4), false},
                                      std::tuple{child, UINT('M'), false}}) {
    PressKey(window, key, {}, false, control);
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (AfxPreTranslateWindows(msg.hwnd, 0, &msg)) continue;
      if (msg.message == WM_KEYDOWN) keysSeen.push_back(UINT(msg.wParam));
      DispatchMessageA(&msg);
    }
  }
  EXPECT_EQ(frame_->commands, (std::vector<UINT>{ID_SHOW_MAP, ID_CLOCK}));
  EXPECT_EQ(keysSeen, (std::vector<UINT>{UINT('M')}));
  // A command its update handler disables does not run from its shortcut either.
  frame_->mapAvailable = false;
  frame_->commands.clear();
  PressKey(frame_->m_hWnd, 'M', {}, false, true);
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    if (!AfxPreTranslateWindows(msg.hwnd, 0, &msg)) DispatchMessageA(&msg);
  }
  EXPECT_TRUE(frame_->commands.empty());
  DestroyAcceleratorTable(frame_->m_hAccelTable);
}

}  // namespace
