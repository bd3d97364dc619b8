/*
 * Shows a document's pages on screen as they will print, by letting the document's own view draw
 * them into a preview device context made from the printer's. SetPrintView must succeed first: it
 * prepares the print job and creates that context. Painting then asks for each visible page as a
 * bitmap, which is drawn on first use and kept until the page size or layout changes. Paging,
 * zooming and resizing change the state and go through Update, which refreshes scroll range, tool
 * bar and window. The document's end may be discovered only by drawing, so the last page can move
 * down as pages are asked for.
 */
#include "platform/afx/cpreviewview.h"

#include <algorithm>
#include <cmath>

#include "platform/afx/cframewnd.h"
#include "platform/afx/cprintdialog.h"
#include "platform/afx/cprintinfo.h"
#include "platform/afx/cwinapp.h"
#include "platform/afx/gdi_classes.h"
#include "platform/ui/print_preview.h"

namespace {

constexpr int kMargin = 8;      // around the pages
constexpr int kGap = 8;         // between two pages
constexpr int kShadow = 4;
constexpr double kScreenDotsPerInch = 96.0;

}  // namespace

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
  ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
  ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
  ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
  ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
  ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
  ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
  ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPreviewView::~CPreviewView() {
  DropPages();
  if (m_pPreviewDC != nullptr) {
    // Takes the handle back from the wrapper, so that the DeleteDC below is what frees it.
    m_pPreviewDC->Detach();
    delete m_pPreviewDC;
  }
  if (m_hPreviewDC != 0) ::DeleteDC(m_hPreviewDC);
  delete m_pPreviewInfo;  // and the printer's context its dialog holds
  delete m_pPreviewState;
}

// On FALSE the objects made so far stay in the members, and the destructor frees them.
BOOL CPreviewView::SetPrintView(CView* printView) {
  m_pPrintView = printView;
  m_pPreviewInfo = new CPrintInfo;
  // Set before OnPreparePrinting, so that the view can tell a preview from a real print job.
  m_pPreviewInfo->m_bPreview = TRUE;
  if (printView == nullptr || !printView->OnPreparePrinting(m_pPreviewInfo)) return FALSE;
  // The view may have changed the printer's settings after its context was made (a module
  // setting its paper): the preview shows the pages on the sheet they will print on.
  CPrintDialog* dialog = m_pPreviewInfo->m_pPD;
  HDC prepared = dialog->m_pd.hDC;
  // The old context is deleted only once a new one exists; if making it fails, the old handle is
  // put back and the preview uses that. With no context to begin with, none is made and the
  // function returns FALSE below.
  if (prepared != 0 && dialog->CreatePrinterDC() != 0) ::DeleteDC(prepared);
  else dialog->m_pd.hDC = prepared;
  HDC printer = dialog->m_pd.hDC;
  m_hPreviewDC = printer != 0 ? CreatePreviewDC(printer) : 0;
  if (m_hPreviewDC == 0) return FALSE;
  m_pPreviewDC = new CDC;
  m_pPreviewDC->Attach(m_hPreviewDC);
  m_pPreviewDC->m_bPrinting = TRUE;
  m_nPages = m_pPreviewInfo->m_nNumPreviewPages == 2 ? 2 : 1;
  // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
  // With a first page of 3 and a last of 1, both bounds become 3.
  m_nCurrentPage = std::clamp(m_pPreviewInfo->m_nCurPage, m_pPreviewInfo->GetMinPage(),
                              std::max(m_pPreviewInfo->GetMinPage(), m_pPreviewInfo->GetMaxPage()));
  printView->OnBeginPrinting(m_pPreviewDC, m_pPreviewInfo);
  m_begun = true;
  return TRUE;
}

