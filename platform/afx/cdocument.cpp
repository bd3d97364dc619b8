/*
 * Keeps the two-way link between a document and its views, and ends the document when the last
 * view leaves. AddView and RemoveView change m_viewList and the view's m_pDocument together, then
 * call OnChangedViewList, which may run OnCloseDocument and delete the object. m_bAutoDelete is
 * the switch for that: OnCloseDocument turns it off while it destroys the frames, so the removals
 * it causes do not start a second close.
 */
#include "platform/afx/cdocument.h"

#include <vector>

#include "platform/afx/cdoctemplate.h"
#include "platform/afx/cframewnd.h"
#include "platform/afx/cview.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::~CDocument() {
  // Views still showing the document would point at nothing.
  for (POSITION p = m_viewList.GetHeadPosition(); p != nullptr;) {
    static_cast<CView*>(m_viewList.GetNext(p))->m_pDocument = nullptr;
  }
  if (m_pDocTemplate != nullptr) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR title) {
  m_strTitle = title;
  std::vector<CFrameWnd*> frames;
  for (POSITION p = m_viewList.GetHeadPosition(); p != nullptr;) {
    CFrameWnd* frame = static_cast<CView*>(m_viewList.GetNext(p))->GetParentFrame();
    // Two views in one frame give the same frame twice; its title is set once.
    if (frame != nullptr && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
  }
  for (CFrameWnd* frame : frames) frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::AddView(CView* view) {
  if (view == nullptr || view->m_pDocument == this) return;
  // Taking the last view from another document can close and delete that document.
  if (view->m_pDocument != nullptr) view->m_pDocument->RemoveView(view);
  m_viewList.AddTail(view);
  view->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
  if (view == nullptr || view->m_pDocument != this) return;
  if (POSITION p = m_viewList.Find(view)) m_viewList.RemoveAt(p);
  view->m_pDocument = nullptr;
  // This call must stay last: the document may be gone when it returns.
  OnChangedViewList();
}

CView* CDocument::GetNextView(POSITION& position) const { return static_cast<CView*>(m_viewList.GetNext(position)); }

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  for (POSITION p = m_viewList.GetHeadPosition(); p != nullptr;) {
    CView* view = GetNextView(p);
    // p already stands on the next view, so this one may leave the list during OnUpdate.
    if (view != sender) view->OnUpdate(sender, hint, hintObject);
  }
}

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  // Destroying the frames takes the views away; the document must not close itself again
  // when the last one goes.
  BOOL autoDelete = m_bAutoDelete;
  m_bAutoDelete = FALSE;
  while (!m_viewList.IsEmpty()) {
    CView* view = static_cast<CView*>(m_viewList.GetHead());
    CFrameWnd* frame = view->GetParentFrame();
    if (frame != nullptr) frame->DestroyWindow();
    else view->DestroyWindow();
    // A view whose window could not be destroyed leaves all the same.
    if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view) RemoveView(view);
  }
  m_bAutoDelete = autoDelete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame) {
  // With two frames on the document the first may close unasked; only the last one depends on
  // SaveModified.
  for (POSITION p = m_viewList.GetHeadPosition(); p != nullptr;) {
    CFrameWnd* other = GetNextView(p)->GetParentFrame();
    if (other != nullptr && other != frame) return TRUE;
  }
  return SaveModified();
}

void CDocument::OnChangedViewList() {
  if (m_viewList.IsEmpty() && m_bAutoDelete) OnCloseDocument();
}

BOOL CDocument::OnCmdMsg(UINT id, UINT code, void* extra) {
  if (CCmdTarget::OnCmdMsg(id, code, extra)) return TRUE;
  return m_pDocTemplate != nullptr && m_pDocTemplate->OnCmdMsg(id, code, extra);
}
