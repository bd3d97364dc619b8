/*
 * Builds small windows, dialogs and applications on the class library and checks which object
 * hears each message and how windows, objects and programs come to an end. The window classes
 * write what their handlers hear into members, and the tests compare that record with what they
 * sent. The dialog tests register one shared template under its number before they create a dialog
 * from it. The application tests put an application object on the stack and call AfxWinMain, which
 * finds that object and takes it through InitInstance, the message loop and ExitInstance.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

constexpr UINT WM_CUSTOM = WM_USER + 10;
constexpr int IDC_FIRST = 2001;
constexpr int IDC_SECOND = 2002;

class RecordingWnd : public CWnd {
 public:
  std::vector<std::string> seen;
  // The last call an object gets for its window. The test objects live on the stack, so this one
  // only records the call and deletes nothing.
  void PostNcDestroy() override { seen.push_back("PostNcDestroy"); }

 protected:
  // Returning 0 lets the creation go on; -1 would destroy the window and make CreateEx fail.
  int OnCreate(LPCREATESTRUCTA create) {
    seen.push_back(std::string("OnCreate ") + create->lpszName);
    return 0;
  }
  void OnSize(UINT, int cx, int cy) { seen.push_back("OnSize " + std::to_string(cx) + "x" + std::to_string(cy)); }
  void OnLButtonDown(UINT, CPoint p) { seen.push_back("OnLButtonDown " + std::to_string(p.x) + "," + std::to_string(p.y)); }
  LRESULT OnCustom(WPARAM w, LPARAM l) { return LRESULT(w) * 100 + l; }
  void OnFirst() { seen.push_back("OnFirst"); }
  // One handler serves ids 3000 to 3009, and the id passed in tells them apart.
  void OnRange(UINT id) { seen.push_back("OnRange " + std::to_string(id)); }
  void OnDestroy() { seen.push_back("OnDestroy"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_CUSTOM, OnCustom)
  ON_BN_CLICKED(IDC_FIRST, OnFirst)
  ON_COMMAND_RANGE(3000, 3009, OnRange)
END_MESSAGE_MAP()

class Derived : public RecordingWnd {
 protected:
  // This map holds just the second button. What it doesn't list goes on to the map of
  // RecordingWnd, named as its base, so the inherited handlers still work.
  void OnSecond() { seen.push_back("Derived::OnSecond"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Derived, RecordingWnd)
  ON_BN_CLICKED(IDC_SECOND, OnSecond)
END_MESSAGE_MAP()

const char* PlainClass() {
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "VrnAfxPlain";
    RegisterClassA(&wc);
    return "VrnAfxPlain";
  }();
  return name;
}

void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

TEST(CWnd, MessagesRouteThroughTheMapFromTheFirstMessageOn) {
  Derived wnd;
  // The object is tied to the window before its first message, so OnCreate and OnSize are already
  // recorded when CreateEx returns.
  ASSERT_TRUE(wnd.CreateEx(0, PlainClass(), "main", WS_POPUP | WS_VISIBLE, 0, 0, 120, 80, 0, 0));
  EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);
  ASSERT_GE(wnd.seen.size(), 2u);
  EXPECT_EQ(wnd.seen[0], "OnCreate main");
  EXPECT_EQ(wnd.seen[1], "OnSize 120x80");
  // OnCustom packs both arguments into its result: 3 * 100 + 4 = 304.
  EXPECT_EQ(wnd.SendMessage(WM_CUSTOM, 3, 4), 304);
  wnd.seen.clear();
  // A command carries the control id in the low word and the notification code in the high word;
  // the map entry must match both.
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FIRST, BN_CLICKED), 0);
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SECOND, BN_CLICKED), 0);  // the derived map
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(3004, 0), 0);
  wnd.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FIRST, EN_CHANGE), 0);  // another code: nobody
  EXPECT_EQ(wnd.seen, (std::vector<std::string>{"OnFirst", "Derived::OnSecond", "OnRange 3004"}));
  wnd.seen.clear();
  ClickWindow(wnd.m_hWnd, 7, 8);
  Pump();
  EXPECT_EQ(wnd.seen.front(), "OnLButtonDown 7,8");
  wnd.seen.clear();
  // Copied first, because destroying the window sets m_hWnd to 0 and the lookup below still needs
  // the old handle.
  HWND hwnd = wnd.m_hWnd;
  wnd.DestroyWindow();
  EXPECT_EQ(wnd.seen, (std::vector<std::string>{"OnDestroy", "PostNcDestroy"}));
  EXPECT_EQ(wnd.m_hWnd, 0u);
  EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST(CWnd, AnObjectOnAHostWindowLeavesTheHoldersMessagesAndLookupsAlone) {
  Derived holder;
  ASSERT_TRUE(holder.CreateEx(0, PlainClass(), "host", WS_POPUP, 0, 0, 120, 80, 0, 0));
  HWND host = holder.m_hWnd;
  {
    RecordingWnd guest;
    EXPECT_FALSE(guest.Attach(host));  // the holder has it
    // Unlike Attach, this works on a window that already has an object. It sets the guest's
    // m_hWnd, while lookups by handle go on finding the holder.
    ASSERT_TRUE(guest.AttachToHostWindow(host));
    EXPECT_FALSE(guest.AttachToHostWindow(host));  // already attached
    EXPECT_EQ(guest.m_hWnd, host);
    EXPECT_EQ(CWnd::FromHandlePermanent(host), &holder);
    // What the window is sent still reaches its holder; the guest hears it when it is handed on.
    holder.seen.clear();
    ::SendMessageA(host, WM_SIZE, 0, MAKELPARAM(30, 40));
    EXPECT_EQ(holder.seen, (std::vector<std::string>{"OnSize 30x40"}));
    EXPECT_TRUE(guest.seen.empty());
    // Calling WindowProc directly is how the holder hands a message on. The guest's own map
    // answers it: 2 * 100 + 5 = 205.
    EXPECT_EQ(guest.WindowProc(WM_CUSTOM, 2, 5), 205);
  }
  // The guest's end did not take the window from its holder.
  EXPECT_TRUE(IsWindow(host));
  EXPECT_EQ(CWnd::FromHandlePermanent(host), &holder);
  RecordingWnd unattached;
  EXPECT_FALSE(unattached.AttachToHostWindow(0));
  holder.DestroyWindow();
}

TEST(CWnd, SubclassDlgItemTakesOverAControlAndPassesTheRestOn) {
  HWND parent = CreateWindowExA(0, PlainClass(), "", WS_POPUP, 0, 0, 200, 100, 0, 0, 0, nullptr);
  HWND button = CreateWindowExA(0, "Button", "OK", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent,
                                HMENU(IDC_FIRST), 0, nullptr);
  CWnd parentObject;
  parentObject.Attach(parent);
  RecordingWnd control;
  // Finds the child by its id in the parent, puts the object's procedure in front of the button's
  // and keeps the old one for messages the map doesn't take.
  ASSERT_TRUE(control.SubclassDlgItem(IDC_FIRST, &parentObject));
  EXPECT_EQ(CWnd::FromHandle(button), &control);
  control.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(3, 4));
  EXPECT_EQ(control.seen.back(), "OnLButtonDown 3,4");
  // What the map does not handle reaches the button's own procedure.
  control.SendMessage(BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(control.SendMessage(BM_GETCHECK), LRESULT(BST_CHECKED));
  CString text;
  control.GetWindowText(text);
  EXPECT_EQ(text, "OK");
  // Puts the button's own procedure back and returns the handle. The window lives on without a
  // permanent object.
  EXPECT_EQ(control.UnsubclassWindow(), button);
  EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);
  // With no permanent object left, FromHandle makes a temporary one. It belongs to the library and
  // is gone after DeleteTempMap, so the pointer must not be kept.
  CWnd* temporary = CWnd::FromHandle(button);
  EXPECT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->m_hWnd, button);
  // Lets go of the handle first, so that the object no longer holds a window which is then
  // destroyed through the plain API.
  parentObject.Detach();
  ::DestroyWindow(parent);
  CWnd::DeleteTempMap();
}

constexpr int IDD_AFX = 300;
constexpr int IDC_NAME = 301;
// Registered by address, so it has to stay alive as long as dialogs are made from it; at namespace
// scope it does.
const DialogTemplate kAfxDialog{
    WS_POPUP | WS_CAPTION, 0, 0, 160, 60, "確認",
    {
        {IDC_NAME, "Edit", "", WS_BORDER | WS_TABSTOP, 5, 5, 100, 12},
        {IDOK, "Button", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 40, 50, 14},
        {IDCANCEL, "Button", "キャンセル", WS_TABSTOP, 60, 40, 50, 14},
    },
};

class NameDialog : public CDialog {
 public:
  NameDialog() : CDialog(IDD_AFX) {}
  CString name;
  bool sawEscapeFirst = false;
  int keysSeen = 0;

  BOOL OnInitDialog() override {
    SetDlgItemText(IDC_NAME, "初期値");
    // Posted and not sent, so it waits until the modal loop is running. OnCustom then presses
    // Enter as a user would, with the dialog ready.
    PostMessage(WM_CUSTOM);
    // TRUE leaves the focus to the dialog, which gives it to the first tab stop, the edit field.
    return TRUE;
  }
  void OnOK() override {
    // The text is read before the base call, which ends the dialog; after DoModal the window is
    // gone and only this copy is left.
    GetDlgItemText(IDC_NAME, name);
    CDialog::OnOK();
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    // Counts and passes on. The base call must still see the key, since turning Enter into the
    // default button happens there.
    if (msg->message == WM_KEYDOWN) ++keysSeen;
    return CDialog::PreTranslateMessage(msg);
  }

 protected:
  LRESULT OnCustom(WPARAM, LPARAM) {
    // Enter in the edit field presses the default button, IDOK, which leads to OnOK.
    PressKey(::GetFocus(), VK_RETURN, "\r");
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NameDialog, CDialog)
  ON_MESSAGE(WM_CUSTOM, OnCustom)
END_MESSAGE_MAP()

TEST(CDialog, DoModalRunsOnInitDialogAndEnterCallsOnOk) {
  RegisterDialogTemplate(MAKEINTRESOURCEA(IDD_AFX), &kAfxDialog);
  NameDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.name, "初期値");
  EXPECT_GE(dialog.keysSeen, 1);  // the modal loop offered the key to PreTranslateMessage
  EXPECT_EQ(dialog.m_hWnd, 0u);
}

// A modeless dialog that goes away from its own command handler and deletes itself.
class SelfDeletingDialog : public CDialog {
 public:
  explicit SelfDeletingDialog(bool* deleted) : CDialog(IDD_AFX), deleted_(deleted) {}
  // A modeless dialog isn't ended by EndDialog, so the base OnOK is left out and the window is
  // destroyed directly.
  void OnOK() override { DestroyWindow(); }
  void PostNcDestroy() override {
    *deleted_ = true;
    // Safe to do only here, after the window's last message. Nothing may touch a member
    // afterwards, which is why the flag, a variable of the test, is set first.
    delete this;
  }

 private:
  bool* deleted_;
};

TEST(CDialog, AModelessDialogMayDestroyAndDeleteItselfInsideItsHandler) {
  RegisterDialogTemplate(MAKEINTRESOURCEA(IDD_AFX), &kAfxDialog);
  bool deleted = false;
  auto* dialog = new SelfDeletingDialog(&deleted);
  ASSERT_TRUE(dialog->Create(IDD_AFX));
  // The handle is copied because the dialog object no longer exists once the command has been
  // handled.
  HWND window = dialog->m_hWnd;
  // The sanitizer sees any use of the object after the handler deleted it.
  ::SendMessageA(window, WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(::IsWindow(window));
}

class QuitApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    // The quit message is already waiting when the loop starts, so Run ends at once. The base
    // ExitInstance returns the 3 given here, and 3 + 10 makes the 13 the test expects.
    PostQuitMessage(3);
    return TRUE;
  }
  int ExitInstance() override { return CWinApp::ExitInstance() + 10; }
};

TEST(CWinApp, RunEndsOnQuitWithExitInstancesResult) {
  // Constructing the object is what makes it the current application, so AfxWinMain needs no
  // argument to find it.
  QuitApp app;
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_EQ(AfxWinMain(), 13);
}

}  // namespace

namespace {

class ClosingApp : public CWinApp {
 public:
  bool closed = false;
  BOOL InitInstance() override {
    // On the heap, since the frame deletes itself when its window is destroyed.
    auto* frame = new CFrameWnd;
    if (!frame->Create(nullptr, "主画面")) return FALSE;
    // Marks the frame as the main window; its closing is what ends the message loop.
    m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    // Posted, so the close is handled by the running loop and not inside InitInstance, before the
    // loop has started.
    frame->PostMessage(WM_CLOSE);  // as the user closing it
    return TRUE;
  }
};

TEST(CFrameWnd, ClosingTheMainFrameEndsTheProgramsLoop) {
  ClosingApp app;
  EXPECT_EQ(AfxWinMain(), 0);
  EXPECT_EQ(app.m_pMainWnd, nullptr);  // the frame deleted itself
}

}  // namespace

namespace {

class ColouredHost : public CWnd {
 public:
  // A member, because the control paints with the brush after the handler has returned.
  CBrush yellow{RGB(255, 255, 0)};
  // Starts at 99, which is neither the control kind nor the scroll code tested, so a handler that
  // never ran is noticed.
  UINT kindSeen = 99;
  std::string copied;
  UINT scrolled = 99;

 protected:
  HBRUSH OnCtlColor(CDC* dc, CWnd*, UINT kind) {
    kindSeen = kind;
    // Keeps the text from painting its own background over the brush.
    dc->SetBkMode(TRANSPARENT);
    return yellow;
  }
  BOOL OnCopyData(CWnd*, COPYDATASTRUCT* data) {
    // The sender's block is only valid during the call, so it is copied. The length comes from
    // cbData: 5 bytes for "block", without its closing zero.
    copied.assign(static_cast<const char*>(data->lpData), data->cbData);
    return TRUE;
  }
  void OnVScroll(UINT code, UINT, CWnd*) { scrolled = code; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColouredHost, CWnd)
  ON_WM_CTLCOLOR()
  ON_WM_COPYDATA()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

TEST(CWnd, CtlColorCopyDataAndScrollHandlers) {
  ColouredHost host;
  ASSERT_TRUE(host.CreateEx(0, PlainClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, 0, 0));
  HWND label = CreateWindowExA(0, "Static", "色", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, host.m_hWnd, HMENU(5), 0, nullptr);
  // Painting the window makes the static control ask its parent for a brush, which is how
  // OnCtlColor comes to be called.
  WindowImage image = RenderWindow(host.m_hWnd);
  EXPECT_EQ(host.kindSeen, CTLCOLOR_STATIC);
  // The point lies near the corner of the 50 x 20 label, clear of its text, so it shows the
  // background.
  EXPECT_EQ(image.At(45, 15), RGB(255, 255, 0));  // the static's background is the parent's brush
  const char text[] = "block";
  COPYDATASTRUCT data{1, 5, const_cast<char*>(text)};
  EXPECT_EQ(host.SendMessage(WM_COPYDATA, 0, LPARAM(&data)), TRUE);
  EXPECT_EQ(host.copied, "block");
  host.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  EXPECT_EQ(host.scrolled, SB_PAGEDOWN);
  ::DestroyWindow(label);
  host.DestroyWindow();
}

}  // namespace