// Screen pixels per printer dot. A 5100 by 6600 dot page at 600 dpi in an 816 by 676 window fits
// at min(800 / 5100, 660 / 6600) = 0.1. Printed size is 96 / 600 = 0.16, so the three zoom states
// give 0.1, 0.13 and 0.16. In a window so large that the fitted page exceeds printed size, all
// three give the fitted scale.
double CPreviewView::Scale() const {
  if (m_hPreviewDC == 0) return 1.0;
  int dpi = std::max(1, ::GetDeviceCaps(m_hPreviewDC, LOGPIXELSX));
  int width = std::max(1, ::GetDeviceCaps(m_hPreviewDC, PHYSICALWIDTH));
  int height = std::max(1, ::GetDeviceCaps(m_hPreviewDC, PHYSICALHEIGHT));
  CRect client;
  GetClientRect(&client);
  double across = double(client.Width() - 2 * kMargin - int(m_nPages - 1) * kGap) / (double(m_nPages) * width);
  double down = double(client.Height() - 2 * kMargin) / height;
  // The floor keeps the scale positive when the window is smaller than the margins.
  double fit = std::max(0.01, std::min(across, down));
  double printed = kScreenDotsPerInch / dpi;
  switch (m_nZoomState) {
    case 1: return std::max(fit, (fit + printed) / 2);
    case 2: return std::max(fit, printed);
    default: return fit;
  }
}

CSize CPreviewView::PageSize() const {
  double s = Scale();
  return CSize(std::max(1, int(::GetDeviceCaps(m_hPreviewDC, PHYSICALWIDTH) * s)),
               std::max(1, int(::GetDeviceCaps(m_hPreviewDC, PHYSICALHEIGHT) * s)));
}

CSize CPreviewView::ContentSize() const {
  CSize page = PageSize();
  return CSize(2 * kMargin + int(m_nPages) * page.cx + int(m_nPages - 1) * kGap, 2 * kMargin + page.cy);
}

// The result is in content coordinates and takes no account of scrolling; a click position in the
// window needs the scroll position added before it is compared.
CRect CPreviewView::PageRect(UINT index) const {
  CSize page = PageSize(), content = ContentSize();
  CRect client;
  GetClientRect(&client);
  // Pages smaller than the window stand in its middle.
  int left = std::max(0, (client.Width() - content.cx) / 2) + kMargin + int(index) * (page.cx + kGap);
  int top = std::max(0, (client.Height() - content.cy) / 2) + kMargin;
  return CRect(left, top, left + page.cx, top + page.cy);
}

void CPreviewView::DropPages() {
  // The map owns its bitmaps, so they are deleted before the entries go.
  for (auto& [page, drawn] : m_pages) ::DeleteObject(drawn.second);
  m_pages.clear();
}

UINT CPreviewView::LastPage() const {
  UINT last = m_pPreviewInfo != nullptr ? m_pPreviewInfo->GetMaxPage() : 1;
  // Zero in m_lastPage means that no end has been found by drawing yet, and the print job's own
  // maximum stands.
  return m_lastPage != 0 ? std::min(last, m_lastPage) : last;
}

// Returns the page's bitmap at this size, or 0 if there is no such page or drawing failed. The map
// keeps ownership: callers must not delete it, and it lasts until DropPages or a request for the
// same page at another size.
HBITMAP CPreviewView::PageBitmap(UINT page, int width, int height) {
  auto kept = m_pages.find(page);
  if (kept != m_pages.end()) {
    if (kept->second.first.cx == width && kept->second.first.cy == height) return kept->second.second;
    ::DeleteObject(kept->second.second);
    m_pages.erase(kept);
  }
  CPrintInfo& info = *m_pPreviewInfo;
  if (page < info.GetMinPage() || page > LastPage()) return 0;
  if (::StartPage(m_hPreviewDC) <= 0) return 0;
  info.m_nCurPage = page;
  // Reset for each page, because the view clears it to say that the document is over.
  info.m_bContinuePrinting = TRUE;
  m_pPrintView->OnPrepareDC(m_pPreviewDC, &info);
  if (!info.m_bContinuePrinting) {
    ::EndPage(m_hPreviewDC);
    // The view refused this page before drawing it: if page 4 is refused, 3 is the last.
    m_lastPage = page - 1;
    return 0;
  }
  // Must follow OnPrepareDC, which may set a mapping mode: the printable area is taken in device
  // pixels and converted to the logical units the view draws in.
  info.m_rectDraw.SetRect(0, 0, m_pPreviewDC->GetDeviceCaps(HORZRES), m_pPreviewDC->GetDeviceCaps(VERTRES));
  m_pPreviewDC->DPtoLP(&info.m_rectDraw);
  m_pPrintView->OnPrint(m_pPreviewDC, &info);
  ::EndPage(m_hPreviewDC);
  if (!info.m_bContinuePrinting) {
    // The document ends on this page, or before it when it has fewer.
    if (info.GetMaxPage() < page) {
      m_lastPage = info.GetMaxPage();
      return 0;
    }
    m_lastPage = page;
  }
  HBITMAP bitmap = CreatePreviewPageBitmap(m_hPreviewDC, width, height);
  // A failed bitmap isn't stored, so the next request draws the page again.
  if (bitmap != 0) m_pages[page] = {SIZE{width, height}, bitmap};
  return bitmap;
}

