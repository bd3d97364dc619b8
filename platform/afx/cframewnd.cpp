/*
 * Creates a frame with its view, keeps one view active, and steers titles, commands and closing by
 * it. LoadFrame calls Create, and during that call WM_CREATE reaches OnCreate, which makes the
 * view through OnCreateClient and CreateView and then lays the frame out. InitialUpdateFrame comes
 * afterwards, once the view exists, and sets m_pViewActive, on which GetActiveDocument, OnCmdMsg,
 * OnClose and the title depend. Closing goes either through the document or straight to
 * DestroyWindow; the WM_NCDESTROY that follows stops the message loop when the frame was the main
 * window.
 */
#include "platform/afx/cframewnd.h"

#include "platform/afx/ccontrolbar.h"
#include "platform/afx/cdocument.h"
#include "platform/afx/cmdui.h"
#include "platform/afx/cview.h"
#include "platform/afx/cwinapp.h"
#include "platform/afx/window_classes.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_CLOSE()
  ON_WM_SETFOCUS()
  ON_WM_QUERYENDSESSION()
END_MESSAGE_MAP()

const RECT CFrameWnd::rectDefault = {LONG(CW_USEDEFAULT), LONG(CW_USEDEFAULT), 0, 0};

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR title, DWORD style, const RECT& rect, CWnd* parent, DWORD exStyle,
                       CCreateContext* context) {
  m_strTitle = title;
  // Only left is tested. The right and bottom of rectDefault are 0 and give no extent, so both
  // sizes are passed as CW_USEDEFAULT; with left 10 and right 210 the width is 200.
  bool useDefault = rect.left == LONG(CW_USEDEFAULT);
  int width = useDefault ? CW_USEDEFAULT : rect.right - rect.left;
  int height = useDefault ? CW_USEDEFAULT : rect.bottom - rect.top;
  return CreateEx(exStyle, className, title, style, rect.left, rect.top, width, height,
                  parent != nullptr ? parent->m_hWnd : 0, 0, context);
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
  LPCSTR name = MAKEINTRESOURCEA(int(resourceId));
  CString title;
  if (title.LoadString(resourceId)) {
    int end = title.Find('\n');
    // "Name\nDocument" has its line feed at index 4, so Left(4) keeps "Name"; a string without one
    // is used whole.
    if (end >= 0) title = title.Left(end);
  } else if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pszAppName != nullptr) {
    title = app->m_pszAppName;
  }
  HICON icon = ::LoadIconA(AfxFindResourceHandle(name, RT_GROUP_ICON), name);
  // Without an icon the class name stays null, and PreCreateWindow fills in the class.
  LPCSTR windowClass = icon != 0 ? AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                                       ::LoadCursorA(0, LPCSTR(IDC_ARROW)),
                                                       HBRUSH(COLOR_WINDOW + 1), icon)
                                 : nullptr;
  // A frame that could not be made is gone (PostNcDestroy): nothing of it may be touched.
  if (!Create(windowClass, title, style, rectDefault, parent, 0, context)) return FALSE;
  if (HMENU menu = ::LoadMenuA(AfxFindResourceHandle(name, RT_MENU), name)) ::SetMenu(m_hWnd, menu);
  m_hAccelTable = ::LoadAcceleratorsA(AfxFindResourceHandle(name, RT_ACCELERATOR), name);
  return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = AfxFrameOrViewClass();
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCTA create) {
  auto* context = static_cast<CCreateContext*>(create->lpCreateParams);
  // Returning -1 makes the window's creation fail, so Create reports FALSE to LoadFrame.
  if (!OnCreateClient(create, context)) return -1;
  RecalcLayout();
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCTA, CCreateContext* context) {
  if (context == nullptr || context->m_pNewViewClass == nullptr) return TRUE;
  return CreateView(context, AFX_IDW_PANE_FIRST) != nullptr;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (context == nullptr || context->m_pNewViewClass == nullptr) return nullptr;
  CObject* object = context->m_pNewViewClass->CreateObject();
  auto* view = dynamic_cast<CWnd*>(object);
  if (view == nullptr) {
    delete object;
    return nullptr;
  }
  // A view that cannot be made deletes itself (PostNcDestroy).
  if (!view->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0}, this, id, context)) {
    return nullptr;
  }
  return view;
}

void CFrameWnd::RecalcLayout(BOOL) {
  // A bar that changes size while it is placed asks again; once is enough.
  if (m_inRecalcLayout) return;
  m_inRecalcLayout = true;
  RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST);
  m_inRecalcLayout = false;
}

