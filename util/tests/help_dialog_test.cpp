// The dialog bases with help: the Help button, the help command, F1 and the right click open the
// dialog's own help from its module's source, and the modal run of CBaseDialog gives the focus
// back to where it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "platform/ui/dialog.h"
#include "platform/ui/html_help.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "util/dialogs/base_dialog.h"
#include "util/dialogs/help_dialog.h"
#include "util/tests/help_file_app.h"
#include "util/tests/recording_help_viewer.h"
#include "util/tests/test_windows.h"
#include "util/win_help_commands.h"

namespace {

constexpr UINT IDD_HELPED = 9001;
constexpr UINT IDD_PLAIN = 9002;
constexpr UINT IDD_PAGE = 9003;
constexpr int IDC_NAME = 1000;
constexpr int IDC_PAGE_FIELD = 1001;
constexpr DWORD kContext = 5020;
// The help request of a menu item (the layer sends only HELPINFO_WINDOW).
constexpr int kMenuItemHelp = 2;
const DWORD kPairs[] = {IDC_NAME, 220, IDOK, 221, IDC_PAGE_FIELD, 222, 0, 0};

const DialogTemplate kHelped = {DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 160, 60, "ﾍﾙﾌﾟ付き",
                                {{IDC_NAME, "Edit", "", WS_BORDER | WS_TABSTOP, 7, 7, 90, 12},
                                 {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 103, 7, 50, 14},
                                 {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 103, 24, 50, 14}}};
const DialogTemplate kPlain = {DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 120, 40, "ﾍﾙﾌﾟなし",
                               {{IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 7, 50, 14}}};
// A page placed inside a dialog, with no help table of its own.
const DialogTemplate kPage = {WS_CHILD | WS_VISIBLE, 7, 30, 90, 20, "",
                              {{IDC_PAGE_FIELD, "Edit", "", WS_BORDER | WS_TABSTOP, 0, 0, 90, 12}}};

// What a module's help source was asked, in order.
struct ShownHelp {
  HWND window;
  UINT command;
  ULONG_PTR data;
  bool operator==(const ShownHelp&) const = default;
};
std::vector<ShownHelp> g_shown;

BOOL RecordHelp(HWND window, UINT command, ULONG_PTR data) {
  g_shown.push_back({window, command, data});
  return TRUE;
}

class HelpedDialog : public CBaseDialog {
 public:
  explicit HelpedDialog(CWnd* parent) : CBaseDialog(IDD_HELPED, parent) {}

 protected:
  DWORD HelpContext() const override { return kContext; }
  const DWORD* HelpPairs() const override { return kPairs; }
};

class PlainDialog : public CBaseDialog {
 public:
  explicit PlainDialog(CWnd* parent) : CBaseDialog(IDD_PLAIN, parent) {}
};

// A dialog of a module with a help source of its own, made modeless.
class SourcedDialog : public CHelpDialog {
 public:
  SourcedDialog(DWORD context, const DWORD* pairs) : CHelpDialog(RecordHelp), context_(context), pairs_(pairs) {}

 protected:
  DWORD HelpContext() const override { return context_; }
  const DWORD* HelpPairs() const override { return pairs_; }

 private:
  DWORD context_;
  const DWORD* pairs_;
};

class HelpDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(MAKEINTRESOURCEA(int(IDD_HELPED)), &kHelped);
    RegisterDialogTemplate(MAKEINTRESOURCEA(int(IDD_PLAIN)), &kPlain);
    RegisterDialogTemplate(MAKEINTRESOURCEA(int(IDD_PAGE)), &kPage);
    frame_.Attach(windows_.TopLevel());
    field_ = windows_.Child(frame_.m_hWnd, 1);
    g_shown.clear();
  }
  void TearDown() override { frame_.Detach(); }

  ScratchFolder scratch_;
  HelpFileApp help_{scratch_.path()};
  TestWindows windows_;
  CWnd frame_;
  HWND field_ = 0;
  RecordingHelpViewer viewer_;
  ScriptedResponder boxes_;
};

TEST_F(HelpDialogTest, TheFocusGoesBackToWhereItWas) {
  ::SetFocus(field_);
  ASSERT_EQ(::GetFocus(), field_);
  HWND focusInside = 0;
  ModalScript script({[&] {
    focusInside = ::GetFocus();
    ClickControl(FindDialog("ﾍﾙﾌﾟなし"), IDOK);
  }});
  PlainDialog dialog(&frame_);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(script.Done());
  EXPECT_NE(focusInside, field_);  // the dialog had it meanwhile
  EXPECT_EQ(::GetFocus(), field_);

  // Opened with no focus anywhere, it gives none back: not the field's of the run before.
  ::SetFocus(0);
  ModalScript again({[&] { ClickControl(FindDialog("ﾍﾙﾌﾟなし"), IDOK); }});
  PlainDialog second(&frame_);
  EXPECT_EQ(second.DoModal(), IDOK);
  EXPECT_NE(::GetFocus(), field_);
}