void CPreviewView::OnPrepareDC(CDC* dc, CPrintInfo* info) { CScrollView::OnPrepareDC(dc, info); }

BOOL CPreviewView::OnEraseBkgnd(CDC*) { return TRUE; }  // OnDraw paints every pixel

void CPreviewView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  CSize content = ContentSize();
  // Covers the window or the content, whichever is larger each way, because nothing erases the
  // background beforehand.
  CRect all(0, 0, std::max<int>(client.Width(), content.cx), std::max<int>(client.Height(), content.cy));
  dc->FillSolidRect(&all, ::GetSysColor(COLOR_APPWORKSPACE));
  if (m_hPreviewDC == 0) return;
  CSize page = PageSize();
  for (UINT i = 0; i < m_nPages; ++i) {
    HBITMAP bitmap = PageBitmap(m_nCurrentPage + i, page.cx, page.cy);
    if (bitmap == 0) continue;
    CRect r = PageRect(i);
    dc->FillSolidRect(r.left + kShadow, r.top + kShadow, page.cx, page.cy, RGB(64, 64, 64));
    CDC memory;
    memory.CreateCompatibleDC(dc);
    HGDIOBJ old = memory.SelectObject(HGDIOBJ(bitmap));
    dc->BitBlt(r.left, r.top, page.cx, page.cy, &memory, 0, 0, SRCCOPY);
    // Frees the page bitmap from the memory context, since a bitmap still selected there can't be
    // deleted or selected into another one later.
    memory.SelectObject(old);
    CRect frame(r.left - 1, r.top - 1, r.right + 1, r.bottom + 1);
    ::FrameRect(dc->m_hDC, &frame, HBRUSH(::GetStockObject(BLACK_BRUSH)));
  }
}

void CPreviewView::Update() {
  CSize content = ContentSize();
  SetScrollSizes(MM_TEXT, content);
  if (m_pToolBar != nullptr) {
    const CPrintInfo& info = *m_pPreviewInfo;
    m_pToolBar->EnableCommand(AFX_ID_PREVIEW_PREV, m_nCurrentPage > info.GetMinPage());
    // With pages 3 and 4 shown and 5 the last, 3 + 2 <= 5 keeps the button enabled.
    m_pToolBar->EnableCommand(AFX_ID_PREVIEW_NEXT, m_nCurrentPage + m_nPages <= LastPage());
    m_pToolBar->EnableCommand(AFX_ID_PREVIEW_ZOOMIN, m_nZoomState < 2);
    m_pToolBar->EnableCommand(AFX_ID_PREVIEW_ZOOMOUT, m_nZoomState > 0);
    // The caption names what a press will switch to, not the present state.
    m_pToolBar->SetCommandText(AFX_ID_PREVIEW_NUMPAGE, m_nPages == 1 ? "2 ページ(&T)" : "1 ページ(&T)");
    // The page description's first line names one page, its second a range.
    CString description = info.m_strPageDesc;
    // A description such as "Page %u\nPages %u-%u" is split at the line break. Without a break the
    // same text serves for both cases.
    int end = description.Find('\n');
    CString one = end >= 0 ? description.Left(end) : description;
    CString range = end >= 0 ? description.Mid(end + 1) : description;
    if (range.Find('\n') >= 0) range = range.Left(range.Find('\n'));
    CString text;
    UINT last = m_nCurrentPage + m_nPages - 1;
    // The single form is also used in two-page mode when the second page lies past the end.
    if (m_nPages == 1 || last > LastPage()) text.Format(one, m_nCurrentPage);
    else text.Format(range, m_nCurrentPage, last);
    m_pToolBar->SetPageText(text);
  }
  Invalidate(FALSE);
}

