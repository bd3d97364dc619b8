// A single-document template makes its document, frame and view; commands route through
// them; views hear the document's changes; and closing the frame takes all of it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/afx.h"
#include "testsupport/qt_input.h"

namespace {

constexpr UINT ID_VIEW_COMMAND = 41001;
constexpr UINT ID_DOC_COMMAND = 41002;
constexpr UINT ID_FRAME_COMMAND = 41003;
constexpr UINT ID_APP_COMMAND = 41004;
constexpr UINT ID_NOBODYS_COMMAND = 41005;
constexpr UINT ID_SHARED_COMMAND = 41006;  // the view and the frame both handle it

// What the classes below did, in order.
std::vector<std::string>& Events() {
  // The log is one object shared by the classes below, so a test clears it just before the step it
  // checks; otherwise entries left from SetUp would join the comparison.
  static std::vector<std::string> events;
  return events;
}

class NoteDoc : public CDocument {
  DECLARE_DYNCREATE(NoteDoc)

 public:
  // Read by OnUpdateDocCommand each time the command's state is asked for, so a test can switch
  // the command off and on without touching the message map.
  BOOL docCommandEnabled = TRUE;
  ~NoteDoc() override { Events().push_back("~NoteDoc"); }
  BOOL OnNewDocument() override {
    // Logged before the base class runs, so the entry appears even if the base refuses.
    Events().push_back("OnNewDocument");
    if (!CDocument::OnNewDocument()) return FALSE;
    // The frame's caption picks this up after the application's name, giving "メモ帳 - 無題".
    SetTitle("無題");
    return TRUE;
  }

 protected:
  void OnDocCommand() { Events().push_back("doc command"); }
  void OnUpdateDocCommand(CCmdUI* ui) { ui->Enable(docCommandEnabled); }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(NoteDoc, CDocument)

BEGIN_MESSAGE_MAP(NoteDoc, CDocument)
  ON_COMMAND(ID_DOC_COMMAND, OnDocCommand)
  ON_UPDATE_COMMAND_UI(ID_DOC_COMMAND, OnUpdateDocCommand)
END_MESSAGE_MAP()

class NoteView : public CView {
  DECLARE_DYNCREATE(NoteView)

 public:
  ~NoteView() override { Events().push_back("~NoteView"); }
  void OnDraw(CDC* dc) override {
    RECT r;
    GetClientRect(&r);
    dc->FillSolidRect(&r, RGB(255, 255, 240));
    dc->TextOut(4, 4, "覚え書き");
  }
  void OnInitialUpdate() override {
    Events().push_back("OnInitialUpdate");
    // The base class passes on to OnUpdate with hint 0 and no sender, which is why "OnUpdate 0
    // from none" follows "OnInitialUpdate" in the expected lists.
    CView::OnInitialUpdate();
  }
  void OnUpdate(CView* sender, LPARAM hint, CObject*) override {
    // The suffix tells a null sender from a real one: UpdateAllViews(view_, 7) logs "OnUpdate 7",
    // while UpdateAllViews(nullptr, 8) logs "OnUpdate 8 from none".
    Events().push_back("OnUpdate " + std::to_string(hint) + (sender == nullptr ? " from none" : ""));
  }

 protected:
  void OnViewCommand() { Events().push_back("view command"); }
  void OnShared() { Events().push_back("view shared"); }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(NoteView, CView)

BEGIN_MESSAGE_MAP(NoteView, CView)
  ON_COMMAND(ID_VIEW_COMMAND, OnViewCommand)
  ON_COMMAND(ID_SHARED_COMMAND, OnShared)
END_MESSAGE_MAP()

class NoteFrame : public CFrameWnd {
  DECLARE_DYNCREATE(NoteFrame)

