// CView: a child window that shows a document. Painting goes through OnPrepareDC and OnDraw;
// OnUpdate hears that the document changed (by default the whole view is repainted) and
// OnInitialUpdate that the frame is about to be shown. A view lives on the heap and deletes
// itself after its window's last message. Printing calls the Print virtuals in this order:
// OnPreparePrinting once, OnBeginPrinting, then OnPrepareDC and OnPrint for each page, then
// OnEndPrinting; screen painting passes OnPrepareDC no print information.
#pragma once

#include "platform/afx/cwnd.h"

class CDC;
class CDocument;
class CPreviewView;
struct CPrintInfo;
struct CPrintPreviewState;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  // Leaves its document.
  ~CView() override;
  CDocument* GetDocument() const { return m_pDocument; }

  virtual void OnDraw(CDC* dc) = 0;
  // Sets the context up for OnDraw or OnPrint; `info` is null on the screen.
  virtual void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr);
  // Before the frame is first shown, and when the document is made new again: OnUpdate.
  virtual void OnInitialUpdate();
  // The document changed (`hint` and `hintObject` say how, as the sender chose): repaints all.
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  // The frame made this view active, or another one: the active view takes the focus.
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);
  // Whether an object of the document is selected in the view.
  virtual BOOL IsSelected(const CObject*) const { return FALSE; }

  // Printing. A view prints only when OnPreparePrinting says it will (FALSE here: a view that
  // prints overrides it); OnPrint draws the page with OnDraw.
  virtual BOOL OnPreparePrinting(CPrintInfo*) { return FALSE; }
  virtual void OnBeginPrinting(CDC*, CPrintInfo*) {}
  virtual void OnPrint(CDC* dc, CPrintInfo*) { OnDraw(dc); }
  virtual void OnEndPrinting(CDC*, CPrintInfo*) {}
  // After the print preview ends: OnEndPrinting, and the frame as it was before.
  virtual void OnEndPrintPreview(CDC* dc, CPrintInfo* info, POINT point, CPreviewView* view);

  // The frame-or-view class when none is given.
  BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
  // Its own handlers, then its document's.
  BOOL OnCmdMsg(UINT id, UINT code, void* extra) override;
  void PostNcDestroy() override { delete this; }

 protected:
  CView() = default;
  int OnCreate(LPCREATESTRUCTA create);
  void OnPaint();
  LRESULT OnMouseActivate(WPARAM wParam, LPARAM lParam);
  LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

  // The framework's part of OnPreparePrinting: the print dialog, or with m_bDirect or
  // m_bPreview the program's printer as it stands, and its context in info->m_pPD. FALSE when
  // cancelled or when there is no printer.
  BOOL DoPreparePrinting(CPrintInfo* info);
  // ID_FILE_PRINT (the print dialog first) and ID_FILE_PRINT_DIRECT (without it): prints the
  // pages, showing which one goes while it does, with a Cancel button.
  void OnFilePrint();
  // ID_FILE_PRINT_PREVIEW: shows the pages in the frame instead of printing them.
  void OnFilePrintPreview();
  // Puts the frame into preview mode with a view of `previewViewClass` (a CPreviewView) for
  // `printView`; the view owns `state` from then on. FALSE when the preview could not start.
  BOOL DoPrintPreview(UINT toolBarId, CView* printView, const CRuntimeClass* previewViewClass,
                      CPrintPreviewState* state);

  CDocument* m_pDocument = nullptr;

 private:
  friend class CDocument;
  DECLARE_MESSAGE_MAP()
};