void CFrameWnd::OnSize(UINT kind, int, int) {
  // A minimised frame has no client area worth laying out; restoring it sends another WM_SIZE.
  if (kind != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::ActivateFrame(int showCommand) {
  if (showCommand == -1) {
    // A minimised frame has to be restored, as SW_SHOW would leave it minimised.
    if (IsIconic()) showCommand = SW_RESTORE;
    else if (GetStyle() & WS_MAXIMIZE) showCommand = SW_SHOWMAXIMIZED;
    else showCommand = SW_SHOW;
  }
  ShowWindow(showCommand);
  BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, BOOL makeVisible) {
  if (m_pViewActive == nullptr) {
    // The pane's view, else the document's first view in this frame.
    auto* view = dynamic_cast<CView*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, int(AFX_IDW_PANE_FIRST))));
    for (POSITION p = document != nullptr ? document->GetFirstViewPosition() : nullptr; view == nullptr && p != nullptr;) {
      CView* candidate = document->GetNextView(p);
      if (candidate->GetParentFrame() == this) view = candidate;
    }
    // The view is not told yet: that happens below, after WM_INITIALUPDATE and once the frame is
    // shown.
    if (view != nullptr) SetActiveView(view, FALSE);
  }
  // With makeVisible FALSE the views get neither WM_INITIALUPDATE nor OnActivateView here; only
  // the active view and the title are set.
  if (makeVisible) {
    SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    ActivateFrame();
    if (m_pViewActive != nullptr) m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
  }
  OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* previous = m_pViewActive;
  if (view == previous) return;
  // Set before the calls below, so a handler that asks GetActiveView gets the new view.
  m_pViewActive = view;
  if (!notify) return;
  if (previous != nullptr) previous->OnActivateView(FALSE, view, previous);
  if (view != nullptr) view->OnActivateView(TRUE, view, previous);
}

CDocument* CFrameWnd::GetActiveDocument() {
  return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
  // Without this style the window keeps the text it was created with.
  if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;
  CDocument* document = GetActiveDocument();
  CString title = m_strTitle;
  if (addToTitle && document != nullptr && !document->GetTitle().IsEmpty()) {
    // With "App" as the frame's part and "Doc" as the document's this gives "Doc - App"; the other
    // branch gives "App - Doc". An untitled document leaves just "App".
    if (GetStyle() & FWS_PREFIXTITLE) title = document->GetTitle() + " - " + m_strTitle;
    else title = m_strTitle + " - " + document->GetTitle();
  }
  SetWindowText(title);
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
  if (bar == nullptr) return;
  bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
  if (!delay) RecalcLayout();
}

BOOL CFrameWnd::OnCmdMsg(UINT id, UINT code, void* extra) {
  // The first handler that returns TRUE ends the route; the view is asked before the frame, so it
  // can take a command over.
  if (m_pViewActive != nullptr && m_pViewActive->OnCmdMsg(id, code, extra)) return TRUE;
  if (CWnd::OnCmdMsg(id, code, extra)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(id, code, extra);
}

void CFrameWnd::OnClose() {
  CDocument* document = GetActiveDocument();
  if (document != nullptr) {
    if (!document->CanCloseFrame(this)) return;
    // The last frame of a document closes it, and the document destroys the frame.
    bool onlyFrame = true;
    for (POSITION p = document->GetFirstViewPosition(); p != nullptr;) {
      if (document->GetNextView(p)->GetParentFrame() != this) onlyFrame = false;
    }
    if (onlyFrame) {
      // This frame may be deleted when the call returns, so nothing of it is used afterwards.
      document->OnCloseDocument();
      return;
    }
  }
  DestroyWindow();
}

void CFrameWnd::OnSetFocus(CWnd*) {
  // The keyboard goes to what the frame shows.
  if (m_pViewActive != nullptr && ::IsWindow(m_pViewActive->m_hWnd)) m_pViewActive->SetFocus();
}

BOOL CFrameWnd::OnQueryEndSession() {
  CWinApp* app = AfxGetApp();
  // Only the main window's frame has the documents asked; other frames agree at once.
  if (app != nullptr && app->m_pMainWnd == this) return app->SaveAllModified();
  return TRUE;
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The items' states come from the update handlers before the pop-up's own handler runs.
  if (message == WM_INITMENUPOPUP && HIWORD(lParam) == 0) UpdateMenuCommands(*this, HMENU(wParam));
  if (message == WM_NCDESTROY) {
    // The end of the main window is the end of the program's loop.
    CWinThread* thread = AfxGetThread();
    if (thread != nullptr && thread->m_pMainWnd == this) {
      // Both steps come before CWnd::WindowProc, after which the frame may have deleted itself
      // through PostNcDestroy; the thread would otherwise keep a pointer to a dead window.
      thread->m_pMainWnd = nullptr;
      PostQuitMessage(0);
    }
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
  // The shortcuts' commands go to the frame even when a child window has the keyboard focus. TRUE
  // tells the caller that the message is used up.
  if (m_hAccelTable != 0 && msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST &&
      TranslateAcceleratorA(m_hWnd, m_hAccelTable, msg)) {
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}
