// CFrameWnd: a top-level window that holds control bars (toolbars along its edges) and, in the
// rest of its client area, a view or a splitter with the id AFX_IDW_PANE_FIRST. RecalcLayout
// (on every WM_SIZE) gives each bar its strip and the pane what is left. Commands route from
// the frame to its active view, the view's document, the frame itself and the application.
// Made on the heap: it deletes itself after its last message, and the main window's end ends
// the program's loop.
#pragma once

#include "platform/afx/create_context.h"
#include "platform/afx/cstring.h"
#include "platform/afx/cwnd.h"
#include "platform/afx/framework_messages.h"

class CControlBar;
class CDocument;
class CView;
struct CPrintPreviewState;

// Frame styles, kept in the low word of the window style: the title shows the active
// document's ("app - document", or "document - app" with FWS_PREFIXTITLE).
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
inline constexpr DWORD FWS_PREFIXTITLE = 0x00004000;

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)

 public:
  static const RECT rectDefault;  // where the window system chooses

  // Makes the frame; a null class name uses the library's frame-or-view class. `context`
  // names the view to make in it (OnCreateClient).
  BOOL Create(LPCSTR className, LPCSTR title, DWORD style = WS_OVERLAPPEDWINDOW, const RECT& rect = rectDefault,
              CWnd* parent = nullptr, DWORD exStyle = 0, CCreateContext* context = nullptr);
  // Makes the frame of a document template from the resources of the id: its title is the
  // string's first part ("title\n..."; the application's name without one), and the icon,
  // menu and accelerators of that id are the frame's when the resources have them.
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* parent = nullptr, CCreateContext* context = nullptr);
  BOOL IsFrameWnd() const override { return TRUE; }
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

  // Lays out the control bars and the pane.
  virtual void RecalcLayout(BOOL notify = TRUE);
  // Shows the frame (-1: as it is, maximised when made so) and brings it to the front.
  virtual void ActivateFrame(int showCommand = -1);
  // After the frame was made for `document`: the first view becomes active, every view hears
  // OnInitialUpdate, and the frame is shown when `makeVisible`.
  void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
  CView* GetActiveView() const { return m_pViewActive; }
  // Makes a view active: the views hear OnActivateView when `notify`.
  void SetActiveView(CView* view, BOOL notify = TRUE);
  virtual CDocument* GetActiveDocument();
  // Sets the title from m_strTitle and, with FWS_ADDTOTITLE and `addToTitle`, the active
  // document's title.
  virtual void OnUpdateFrameTitle(BOOL addToTitle);
  // Shows or hides a bar and lays the frame out again (unless `delay`).
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  // Entering a print preview hides the frame's menu, its control bars and its pane (which
  // gives up its id for the preview's); leaving it puts them back as `state` remembers.
  virtual void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state);

  // Makes the view the context names as a child with the id; null when it cannot be made.
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
  // Makes what fills the frame: the context's view, when it names one.
  virtual BOOL OnCreateClient(LPCREATESTRUCTA create, CCreateContext* context);

  BOOL OnCmdMsg(UINT id, UINT code, void* extra) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Translates the frame's shortcuts (m_hAccelTable) for the frame and every window in it.
  BOOL PreTranslateMessage(MSG* msg) override;
  void PostNcDestroy() override { delete this; }

  HACCEL m_hAccelTable = 0;  // the frame's shortcuts; not destroyed with it
  CString m_strTitle;        // the frame's own part of its title

 protected:
  int OnCreate(LPCREATESTRUCTA create);
  void OnSize(UINT kind, int cx, int cy);
  void OnClose();
  void OnSetFocus(CWnd* old);
  BOOL OnQueryEndSession();

  CView* m_pViewActive = nullptr;

 private:
  bool m_inRecalcLayout = false;
  DECLARE_MESSAGE_MAP()
};
