// Which windows the program's message loop offers a queued key to before it is dispatched:
// only the windows of the program's own module. A library's panel inside the program's frame,
// and a library's modeless window, are offered it by the library when the frame asks, after
// the frame's shortcuts: a panel's dialog keys (IsDialogMessage) never swallow Ctrl+S.
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/afx.h"
#include "testsupport/qt_input.h"

namespace {

constexpr UINT kSaveCommand = 40001;
constexpr int kFirstButton = 101;
constexpr int kSecondButton = 102;

// The module state of a library loaded into the program.
AFX_MODULE_STATE* LibraryState() {
  static AFX_MODULE_STATE state(&state);
  return &state;
}

// A panel or a modeless window with two buttons to move between with Tab.
DialogTemplate TwoButtons(DWORD style) {
  return DialogTemplate{style,
                        0,
                        0,
                        120,
                        40,
                        "",
                        {{kFirstButton, "Button", "一", BS_PUSHBUTTON | WS_TABSTOP, 4, 4, 40, 14},
                         {kSecondButton, "Button", "二", BS_PUSHBUTTON | WS_TABSTOP, 50, 4, 40, 14}}};
}
const DialogTemplate kPanel = TwoButtons(WS_CHILD | WS_VISIBLE | DS_CONTROL);
const DialogTemplate kModeless = TwoButtons(WS_POPUP | WS_CAPTION | WS_VISIBLE);

// A modeless dialog that counts the keys it was offered (Ctrl's own press aside).
class CountingDialog : public CDialog {
 public:
  CountingDialog() : CDialog(UINT(0)) {}
  BOOL Make(const DialogTemplate& dialog, CWnd* parent) {
    m_pParentWnd = parent;
    return CreateDialogIndirectParamA(0, &dialog, parent->m_hWnd, AfxDialogProc, LPARAM(this)) != 0;
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN && msg->wParam != VK_CONTROL) ++offered;
    return CDialog::PreTranslateMessage(msg);
  }
  int offered = 0;
};

// The program's frame: Ctrl+S is its shortcut, and like a host it asks the library to
// pre-translate what it leaves.
class HostFrame : public CFrameWnd {
 public:
  HostFrame() {
    const ACCEL save{FVIRTKEY | FCONTROL, 'S', WORD(kSaveCommand)};
    m_hAccelTable = CreateAcceleratorTableA(&save, 1);
  }
  ~HostFrame() override { DestroyAcceleratorTable(m_hAccelTable); }
  void PostNcDestroy() override {}  // a member of the test, not made with new
  BOOL PreTranslateMessage(MSG* msg) override {
    if (CFrameWnd::PreTranslateMessage(msg)) return TRUE;
    // Were the frame offered the message again from inside, the library's walk would have
    // taken in a window that is not the library's.
    if (asking_) return FALSE;
    asking_ = true;
    AFX_MANAGE_STATE(LibraryState());
    BOOL handled = AfxPreTranslateWindows(msg->hwnd, 0, msg);
    asking_ = false;
    return handled;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kSaveCommand) {
      ++saves;
      return TRUE;
    }
    return CFrameWnd::OnCommand(wParam, lParam);
  }
  int saves = 0;

 private:
  bool asking_ = false;
};

class ModulePreTranslationTest : public testing::Test {
 protected:
  void SetUp() override {
    thread_.m_pMainWnd = &frame_;
    ASSERT_TRUE(frame_.Create(nullptr, "ホスト", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 400, 300}));
    ASSERT_TRUE(programPanel_.Make(kPanel, &frame_));
    {
      AFX_MANAGE_STATE(LibraryState());
      ASSERT_TRUE(libraryPanel_.Make(kPanel, &frame_));
      ASSERT_TRUE(libraryWindow_.Make(kModeless, &frame_));
    }
    ::SetWindowPos(libraryPanel_.m_hWnd, 0, 0, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  void TearDown() override {
    thread_.m_pMainWnd = nullptr;
    libraryWindow_.DestroyWindow();
    frame_.DestroyWindow();
  }

  // The program's loop over what is queued.
  void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
      if (thread_.PreTranslateMessage(&msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  // Activates the window of the button, gives the button the focus and presses a key there.
  void PressOn(CDialog& dialog, UINT key, bool control) {
    ClickAsUser(GetAncestor(dialog.m_hWnd, GA_ROOT), 1, 1);
    Pump();
    ::SetFocus(::GetDlgItem(dialog.m_hWnd, kFirstButton));
    PressKeyAsUser(key, key == VK_TAB ? "\t" : "", false, control);
    Pump();
  }

  CWinThread thread_;
  HostFrame frame_;
  CountingDialog programPanel_, libraryPanel_, libraryWindow_;
};

TEST_F(ModulePreTranslationTest, TheFramesShortcutsComeFirstAndEachModuleOffersItsOwnWindows) {
  struct Case {
    const char* where;
    CountingDialog* dialog;
    UINT key;
    bool control;
    int saves;     // the frame's shortcut ran
    int focus;     // the button with the focus afterwards: Tab moved it within the dialog
    int offered;   // how often the dialog was offered the key
  };
  const Case cases[] = {
      {"library panel", &libraryPanel_, 'S', true, 1, kFirstButton, 0},
      {"library panel", &libraryPanel_, VK_TAB, false, 0, kSecondButton, 1},
      {"library window", &libraryWindow_, 'S', true, 1, kFirstButton, 0},
      {"library window", &libraryWindow_, VK_TAB, false, 0, kSecondButton, 1},
      {"program panel", &programPanel_, VK_TAB, false, 0, kSecondButton, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.where) + (c.control ? " Ctrl+S" : " Tab"));
    frame_.saves = 0;
    for (CountingDialog* d : {&programPanel_, &libraryPanel_, &libraryWindow_}) d->offered = 0;
    PressOn(*c.dialog, c.key, c.control);
    EXPECT_EQ(frame_.saves, c.saves);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), c.focus);
    EXPECT_EQ(c.dialog->offered, c.offered);
    EXPECT_EQ(programPanel_.offered + libraryPanel_.offered + libraryWindow_.offered, c.offered) << "no other dialog";
  }
}

}  // namespace
