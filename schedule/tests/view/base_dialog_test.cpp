// The dialog base gives the focus back after a modal run and opens each dialog's own help.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/files.h"
#include "platform/ui/dialog.h"
#include "platform/ui/html_help.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/base_dialog.h"
#include "testsupport/dialog_controls.h"
#include "testsupport/modal_script.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "util/tests/recording_help_viewer.h"

namespace {

// Runs two dialogs built on CBaseDialog modally, one with a help context and topic table and one
// without, and checks where the focus and the help calls go. DoModal blocks, so each test first
// hands its steps to a ModalScript, which acts on the open dialog, finds it by its caption and
// closes it with OK. The help viewer is replaced by a recorder, whose calls are compared after the
// dialog has closed. The fixture registers the templates and sets the application's help path
// before a dialog is made.
constexpr UINT IDD_HELPED = 9001;
constexpr UINT IDD_PLAIN = 9002;
constexpr int IDC_NAME = 1000;
constexpr DWORD kContext = 5020;
// Pairs of a control id and its help topic, ended by a pair of zeros: the edit field has topic 220
// and OK has 221.
const DWORD kTopics[] = {IDC_NAME, 220, IDOK, 221, 0, 0};

// The template is registered by address, so it is a constant that outlives every test.
const DialogTemplate kHelped = {DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 160, 60, "ﾍﾙﾌﾟ付き",
                                {{IDC_NAME, "Edit", "", WS_BORDER | WS_TABSTOP, 7, 7, 90, 12},
                                 {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 103, 7, 50, 14},
                                 {int(IDC_HELP_BUTTON), "Button", "ﾍﾙﾌﾟ(&H)", BS_PUSHBUTTON | WS_TABSTOP, 103, 24, 50, 14}}};
const DialogTemplate kPlain = {DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 120, 40, "ﾍﾙﾌﾟなし",
                               {{IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 7, 50, 14}}};

// Supplies the context and the topic table through the two overrides; the base class does the
// rest.
class HelpedDialog : public CBaseDialog {
 public:
  explicit HelpedDialog(CWnd* parent) : CBaseDialog(IDD_HELPED, parent) {}

 protected:
  DWORD HelpContext() const override { return kContext; }
  const DWORD* HelpTopics() const override { return kTopics; }
};

// Overrides neither help method, so it runs with the base's own answers.
class PlainDialog : public CBaseDialog {
 public:
  explicit PlainDialog(CWnd* parent) : CBaseDialog(IDD_PLAIN, parent) {}
};

class BaseDialogTest : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    RegisterDialogTemplate(MAKEINTRESOURCEA(int(IDD_HELPED)), &kHelped);
    RegisterDialogTemplate(MAKEINTRESOURCEA(int(IDD_PLAIN)), &kPlain);
    folder_ = scratch_.path() + "/";
    ASSERT_TRUE(WriteWholeFile(folder_ + "Vornap.chm", "help"));
    // The path names another file without an extension, while the help calls are expected to open
    // Vornap.chm: the folder is what counts here.
    helpPath_ = folder_ + "raveder3";
    // The application holds a bare pointer into helpPath_, so the string must not be changed
    // afterwards.
    app_.m_pszHelpFilePath = helpPath_.c_str();
    host_ = std::make_unique<RecordingViewHost>(300, 200);
    // The field is a child of the host frame, outside the dialogs, and gives the tests a known
    // place for the focus to return to.
    field_.CreateEx(WS_EX_CLIENTEDGE, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 120, 24,
                    host_->frame.m_hWnd, 0);
  }
  void TearDown() override {
    host_.reset();
    NewDataFileTest::TearDown();
  }

  CWinApp app_{"vrn"};
  std::string folder_;
  std::string helpPath_;
  std::unique_ptr<RecordingViewHost> host_;
  CWnd field_;
  RecordingHelpViewer viewer_;
  ScriptedResponder boxes_;
};