TEST_F(HelpDialogTest, HelpButtonCommandF1AndRightClickOpenTheApplicationsHelp) {
  viewer_.Answer({frame_.m_hWnd, frame_.m_hWnd, frame_.m_hWnd, frame_.m_hWnd, frame_.m_hWnd, frame_.m_hWnd});
  HWND name = 0;
  HWND dialogWindow = 0;
  ModalScript script({[&] {
    dialogWindow = FindDialog("ﾍﾙﾌﾟ付き");
    SnapshotWindow(dialogWindow, "help_dialog");
    name = ::GetDlgItem(dialogWindow, IDC_NAME);
    ClickControl(dialogWindow, int(IDC_HELP_BUTTON));
    ::SendMessageA(dialogWindow, WM_COMMAND, ID_HELP_COMMAND, 0);
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, IDC_NAME, HANDLE(name), 0, {0, 0}};
    ::SendMessageA(dialogWindow, WM_HELP, 0, LPARAM(&info));
    ::SendMessageA(dialogWindow, WM_CONTEXTMENU, WPARAM(name), MAKELPARAM(20, 20));
    ClickControl(dialogWindow, IDOK);
  }});
  HelpedDialog dialog(&frame_);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_TRUE(script.Done());
  EXPECT_TRUE(boxes_.asked().empty());
  // A context opens its topic and then the contents beside it: two viewer calls each.
  ASSERT_EQ(viewer_.calls().size(), 6u);
  for (int i : {0, 2}) {
    EXPECT_EQ(viewer_.calls()[i].caller, dialogWindow);
    EXPECT_EQ(viewer_.calls()[i].command, HH_HELP_CONTEXT);
    EXPECT_EQ(viewer_.calls()[i].data, kContext);
    EXPECT_EQ(viewer_.calls()[i].file, scratch_.path() + "/Vornap.chm");
  }
  for (int i : {4, 5}) {
    EXPECT_EQ(viewer_.calls()[i].caller, name);
    EXPECT_EQ(viewer_.calls()[i].command, HH_TP_HELP_CONTEXTMENU);
    EXPECT_EQ(viewer_.calls()[i].data, DWORD_PTR(kPairs));
  }
}

TEST_F(HelpDialogTest, ADialogWithoutHelpOpensNone) {
  ModalScript script({[&] {
    HWND d = FindDialog("ﾍﾙﾌﾟなし");
    ::SendMessageA(d, WM_COMMAND, ID_HELP_COMMAND, 0);
    HWND ok = ::GetDlgItem(d, IDOK);
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, IDOK, HANDLE(ok), 0, {0, 0}};
    ::SendMessageA(d, WM_HELP, 0, LPARAM(&info));
    ::SendMessageA(d, WM_CONTEXTMENU, WPARAM(ok), MAKELPARAM(20, 20));
    ClickControl(d, IDOK);
  }});
  PlainDialog dialog(&frame_);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(viewer_.calls().empty());
  EXPECT_TRUE(boxes_.asked().empty());
}

TEST_F(HelpDialogTest, AMissingHelpFileIsReportedWithItsName) {
  help_.app.m_pszHelpFilePath = "/nowhere/vornap.chm";
  ModalScript script({[&] {
    HWND d = FindDialog("ﾍﾙﾌﾟ付き");
    ClickControl(d, int(IDC_HELP_BUTTON));
    ClickControl(d, IDOK);
  }});
  HelpedDialog dialog(&frame_);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(viewer_.calls().empty());
  ASSERT_EQ(boxes_.asked().size(), 1u);
  EXPECT_EQ(boxes_.asked()[0].text, "ﾌｧｲﾙ[/nowhere/vornap.chm]が見つかりません。");
}

