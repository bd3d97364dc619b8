// A window module's application object and frame: the help path names the module's help file
// while it runs; the frame object is built on the first live host window that calls and built
// anew only when the window it was built on is gone.
#include "platform/afx/module_app.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/afx/cframewnd.h"
#include "platform/afx/module_frame_proc.h"

namespace {

class HostedFrame : public CFrameWnd {
 public:
  explicit HostedFrame(HWND host) {
    AttachToHostWindow(host);
    ++made;
  }
  ~HostedFrame() override {
    Detach();
    ++deleted;
  }
  LRESULT WindowProc(UINT message, WPARAM, LPARAM) override { return LRESULT(message) + 1; }
  static int made;
  static int deleted;
};
int HostedFrame::made = 0;
int HostedFrame::deleted = 0;

class HostedApp : public CModuleApp {
 public:
  HostedApp() : CModuleApp("module.chm") {}
  HostedFrame* Frame() const { return static_cast<HostedFrame*>(m_pMainWnd); }
};

HWND HostWindow() { return CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 40, 40, 0, 0, 0, nullptr); }

// The states of two libraries loaded into the program.
AFX_MODULE_STATE* FirstLibrary() {
  static AFX_MODULE_STATE state(&state);
  return &state;
}
AFX_MODULE_STATE* SecondLibrary() {
  static AFX_MODULE_STATE state(&state);
  return &state;
}

std::string FileName(const char* path) {
  std::string text = path != nullptr ? path : "";
  return text.substr(text.find_last_of('/') + 1);
}

TEST(ModuleApp, TheHelpPathNamesTheModulesHelpFileWhileItRuns) {
  HostedApp app;
  const char* framework = app.m_pszHelpFilePath;
  ASSERT_TRUE(app.InitInstance());
  std::string path = app.m_pszHelpFilePath;
  ASSERT_GE(path.size(), 11u);
  EXPECT_EQ(path.substr(path.size() - 11), "/module.chm");
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  // The frame object goes with the module.
  HWND host = HostWindow();
  PassToModuleFrame<HostedFrame>(app, host, WM_USER, 0, 0);
  ASSERT_NE(app.Frame(), nullptr);
  int deleted = HostedFrame::deleted;
  app.ExitInstance();
  EXPECT_EQ(HostedFrame::deleted, deleted + 1);
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  EXPECT_EQ(app.m_pszHelpFilePath, framework);
  DestroyWindow(host);
}

TEST(ModuleApp, EachModuleFindsItsOwnApplicationAndHelpFileAndTheProgramKeepsItsOwn) {
  CWinApp program("地図帳");
  CModuleApp first("first.chm", FirstLibrary());
  CModuleApp second("second.chm", SecondLibrary());
  // A module whose code is linked into the program itself, as in the tests of a module.
  CModuleApp linked("linked.chm");
  struct Case {
    AFX_MODULE_STATE* state;
    CModuleApp* app;
    const char* helpFile;
  };
  const Case cases[] = {{FirstLibrary(), &first, "first.chm"},
                        {SecondLibrary(), &second, "second.chm"},
                        {AfxGetStaticModuleState(), &linked, "linked.chm"}};
  for (const Case& c : cases) {
    AFX_MANAGE_STATE(c.state);
    ASSERT_TRUE(c.app->InitInstance());
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helpFile);
    AFX_MANAGE_STATE(c.state);
    ASSERT_EQ(AfxGetApp(), c.app);
    EXPECT_EQ(FileName(AfxGetApp()->m_pszHelpFilePath), c.helpFile);
  }
  // Outside every module's state the program's application is the one found.
  EXPECT_EQ(AfxGetApp(), &program);
  EXPECT_EQ(AfxGetAppModuleState()->m_pCurrentWinApp, &program);
  EXPECT_EQ(AfxGetThread(), &program);
  for (const Case& c : cases) {
    AFX_MANAGE_STATE(c.state);
    c.app->ExitInstance();
  }
}

TEST(ModuleApp, TheFrameIsBuiltOnTheCallingHostAndAnewWhenItsWindowIsGone) {
  HostedApp app;
  HostedFrame::made = 0;
  // No live window: no frame, no answer.
  EXPECT_EQ(PassToModuleFrame<HostedFrame>(app, HWND(0x7777), WM_USER, 0, 0), 0);
  EXPECT_EQ(app.Frame(), nullptr);
  HWND first = HostWindow();
  EXPECT_EQ(PassToModuleFrame<HostedFrame>(app, first, WM_USER, 0, 0), LRESULT(WM_USER + 1));
  HostedFrame* frame = app.Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->m_hWnd, first);
  // A second live window while the first lives keeps the frame.
  HWND second = HostWindow();
  PassToModuleFrame<HostedFrame>(app, second, WM_USER, 0, 0);
  EXPECT_EQ(app.Frame(), frame);
  EXPECT_EQ(HostedFrame::made, 1);
  // The first gone, the next caller gets a frame of its own.
  DestroyWindow(first);
  PassToModuleFrame<HostedFrame>(app, second, WM_USER, 0, 0);
  ASSERT_NE(app.Frame(), nullptr);
  EXPECT_EQ(app.Frame()->m_hWnd, second);
  EXPECT_EQ(HostedFrame::made, 2);
  delete app.Frame();
  app.m_pMainWnd = nullptr;
  DestroyWindow(second);
}

}  // namespace