TEST_F(BaseDialogTest, TheFocusGoesBackToWhereItWas) {
  field_.SetFocus();
  ASSERT_EQ(::GetFocus(), field_.m_hWnd);
  HWND focusInside = 0;
  // The script captures by reference, so focusInside can be compared once DoModal has returned.
  ModalScript script({[&] {
    focusInside = ::GetFocus();
    ClickControl(FindDialog("ﾍﾙﾌﾟなし"), IDOK);
  }});
  PlainDialog dialog(&host_->frame);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(script.Done());
  EXPECT_NE(focusInside, field_.m_hWnd);  // the dialog had it meanwhile
  EXPECT_EQ(::GetFocus(), field_.m_hWnd);

  // Opened with no focus anywhere, it gives none back: not the field's of the run before.
  ::SetFocus(0);
  ModalScript again({[&] { ClickControl(FindDialog("ﾍﾙﾌﾟなし"), IDOK); }});
  PlainDialog second(&host_->frame);
  EXPECT_EQ(second.DoModal(), IDOK);
  EXPECT_NE(::GetFocus(), field_.m_hWnd);
}

TEST_F(BaseDialogTest, HelpButtonCommandF1AndRightClickOpenTheDialogsHelp) {
  // One answer for each expected viewer call: two for the button, two for the command, one for F1
  // and one for the right click.
  viewer_.Answer({host_->frame.m_hWnd, host_->frame.m_hWnd, host_->frame.m_hWnd, host_->frame.m_hWnd,
                  host_->frame.m_hWnd, host_->frame.m_hWnd});
  HWND name = 0;
  HWND dialogWindow = 0;
  ModalScript script({[&] {
    dialogWindow = FindDialog("ﾍﾙﾌﾟ付き");
    name = ::GetDlgItem(dialogWindow, IDC_NAME);
    ClickControl(dialogWindow, int(IDC_HELP_BUTTON));
    ::SendMessageA(dialogWindow, WM_COMMAND, ID_HELP_COMMAND, 0);
    // WM_HELP names the control in the HELPINFO, and that control, not the dialog, is expected as
    // the caller.
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, IDC_NAME, HANDLE(name), 0, {0, 0}};
    ::SendMessageA(dialogWindow, WM_HELP, 0, LPARAM(&info));
    ::SendMessageA(dialogWindow, WM_CONTEXTMENU, WPARAM(name), MAKELPARAM(20, 20));
    ClickControl(dialogWindow, IDOK);
  }});
  HelpedDialog dialog(&host_->frame);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ASSERT_TRUE(script.Done());
  // Help opened without a message box being shown.
  EXPECT_TRUE(boxes_.asked().empty());
  // A context opens its topic and then the contents beside it: two viewer calls each.
  ASSERT_EQ(viewer_.calls().size(), 6u);
  // Calls 0 and 2 are the topic calls of the button and the command; 1 and 3 are the contents.
  for (int i : {0, 2}) {
    EXPECT_EQ(viewer_.calls()[i].caller, dialogWindow);
    EXPECT_EQ(viewer_.calls()[i].command, HH_HELP_CONTEXT);
    EXPECT_EQ(viewer_.calls()[i].data, kContext);
    EXPECT_EQ(viewer_.calls()[i].file, folder_ + "Vornap.chm");
  }
  // Call 4 comes from F1 and call 5 from the right click.
  for (int i : {4, 5}) {
    EXPECT_EQ(viewer_.calls()[i].caller, name);
    EXPECT_EQ(viewer_.calls()[i].command, HH_TP_HELP_CONTEXTMENU);
    // The viewer gets the address of the topic table itself, so the pointer is compared.
    EXPECT_EQ(viewer_.calls()[i].data, DWORD_PTR(kTopics));
  }
}

// The plain dialog has no help button, so the command, F1 and the right click are tried. No viewer
// answer is queued, since no call is expected.
TEST_F(BaseDialogTest, ADialogWithoutHelpOpensNone) {
  ModalScript script({[&] {
    HWND d = FindDialog("ﾍﾙﾌﾟなし");
    ::SendMessageA(d, WM_COMMAND, ID_HELP_COMMAND, 0);
    HWND ok = ::GetDlgItem(d, IDOK);
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, IDOK, HANDLE(ok), 0, {0, 0}};
    ::SendMessageA(d, WM_HELP, 0, LPARAM(&info));
    ::SendMessageA(d, WM_CONTEXTMENU, WPARAM(ok), MAKELPARAM(20, 20));
    ClickControl(d, IDOK);
  }});
  PlainDialog dialog(&host_->frame);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(viewer_.calls().empty());
}

}  // namespace
