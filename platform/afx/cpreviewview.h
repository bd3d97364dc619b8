// Print preview: while it is on, the frame shows a bar of preview commands and, in place of its
// view, a CPreviewView with the pages as the printer would print them. The pages are drawn by
// the printing view's OnPrepareDC and OnPrint on a context that answers as the printer does,
// one or two at a time, fitted to the window or enlarged; the commands turn the pages, zoom,
// print and close the preview.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/afx/ccontrolbar.h"
#include "platform/afx/cscrollview.h"
#include "platform/afx/framework_messages.h"

class CFrameWnd;
class CPreviewView;
struct CPrintInfo;

// What the frame keeps while it shows a preview, to be itself again afterwards.
struct CPrintPreviewState {
  UINT nIDMainPane = AFX_IDW_PANE_FIRST;
  HMENU hMenu = 0;
  HACCEL hAccelTable = 0;
  CView* pViewActiveOld = nullptr;
  std::vector<HWND> hiddenBars;  // the control bars the preview hid
};

// The bar of preview commands along the top of the frame.
class CPreviewBar : public CControlBar {
  DECLARE_DYNAMIC(CPreviewBar)

 public:
  BOOL Create(CWnd* parent);
  // The text of the page shown, at the bar's right.
  void SetPageText(LPCSTR text);
  void EnableCommand(UINT id, BOOL enable);
  void SetCommandText(UINT id, LPCSTR text);
  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
  void OnUpdateCmdUI(CWnd*, BOOL) override {}

 protected:
  // A button's command goes to the frame, which routes it to the preview view.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT kind, int cx, int cy);

 private:
  void Layout();
  DECLARE_MESSAGE_MAP()
};

class CPreviewView : public CScrollView {
  DECLARE_DYNCREATE(CPreviewView)

 public:
  CPreviewView() = default;
  ~CPreviewView() override;

  // Starts the preview of `printView`: its OnPreparePrinting (with m_bPreview), the preview's
  // context, its OnBeginPrinting. FALSE when the view will not print.
  BOOL SetPrintView(CView* printView);
  void OnDraw(CDC* dc) override;
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

  // Ends the preview: the printing view's OnEndPrintPreview puts the frame back.
  void OnPreviewClose();
  UINT GetCurrentPage() const { return m_nCurrentPage; }
  UINT GetPageCount() const { return m_nPages; }
  int GetZoomState() const { return m_nZoomState; }
  // Draws page `page` on the preview context and keeps it as a bitmap of `width` by `height`
  // pixels (the view's own; the caller does not delete it); 0 when the document has no such
  // page.
  HBITMAP PageBitmap(UINT page, int width, int height);

  CPrintPreviewState* m_pPreviewState = nullptr;  // owned, given by DoPrintPreview
  CPreviewBar* m_pToolBar = nullptr;              // deletes itself with its window
  CView* m_pPrintView = nullptr;

 protected:
  void OnPreviewPrint();
  void OnNextPage();
  void OnPrevPage();
  void OnNumPageChange();
  void OnZoomIn();
  void OnZoomOut();
  void OnLButtonDown(UINT flags, CPoint point);
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnSize(UINT kind, int cx, int cy);
  BOOL OnEraseBkgnd(CDC* dc);

 private:
  friend class CView;
  // The pixels of the screen per printer dot at the zoom state.
  double Scale() const;
  // Where the pages lie in the view's scrolled area, at the current scale.
  CSize PageSize() const;
  CRect PageRect(UINT index) const;  // index 0 or 1 of the pages shown
  CSize ContentSize() const;
  void DropPages();
  // Sets the scroll sizes, the bar's states and texts, and repaints.
  void Update();
  // The last page known to be there; the document may have more.
  UINT LastPage() const;

  CPrintInfo* m_pPreviewInfo = nullptr;
  HDC m_hPreviewDC = 0;
  CDC* m_pPreviewDC = nullptr;
  UINT m_nCurrentPage = 1;
  UINT m_nPages = 1;     // pages side by side: 1 or 2
  int m_nZoomState = 0;  // 0 fitted, 1 half size, 2 the printed size
  UINT m_lastPage = 0;   // 0: not known yet
  bool m_begun = false;  // the printing view heard OnBeginPrinting
  std::map<UINT, std::pair<SIZE, HBITMAP>> m_pages;  // the bitmaps drawn, by page
  DECLARE_MESSAGE_MAP()
};