void CPreviewView::OnNextPage() {
  // The next page counts only when the document has it: it is drawn to find out.
  CSize page = PageSize();
  // Moves by one page even when two are shown, so 3 and 4 become 4 and 5. Update follows on
  // failure too, as the attempt may have found the last page and the button must then be disabled.
  if (PageBitmap(m_nCurrentPage + m_nPages, page.cx, page.cy) != 0) ++m_nCurrentPage;
  Update();
}

void CPreviewView::OnPrevPage() {
  if (m_nCurrentPage > m_pPreviewInfo->GetMinPage()) --m_nCurrentPage;
  Update();
}

void CPreviewView::OnNumPageChange() {
  m_nPages = m_nPages == 1 ? 2 : 1;
  // Two pages where only one is left show the one before too.
  if (m_nPages == 2 && m_nCurrentPage + 1 > LastPage() && m_nCurrentPage > m_pPreviewInfo->GetMinPage()) {
    --m_nCurrentPage;
  }
  DropPages();
  Update();
}

void CPreviewView::OnZoomIn() {
  if (m_nZoomState < 2) ++m_nZoomState;
  DropPages();
  Update();
}

void CPreviewView::OnZoomOut() {
  if (m_nZoomState > 0) --m_nZoomState;
  DropPages();
  Update();
}

void CPreviewView::OnLButtonDown(UINT, CPoint point) {
  // A click enlarges the page round the point clicked, and at the largest size fits it again.
  CPoint scrolled = GetScrollPosition();
  CSize before = ContentSize();
  // The click is remembered as a fraction of the content, since the pixel size is about to change.
  double x = double(point.x + scrolled.x) / std::max<int>(1, before.cx);
  double y = double(point.y + scrolled.y) / std::max<int>(1, before.cy);
  m_nZoomState = m_nZoomState < 2 ? m_nZoomState + 1 : 0;
  DropPages();
  Update();
  CSize after = ContentSize();
  // Brings the same spot back under the mouse. A click at 300 in unscrolled content 600 wide is
  // 0.5; at a new width of 1200 that is 600, so the view scrolls to 600 - 300 = 300.
  ScrollToPosition(CPoint(int(x * after.cx) - point.x, int(y * after.cy) - point.y));
}

void CPreviewView::OnKeyDown(UINT key, UINT, UINT) {
  switch (key) {
    case VK_ESCAPE: OnPreviewClose(); return;  // the view is gone afterwards
    case VK_NEXT: OnNextPage(); return;
    case VK_PRIOR: OnPrevPage(); return;
    default: Default();
  }
}

void CPreviewView::OnSize(UINT kind, int cx, int cy) {
  CScrollView::OnSize(kind, cx, cy);
  DropPages();
  // A size message can come before SetPrintView has made the context, when there is nothing to lay
  // out yet.
  if (m_hPreviewDC != 0) Update();
}

void CPreviewView::OnPreviewClose() {
  if (m_pPrintView != nullptr) m_pPrintView->OnEndPrintPreview(m_pPreviewDC, m_pPreviewInfo, POINT{0, 0}, this);
}

void CPreviewView::OnPreviewPrint() {
  // Fetched before closing and kept in a local, because no member may be touched once the view is
  // gone.
  CWnd* main = AfxGetMainWnd();
  OnPreviewClose();  // the view is gone afterwards
  if (main != nullptr) main->SendMessage(WM_COMMAND, ID_FILE_PRINT);
}
