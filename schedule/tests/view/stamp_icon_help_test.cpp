// The stamp icon window's help: F1 on a control and a right click on a control show the
// topics of its controls from the module's help file.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/files.h"
#include "schedule/tests/view/view_test_support.h"
#include "schedule/view/stamp_icon_dlg.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "util/tests/recording_help_viewer.h"

namespace {

// Sends the stamp dialog the two help messages and checks what reaches a recording help viewer.
// The application object supplies the help path, the dialog turns each message into a viewer call,
// and the viewer answers from a list prepared beforehand. A second recorder collects message
// boxes, so a failed help call would not go unnoticed.
class StampIconHelp : public NewDataFileTest {
 protected:
  void SetUp() override {
    NewDataFileTest::SetUp();
    folder_ = scratch_.path() + "/";
    ASSERT_TRUE(WriteWholeFile(folder_ + "Vornap.chm", "help"));
    // The application's path ends in another file name than the help file written above; the calls
    // are expected to keep its folder and name Vornap.chm.
    helpPath_ = folder_ + "raveder3";
    // The application gets a bare pointer into helpPath_, so the string must not be changed after
    // this.
    app_.m_pszHelpFilePath = helpPath_.c_str();
    host_ = std::make_unique<RecordingViewHost>(300, 200);
    ASSERT_TRUE(dialog_.Create(IDD_STAMP_ICONS, &host_->frame));
  }
  void TearDown() override {
    dialog_.DestroyWindow();
    host_.reset();
    NewDataFileTest::TearDown();
  }

  CWinApp app_{"vrn"};
  std::string folder_;
  std::string helpPath_;
  std::unique_ptr<RecordingViewHost> host_;
  CStampIconDlg dialog_;
  RecordingHelpViewer viewer_;
  ScriptedResponder boxes_;
};

TEST_F(StampIconHelp, TheControlsTopicsComeFromTheModulesHelpFile) {
  HWND palette = dialog_.Palette().m_hWnd;
  // The viewer shows a pop-up for each.
  viewer_.Answer({host_->frame.m_hWnd, host_->frame.m_hWnd});
  HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, int(IDC_STAMP_PALETTE), HANDLE(palette), 0, {0, 0}};
  dialog_.SendMessage(WM_HELP, 0, LPARAM(&info));
  HWND button = dialog_.GetDlgItem(IDC_STAMP_REGISTER)->m_hWnd;
  dialog_.SendMessage(WM_CONTEXTMENU, WPARAM(button), MAKELPARAM(10, 10));  // right-clicked on the button
  EXPECT_TRUE(boxes_.asked().empty());
  ASSERT_EQ(viewer_.calls().size(), 2u);
  // The caller is the control the help was asked for, not the dialog that received the message.
  EXPECT_EQ(viewer_.calls()[0].caller, palette);
  EXPECT_EQ(viewer_.calls()[1].caller, button);
  for (const HelpCall& call : viewer_.calls()) {
    EXPECT_EQ(call.file, folder_ + "Vornap.chm::/CSHELP.txt");
    EXPECT_EQ(call.command, HH_TP_HELP_CONTEXTMENU);
    const auto* topics = reinterpret_cast<const DWORD*>(call.data);
    ASSERT_NE(topics, nullptr);
    // The table holds pairs of control id and topic number, closed by a pair of zeros: three
    // controls make eight values. Both calls pass the whole table, whichever control was meant.
    EXPECT_EQ(std::vector<DWORD>(topics, topics + 8),
              (std::vector<DWORD>{IDC_STAMP_CATEGORY, 830, IDC_STAMP_PALETTE, 831, IDC_STAMP_REGISTER, 832, 0, 0}));
  }
}

}  // namespace
