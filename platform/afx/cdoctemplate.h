// Document templates: what the application makes for a new document. A template pairs a
// document class, a frame class and a view class (run-time class records of creatable
// classes) under a resource id; the single-document template keeps one document in one frame
// and makes the frame the program's main window.
#pragma once

#include "platform/afx/cobject.h"
#include "platform/afx/collections.h"
#include "platform/afx/message_map.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
 public:
  CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
               const CRuntimeClass* viewClass);
  ~CDocTemplate() override = default;
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  // A new document (`path` null) shown in a frame; null when something could not be made.
  // Documents are not read from files here: a path is refused.
  virtual CDocument* OpenDocumentFile(LPCSTR path, BOOL makeVisible = TRUE) = 0;
  virtual void AddDocument(CDocument* document);
  virtual void RemoveDocument(CDocument* document);
  virtual POSITION GetFirstDocPosition() const = 0;
  virtual CDocument* GetNextDoc(POSITION& position) const = 0;
  // Asks every document whether it may close (CDocument::SaveModified).
  BOOL SaveAllModified();
  // Closes every document (and with it its frames).
  void CloseAllDocuments();

  // A document of the template's class, added to the template; null when it is not creatable.
  CDocument* CreateNewDocument();
  // A frame of the template's class showing `document` in a view of the template's class;
  // null (and the frame gone) when it could not be made.
  CFrameWnd* CreateNewFrame(CDocument* document);
  // Lets the frame's views hear OnInitialUpdate, and shows the frame when `makeVisible`.
  void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);

  UINT m_nIDResource;

 protected:
  const CRuntimeClass* m_pDocClass;
  const CRuntimeClass* m_pFrameClass;
  const CRuntimeClass* m_pViewClass;
};

class CSingleDocTemplate : public CDocTemplate {
 public:
  using CDocTemplate::CDocTemplate;
  // Closes the document it still holds.
  ~CSingleDocTemplate() override;

  // The first time a document and its frame; later the same document made new again in the
  // same frame, when the document lets go of what it holds (SaveModified).
  CDocument* OpenDocumentFile(LPCSTR path, BOOL makeVisible = TRUE) override;
  void AddDocument(CDocument* document) override;
  void RemoveDocument(CDocument* document) override;
  POSITION GetFirstDocPosition() const override;
  CDocument* GetNextDoc(POSITION& position) const override;

 private:
  CDocument* m_pOnlyDoc = nullptr;
};
