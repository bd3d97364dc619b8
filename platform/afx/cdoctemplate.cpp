/*
 * Builds a document and then its frame, and ties them together. OpenDocumentFile runs
 * CreateNewDocument, CreateNewFrame, OnNewDocument and InitialUpdateFrame in that order; the view
 * is made on the way, from the CCreateContext that travels with the frame's creation. The link
 * between the two has two ends, m_pDocTemplate in the document and m_pOnlyDoc in the
 * single-document template. AddDocument sets both and RemoveDocument clears both. The document's
 * destructor calls RemoveDocument, so m_pOnlyDoc tells whether the document still exists after a
 * call that may delete it.
 */
#include "platform/afx/cdoctemplate.h"

#include "platform/afx/cdocument.h"
#include "platform/afx/cframewnd.h"
#include "platform/afx/cview.h"
#include "platform/afx/cwinapp.h"

namespace {

// The one position of a single-document template's list.
const POSITION kOnlyPosition = reinterpret_cast<POSITION>(uintptr_t(1));

// The frame of the document's first view.
CFrameWnd* FrameOf(CDocument* document) {
  POSITION p = document->GetFirstViewPosition();
  return p != nullptr ? document->GetNextView(p)->GetParentFrame() : nullptr;
}

}  // namespace

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass), m_pFrameClass(frameClass), m_pViewClass(viewClass) {}

void CDocTemplate::AddDocument(CDocument* document) { document->m_pDocTemplate = this; }

void CDocTemplate::RemoveDocument(CDocument* document) {
  if (document->m_pDocTemplate == this) document->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::SaveAllModified() {
  for (POSITION p = GetFirstDocPosition(); p != nullptr;) {
    // Stops at the first document that refuses; later ones are not asked.
    if (!GetNextDoc(p)->SaveModified()) return FALSE;
  }
  return TRUE;
}

void CDocTemplate::CloseAllDocuments() {
  // Closing deletes the document and changes the list: always close the first one.
  while (POSITION p = GetFirstDocPosition()) {
    CDocument* document = GetNextDoc(p);
    document->OnCloseDocument();
    // The document may be deleted by now, so its address is only compared until the template is
    // seen to hold it still. Without the removal a document that stays would be first again and
    // the loop would not end.
    if (POSITION again = GetFirstDocPosition(); again != nullptr && GetNextDoc(again) == document) {
      RemoveDocument(document);  // a document that stays open (no auto delete) leaves the template
    }
  }
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (m_pDocClass == nullptr) return nullptr;
  CObject* object = m_pDocClass->CreateObject();
  auto* document = dynamic_cast<CDocument*>(object);
  if (document == nullptr) {
    delete object;
    return nullptr;
  }
  AddDocument(document);
  return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document) {
  if (m_pFrameClass == nullptr) return nullptr;
  CObject* object = m_pFrameClass->CreateObject();
  auto* frame = dynamic_cast<CFrameWnd*>(object);
  if (frame == nullptr) {
    delete object;
    return nullptr;
  }
  // The context can live on the stack, because the view is made inside LoadFrame, before this
  // method returns.
  CCreateContext context;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = this;
  // A frame that cannot be made deletes itself (PostNcDestroy).
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible) {
  frame->InitialUpdateFrame(document, makeVisible);
}

CSingleDocTemplate::~CSingleDocTemplate() {
  if (m_pOnlyDoc != nullptr) {
    CDocument* document = m_pOnlyDoc;
    document->OnCloseDocument();
    // m_pOnlyDoc is null here when closing deleted the document; one that lives on must lose its
    // pointer to this template.
    if (m_pOnlyDoc == document) RemoveDocument(document);
  }
}

void CSingleDocTemplate::AddDocument(CDocument* document) {
  CDocTemplate::AddDocument(document);
  m_pOnlyDoc = document;
}

void CSingleDocTemplate::RemoveDocument(CDocument* document) {
  CDocTemplate::RemoveDocument(document);
  if (m_pOnlyDoc == document) m_pOnlyDoc = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const { return m_pOnlyDoc != nullptr ? kOnlyPosition : nullptr; }

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& position) const {
  CDocument* document = position == kOnlyPosition ? m_pOnlyDoc : nullptr;
  // Clearing the position ends a caller's loop after the one document.
  position = nullptr;
  return document;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR path, BOOL makeVisible) {
  if (path != nullptr) return nullptr;
  if (m_pOnlyDoc != nullptr) {
    // The one document starts afresh in its frame.
    CDocument* document = m_pOnlyDoc;
    // SaveModified is asked first, since OnNewDocument throws the contents away.
    if (!document->SaveModified() || !document->OnNewDocument()) return nullptr;
    if (CFrameWnd* frame = FrameOf(document)) InitialUpdateFrame(frame, document, makeVisible);
    return document;
  }
  CDocument* document = CreateNewDocument();
  if (document == nullptr) return nullptr;
  // The document lives on while its frame is made, though the frame may have no view yet.
  BOOL autoDelete = document->m_bAutoDelete;
  document->m_bAutoDelete = FALSE;
  CFrameWnd* frame = CreateNewFrame(document);
  document->m_bAutoDelete = autoDelete;
  if (frame == nullptr || !document->OnNewDocument()) {
    // If destroying the frame takes the last view away, the document may delete itself, which sets
    // m_pOnlyDoc to null; the test below then prevents a second delete. A frame without a view
    // leaves the document to be deleted here.
    if (frame != nullptr) frame->DestroyWindow();
    if (m_pOnlyDoc == document) {
      RemoveDocument(document);
      delete document;
    }
    return nullptr;
  }
  CWinThread* thread = AfxGetThread();
  if (thread != nullptr && thread->m_pMainWnd == nullptr) thread->m_pMainWnd = frame;
  InitialUpdateFrame(frame, document, makeVisible);
  return document;
}
