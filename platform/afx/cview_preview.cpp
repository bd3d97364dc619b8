// A view's print preview: the frame makes way for a CPreviewView, and takes it away again.
#include "platform/afx/cdocument.h"
#include "platform/afx/cframewnd.h"
#include "platform/afx/cpreviewview.h"
#include "platform/afx/create_context.h"
#include "platform/afx/cview.h"

void CView::OnFilePrintPreview() {
  auto* state = new CPrintPreviewState;
  if (!DoPrintPreview(0, this, RUNTIME_CLASS(CPreviewView), state)) delete state;
}

BOOL CView::DoPrintPreview(UINT, CView* printView, const CRuntimeClass* previewViewClass, CPrintPreviewState* state) {
  CFrameWnd* frame = GetParentFrame();
  if (frame == nullptr || previewViewClass == nullptr || state == nullptr) return FALSE;
  CObject* object = previewViewClass->CreateObject();
  auto* view = dynamic_cast<CPreviewView*>(object);
  if (view == nullptr) {
    delete object;
    return FALSE;
  }
  state->pViewActiveOld = frame->GetActiveView();
  frame->OnSetPreviewMode(TRUE, state);
  auto* bar = new CPreviewBar;
  bar->m_bAutoDelete = TRUE;
  if (!bar->Create(frame)) {
    delete bar;
    delete view;
    frame->OnSetPreviewMode(FALSE, state);
    return FALSE;
  }
  CCreateContext context;
  context.m_pCurrentDoc = GetDocument();
  context.m_pCurrentFrame = frame;
  context.m_pLastView = this;
  // A view that cannot be made deletes itself.
  if (!view->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, frame, AFX_IDW_PANE_FIRST,
                      &context)) {
    bar->DestroyWindow();
    frame->OnSetPreviewMode(FALSE, state);
    return FALSE;
  }
  view->m_pPreviewState = state;
  view->m_pToolBar = bar;
  frame->SetActiveView(view);
  frame->RecalcLayout();
  if (!view->SetPrintView(printView)) {
    // The view would not print: the frame is as it was, with nothing left hidden.
    view->m_pPrintView = printView;
    view->OnPreviewClose();
    return TRUE;
  }
  view->Update();
  view->SetFocus();
  return TRUE;
}

void CView::OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT, CPreviewView* view) {
  if (view->m_begun) OnEndPrinting(dc, info);
  CFrameWnd* frame = view->GetParentFrame();
  if (view->m_pToolBar != nullptr) {
    view->m_pToolBar->DestroyWindow();
    view->m_pToolBar = nullptr;
  }
  // The preview gives the pane's id back before the frame's own view takes it again.
  view->ShowWindow(SW_HIDE);
  ::SetWindowLongA(view->m_hWnd, GWL_ID, 0);
  CPrintPreviewState* state = view->m_pPreviewState;
  CView* previous = state != nullptr && state->pViewActiveOld != nullptr ? state->pViewActiveOld : this;
  if (frame != nullptr) {
    frame->OnSetPreviewMode(FALSE, state);
    frame->SetActiveView(previous);
  }
  view->DestroyWindow();  // deletes the view, its print information and the state
  if (frame != nullptr) frame->RecalcLayout();
}
