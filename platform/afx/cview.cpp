#include "platform/afx/cview.h"

#include "platform/afx/cdocument.h"
#include "platform/afx/cframewnd.h"
#include "platform/afx/create_context.h"
#include "platform/afx/framework_messages.h"
#include "platform/afx/gdi_classes.h"
#include "platform/afx/window_classes.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_WM_PAINT()
  ON_MESSAGE(WM_MOUSEACTIVATE, OnMouseActivate)
  ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::~CView() {
  if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs) {
  if (cs.lpszClass == nullptr) cs.lpszClass = AfxFrameOrViewClass();
  return TRUE;
}

int CView::OnCreate(LPCREATESTRUCTA create) {
  auto* context = static_cast<CCreateContext*>(create->lpCreateParams);
  if (context != nullptr && context->m_pCurrentDoc != nullptr) context->m_pCurrentDoc->AddView(this);
  return 0;
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnPrepareDC(&dc);
  OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
  if (activate && activateView == this && ::IsWindowVisible(m_hWnd)) SetFocus();
}

LRESULT CView::OnMouseActivate(WPARAM, LPARAM) {
  // A click makes the view the frame's active one.
  LRESULT result = Default();
  if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(this);
  return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
  OnInitialUpdate();
  return 0;
}

BOOL CView::OnCmdMsg(UINT id, UINT code, void* extra) {
  if (CWnd::OnCmdMsg(id, code, extra)) return TRUE;
  return m_pDocument != nullptr && m_pDocument->OnCmdMsg(id, code, extra);
}