 protected:
  void OnFrameCommand() { Events().push_back("frame command"); }
  void OnShared() { Events().push_back("frame shared"); }
  DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(NoteFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(NoteFrame, CFrameWnd)
  ON_COMMAND(ID_FRAME_COMMAND, OnFrameCommand)
  ON_COMMAND(ID_SHARED_COMMAND, OnShared)
END_MESSAGE_MAP()

class NoteApp : public CWinApp {
 public:
  NoteApp() : CWinApp("メモ帳") {}

 protected:
  void OnAppCommand() { Events().push_back("app command"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NoteApp, CWinApp)
  ON_COMMAND(ID_APP_COMMAND, OnAppCommand)
END_MESSAGE_MAP()

class DocView : public testing::Test {
 protected:
  // The template has to be added before the shell command is processed, since that command makes
  // the document, frame and view from it. The three pointers are then reached from the main window
  // inwards: frame, active view, document.
  void SetUp() override {
    Events().clear();
    app_.AddDocTemplate(new CSingleDocTemplate(128, RUNTIME_CLASS(NoteDoc), RUNTIME_CLASS(NoteFrame),
                                               RUNTIME_CLASS(NoteView)));
    CCommandLineInfo info;
    ASSERT_TRUE(app_.ProcessShellCommand(info));
    frame_ = static_cast<CFrameWnd*>(app_.m_pMainWnd);
    ASSERT_NE(frame_, nullptr);
    view_ = frame_->GetActiveView();
    ASSERT_NE(view_, nullptr);
    doc_ = static_cast<NoteDoc*>(view_->GetDocument());
    ASSERT_NE(doc_, nullptr);
  }
  void TearDown() override {
    // The main window pointer is already null when a test has closed the frame itself, and then
    // there is nothing left to destroy.
    if (app_.m_pMainWnd != nullptr) app_.m_pMainWnd->DestroyWindow();
    MSG msg;
    // Empties the queue without dispatching, so that a WM_QUIT posted by the frame's destruction
    // is not left for the next test.
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    }
  }

  NoteApp app_;
  // These three are borrowed, not owned: the view and the document are destroyed when the frame
  // closes, so after that a test may look only at app_ and the log.
  CFrameWnd* frame_ = nullptr;
  CView* view_ = nullptr;
  NoteDoc* doc_ = nullptr;
};

TEST_F(DocView, TheShellCommandMakesTheDocumentItsFrameAndItsViewAndShowsThem) {
  EXPECT_TRUE(frame_->IsKindOf(RUNTIME_CLASS(NoteFrame)));
  EXPECT_TRUE(view_->IsKindOf(RUNTIME_CLASS(CView)));
  EXPECT_FALSE(view_->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
  // IsKindOf also accepts base classes, as the CView check above shows; the name pins down the
  // exact class.
  EXPECT_STREQ(view_->GetRuntimeClass()->m_lpszClassName, "NoteView");
  EXPECT_TRUE(frame_->IsWindowVisible());
  EXPECT_EQ(view_->GetParentFrame(), frame_);
  EXPECT_EQ(view_->GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST));
  EXPECT_EQ(doc_->GetDocTemplate() != nullptr, true);
  // The view fills the frame.
  RECT client, pane;
  frame_->GetClientRect(&client);
  view_->GetWindowRect(&pane);
  // GetWindowRect answers in screen coordinates, so the rectangle is brought into the frame's
  // client area before the two are compared.
  frame_->ScreenToClient(&pane);
  EXPECT_EQ(pane.right - pane.left, client.right);
  EXPECT_EQ(pane.bottom - pane.top, client.bottom);
  EXPECT_EQ(Events(), (std::vector<std::string>{"OnNewDocument", "OnInitialUpdate", "OnUpdate 0 from none"}));
  CString title;
  frame_->GetWindowText(title);
  EXPECT_STREQ(title, "メモ帳 - 無題");
  EXPECT_EQ(CWnd::GetFocus(), view_);
}

TEST_F(DocView, CommandsRouteFromTheViewThroughTheDocumentToTheFrameAndTheApplication) {
  const struct {
    UINT id;
    const char* heard;  // null: nobody
  } cases[] = {{ID_VIEW_COMMAND, "view command"},   {ID_DOC_COMMAND, "doc command"},
               {ID_FRAME_COMMAND, "frame command"}, {ID_APP_COMMAND, "app command"},
               {ID_SHARED_COMMAND, "view shared"},  {ID_NOBODYS_COMMAND, nullptr}};
  for (const auto& c : cases) {
    Events().clear();
    BOOL taken = frame_->OnCmdMsg(c.id, CN_COMMAND, nullptr);
    EXPECT_EQ(taken, c.heard != nullptr ? TRUE : FALSE) << c.id;
    // The whole log is compared, so a command heard twice fails too: for ID_SHARED_COMMAND the
    // view's entry must stand alone, with no "frame shared" after it.
    EXPECT_EQ(Events(), c.heard != nullptr ? std::vector<std::string>{c.heard} : std::vector<std::string>{}) << c.id;
  }
  // A menu command the document's update handler disables does not run.
  doc_->docCommandEnabled = FALSE;
  Events().clear();
  frame_->SendMessage(WM_COMMAND, ID_DOC_COMMAND, 0);
  EXPECT_TRUE(Events().empty());
  doc_->docCommandEnabled = TRUE;
  frame_->SendMessage(WM_COMMAND, ID_DOC_COMMAND, 0);
  EXPECT_EQ(Events(), (std::vector<std::string>{"doc command"}));
}

TEST_F(DocView, UpdateAllViewsReachesEveryViewButTheSender) {
  // Made on the heap through its runtime class and never deleted here, because destroying its
  // window deletes the object.
  auto* second = static_cast<CView*>(RUNTIME_CLASS(NoteView)->CreateObject());
  CCreateContext context;
  // The context is how the new view learns its document; the view then counts among those
  // UpdateAllViews reaches.
  context.m_pCurrentDoc = doc_;
  ASSERT_TRUE(second->Create(nullptr, nullptr, WS_VISIBLE, RECT{0, 0, 50, 50}, frame_, 2, &context));
  EXPECT_EQ(second->GetDocument(), doc_);
  Events().clear();
  // The first view is named as the sender and skipped, so the single entry comes from the second
  // one.
  doc_->UpdateAllViews(view_, 7);
  EXPECT_EQ(Events(), (std::vector<std::string>{"OnUpdate 7"}));
  second->DestroyWindow();  // the view deletes itself and leaves the document
  EXPECT_EQ(Events().back(), "~NoteView");
  Events().clear();
  doc_->UpdateAllViews(nullptr, 8);
  // One entry, not two: only the first view is still attached, and with no sender given it is no
  // longer skipped.
  EXPECT_EQ(Events(), (std::vector<std::string>{"OnUpdate 8 from none"}));
}

TEST_F(DocView, ANewFileMakesTheSameDocumentNewInTheSameFrame) {
  Events().clear();
  app_.OnFileNew();
  EXPECT_EQ(app_.m_pMainWnd, frame_);
  EXPECT_EQ(frame_->GetActiveView(), view_);
  EXPECT_EQ(view_->GetDocument(), doc_);
  // No "~NoteDoc" or "~NoteView" appears, so the existing objects were reused and not replaced by
  // new ones that happen to look alike.
  EXPECT_EQ(Events(), (std::vector<std::string>{"OnNewDocument", "OnInitialUpdate", "OnUpdate 0 from none"}));
}

TEST_F(DocView, ClosingTheFrameTakesTheViewAndTheDocumentAndEndsTheLoop) {
  Events().clear();
  CloseFromTitleBar(frame_->m_hWnd);
  // The view goes before the document it refers to.
  EXPECT_EQ(Events(), (std::vector<std::string>{"~NoteView", "~NoteDoc"}));
  EXPECT_EQ(app_.m_pMainWnd, nullptr);
  MSG msg;
  // The filter picks out WM_QUIT alone, whatever else is waiting, and removes it from the queue.
  ASSERT_TRUE(PeekMessageA(&msg, 0, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