// The modules' dialogs had five bases of their own that differed in the cases below; each case
// gives the one behaviour all of them now share. The modules keep their own help files, and the
// main program its help entry, through the help source a dialog is made with.
TEST_F(HelpDialogTest, WhereTheModulesBasesDifferedTheyNowAnswerAlike) {
  struct Case {
    const char* what;
    DWORD context;
    const DWORD* pairs;
    // Sends the request to the dialog (or its control); the answer of WM_HELP goes to `answer`.
    std::function<LRESULT(HWND dialog, HWND name)> ask;
    // The calls the help source gets, from the dialog and its control.
    std::function<std::vector<ShownHelp>(HWND dialog, HWND name)> shown;
    LRESULT answer;
  };
  auto help = [](HWND about, int type) {
    return [about, type](HWND dialog, HWND name) {
      HWND item = about != 0 ? about : name;
      HELPINFO info{sizeof(HELPINFO), type, GetDlgCtrlID(item), HANDLE(item), 0, {0, 0}};
      return ::SendMessageA(dialog, WM_HELP, 0, LPARAM(&info));
    };
  };
  auto none = [](HWND, HWND) { return std::vector<ShownHelp>{}; };
  const Case cases[] = {
      // The Help button with a context opens it for the dialog.
      {"help button", kContext, kPairs,
       [](HWND dialog, HWND) {
         ClickControl(dialog, int(IDC_HELP_BUTTON));
         return LRESULT(0);
       },
       [](HWND dialog, HWND) { return std::vector<ShownHelp>{{dialog, HELP_CONTEXT, kContext}}; }, 0},
      // The class library's help command as the button: only the schedule's base took it.
      {"help command", kContext, kPairs,
       [](HWND dialog, HWND) { return ::SendMessageA(dialog, WM_COMMAND, ID_HELP_COMMAND, 0); },
       [](HWND dialog, HWND) { return std::vector<ShownHelp>{{dialog, HELP_CONTEXT, kContext}}; }, 0},
      // Context 0 opens nothing: the address book's and the form editors' bases asked for topic 0.
      {"help button without a context", 0, kPairs,
       [](HWND dialog, HWND) {
         ClickControl(dialog, int(IDC_HELP_BUTTON));
         return LRESULT(0);
       },
       none, 0},
      // F1 on a control shows its topic and ends there: the group dialogs' and the form
      // editors' bases went on to the default handling, which does nothing more for a dialog
      // that is no child window.
      {"F1 on a control", kContext, kPairs, help(0, HELPINFO_WINDOW),
       [](HWND, HWND name) { return std::vector<ShownHelp>{{name, HELP_WM_HELP, ULONG_PTR(kPairs)}}; }, TRUE},
      // F1 in a menu names no control: the schedule's, the main program's and the group
      // dialogs' bases passed the menu's handle on as a window.
      {"F1 in a menu", kContext, kPairs, help(HWND(0x1234), kMenuItemHelp), none, TRUE},
      // Without a table F1 goes on to the default handling: the other bases passed a null table.
      {"F1 without a table", kContext, nullptr, help(0, HELPINFO_WINDOW), none, 0},
      // A right click on a control shows its topic.
      {"right click on a control", kContext, kPairs,
       [](HWND dialog, HWND name) { return ::SendMessageA(dialog, WM_CONTEXTMENU, WPARAM(name), 0); },
       [](HWND, HWND name) { return std::vector<ShownHelp>{{name, HELP_CONTEXTMENU, ULONG_PTR(kPairs)}}; }, 0},
      // A right click that names no window asks for the dialog's own: the address book's base
      // asked nothing, the form editors' asked for a null window.
      {"right click naming no window", kContext, kPairs,
       [](HWND dialog, HWND) { return ::SendMessageA(dialog, WM_CONTEXTMENU, 0, 0); },
       [](HWND dialog, HWND) { return std::vector<ShownHelp>{{dialog, HELP_CONTEXTMENU, ULONG_PTR(kPairs)}}; },
       0},
      {"right click without a table", kContext, nullptr,
       [](HWND dialog, HWND name) { return ::SendMessageA(dialog, WM_CONTEXTMENU, WPARAM(name), 0); }, none, 0},
  };
  for (const Case& c : cases) {
    g_shown.clear();
    SourcedDialog dialog(c.context, c.pairs);
    ASSERT_TRUE(dialog.Create(IDD_HELPED, &frame_)) << c.what;
    HWND name = ::GetDlgItem(dialog.m_hWnd, IDC_NAME);
    EXPECT_EQ(c.ask(dialog.m_hWnd, name), c.answer) << c.what;
    EXPECT_EQ(g_shown, c.shown(dialog.m_hWnd, name)) << c.what;
    dialog.DestroyWindow();
  }
  EXPECT_TRUE(viewer_.calls().empty()) << "every case went to the dialog's own source";
}

TEST_F(HelpDialogTest, APageWithoutATableHandsHelpToTheDialogThatHoldsIt) {
  SourcedDialog dialog(kContext, kPairs);
  ASSERT_TRUE(dialog.Create(IDD_HELPED, &frame_));
  SourcedDialog page(0, nullptr);
  ASSERT_TRUE(page.Create(IDD_PAGE, &dialog));
  HWND field = ::GetDlgItem(page.m_hWnd, IDC_PAGE_FIELD);
  HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, IDC_PAGE_FIELD, HANDLE(field), 0, {0, 0}};
  ::SendMessageA(page.m_hWnd, WM_HELP, 0, LPARAM(&info));
  ::SendMessageA(page.m_hWnd, WM_CONTEXTMENU, WPARAM(field), 0);
  EXPECT_EQ(g_shown, (std::vector<ShownHelp>{{field, HELP_WM_HELP, ULONG_PTR(kPairs)},
                                             {field, HELP_CONTEXTMENU, ULONG_PTR(kPairs)}}));
  dialog.DestroyWindow();
}

}  // namespace
