// The bar of a print preview: push buttons for its commands and the text of the page shown.
#include <iterator>

#include "platform/afx/cpreviewview.h"
#include "platform/afx/window_classes.h"

namespace {

struct Button {
  UINT id;
  const char* text;
};

// The order here is the order on the bar from left to right. Create, Layout and CalcFixedLayout
// all run from this table, so a new entry gets its window, place and width without further
// changes.
constexpr Button kButtons[] = {
    {AFX_ID_PREVIEW_PRINT, "印刷(&P)..."},  {AFX_ID_PREVIEW_NEXT, "次ページ(&N)"},
    {AFX_ID_PREVIEW_PREV, "前ページ(&V)"},  {AFX_ID_PREVIEW_NUMPAGE, "2 ページ(&T)"},
    {AFX_ID_PREVIEW_ZOOMIN, "拡大(&I)"},    {AFX_ID_PREVIEW_ZOOMOUT, "縮小(&O)"},
    {AFX_ID_PREVIEW_CLOSE, "閉じる(&C)"},
};

// The id of the text control among the bar's children. It must differ from every button id, as
// GetDlgItem finds them all in the same window.
constexpr int kPageText = 1;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 24;
constexpr int kGap = 4;

}  // namespace

IMPLEMENT_DYNAMIC(CPreviewBar, CControlBar)

BEGIN_MESSAGE_MAP(CPreviewBar, CControlBar)
  ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CPreviewBar::Create(CWnd* parent) {
  m_dwStyle = CBRS_TOP | CBRS_BORDER_BOTTOM;
  if (!CWnd::Create(AfxControlBarClass(), nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, 0, 0},
                    parent, AFX_IDW_PREVIEW_BAR)) {
    return FALSE;
  }
  HFONT font = HFONT(::GetStockObject(DEFAULT_GUI_FONT));
  for (const Button& button : kButtons) {
    HWND made = ::CreateWindowExA(0, "Button", button.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 0,
                                  kButtonWidth, kButtonHeight, m_hWnd, HMENU(button.id), 0, nullptr);
    ::SendMessageA(made, WM_SETFONT, WPARAM(font), 0);
  }
  HWND text = ::CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 120, kButtonHeight, m_hWnd,
                                HMENU(kPageText), 0, nullptr);
  ::SendMessageA(text, WM_SETFONT, WPARAM(font), 0);
  // The children were all made at 0, 0. Any WM_SIZE sent while the bar itself was being created
  // came before they existed, so they are placed here.
  Layout();
  return TRUE;
}

void CPreviewBar::SetPageText(LPCSTR text) { ::SetDlgItemTextA(m_hWnd, kPageText, text); }

void CPreviewBar::EnableCommand(UINT id, BOOL enable) {
  if (HWND button = ::GetDlgItem(m_hWnd, int(id))) ::EnableWindow(button, enable);
}

void CPreviewBar::SetCommandText(UINT id, LPCSTR text) { ::SetDlgItemTextA(m_hWnd, int(id), text); }

CSize CPreviewBar::CalcFixedLayout(BOOL, BOOL) {
  CSize border = BorderSize(TRUE);
  // Seven buttons give 7 * (84 + 4) + 120 + 4 = 740 pixels; the height is 24 + 2 * 4 plus the
  // border.
  int width = int(std::size(kButtons)) * (kButtonWidth + kGap) + 120 + kGap;
  return CSize(width, kButtonHeight + 2 * kGap + border.cy);
}

BOOL CPreviewBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The buttons' commands belong to the frame, which gives them to its active view.
  CWnd* owner = GetParent();
  // Without a parent there is no one to pass the command to, so the base class handles it.
  if (owner == nullptr) return CControlBar::OnCommand(wParam, lParam);
  owner->SendMessage(WM_COMMAND, wParam, lParam);
  return TRUE;
}

void CPreviewBar::OnSize(UINT, int, int) { Layout(); }

void CPreviewBar::Layout() {
  int x = kGap;
  for (const Button& button : kButtons) {
    if (HWND b = ::GetDlgItem(m_hWnd, int(button.id))) ::MoveWindow(b, x, kGap, kButtonWidth, kButtonHeight, TRUE);
    // Advances even when a button is missing, so the others keep their places.
    x += kButtonWidth + kGap;
  }
  // After seven buttons x is 620, so the text starts at 624. Moving it down 5 and cutting its
  // height by 5 keeps its lower edge level with the buttons'.
  if (HWND text = ::GetDlgItem(m_hWnd, kPageText)) ::MoveWindow(text, x + kGap, kGap + 5, 120, kButtonHeight - 5, TRUE);
}
