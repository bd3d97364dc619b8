// CDocument: the data that one or more views show. A document made by a template belongs to
// it; its views add themselves when they are made and remove themselves when they go, and a
// document whose last view goes closes itself (m_bAutoDelete). A view that is not made through
// a template can be given a document with AddView all the same.
#pragma once

#include "platform/afx/collections.h"
#include "platform/afx/cstring.h"
#include "platform/afx/message_map.h"

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)

 public:
  CDocument() = default;
  // Leaves its template; the views must be gone.
  ~CDocument() override;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  const CString& GetTitle() const { return m_strTitle; }
  // Sets the title and the titles of the frames that show it.
  virtual void SetTitle(LPCSTR title);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  void AddView(CView* view);
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
  CView* GetNextView(POSITION& position) const;
  // Calls OnUpdate of every view but `sender`.
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

  // A fresh, empty document: the contents go and nothing is modified.
  virtual BOOL OnNewDocument();
  // Destroys the frames that show the document, then deletes it when m_bAutoDelete.
  virtual void OnCloseDocument();
  virtual void DeleteContents() {}
  // Whether the document may close: the system keeps its data in its data files, not in
  // documents, so a document has nothing of its own to save; a class that has overrides this.
  virtual BOOL SaveModified() { return TRUE; }
  // Whether `frame` may close: when another frame shows the document too, or SaveModified.
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  // After a view came or went: the last view's going closes the document (m_bAutoDelete).
  virtual void OnChangedViewList();
  // Its own handlers, then its template's.
  BOOL OnCmdMsg(UINT id, UINT code, void* extra) override;

  BOOL m_bAutoDelete = TRUE;

 protected:
  CString m_strTitle;
  CDocTemplate* m_pDocTemplate = nullptr;
  CObList m_viewList;
  BOOL m_bModified = FALSE;

 private:
  friend class CDocTemplate;
};
