// The memo window's painting: the grey ground, the two title bands with the logo and the shown
// memo's title, and the selection counter under the tree.
#include <cstdio>
#include <cstring>

#include "memo/view/memo_view.h"
#include "platform/ui/ui.h"

namespace {

constexpr COLORREF kGround = RGB(192, 192, 192);
constexpr COLORREF kBand = RGB(0, 0, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr char kTitleFace[] = "ＭＳ ゴシック";
constexpr char kRootTitle[] = "目次";
// The tree is too narrow for the counter below this width.
constexpr int kCounterWidth = 176;

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = ::CreateSolidBrush(colour);
  ::FillRect(dc, &r, brush);
  ::DeleteObject(brush);
}

HFONT TitleFont(HDC dc) {
  return ::CreateFontA(-(9 * ::GetDeviceCaps(dc, LOGPIXELSY) / 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0,
                       0, 0, 0, kTitleFace);
}

// Text drawn with its bottom at (x, y) on an opaque ground.
void BottomText(HDC dc, int x, int y, const char* text, COLORREF ink, COLORREF ground) {
  ::SetBkMode(dc, OPAQUE);
  ::SetBkColor(dc, ground);
  ::SetTextColor(dc, ink);
  UINT align = ::SetTextAlign(dc, TA_BOTTOM | TA_LEFT);
  ::TextOutA(dc, x, y, text, int(std::strlen(text)));
  ::SetTextAlign(dc, align);
}

void DrawCounter(HDC dc, const RECT& client, int treeWidth, long selected, long items) {
  HFONT font = TitleFont(dc);
  HGDIOBJ old = ::SelectObject(dc, font);
  char text[64] = "";
  if (treeWidth >= kCounterWidth) std::snprintf(text, sizeof text, "選択：%5ld／%5ld件", selected, items);
  BottomText(dc, client.left + 16, client.bottom - 5, text, RGB(0, 0, 0), kGround);
  ::SelectObject(dc, old);
  ::DeleteObject(font);
}

}  // namespace

void CMemoView::TreeCounts(long* selected, long* items) const {
  *selected = 0;
  *items = 0;
  if (m_pTree == nullptr) return;
  HWND tree = m_pTree->m_hWnd;
  long count = long(::SendMessageA(tree, TVM_GETCOUNT, 0, 0));
  long divisions = 0;
  if (auto root = LPARAM(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)); root != 0) {
    for (auto child = LPARAM(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_CHILD, root)); child != 0;
         child = LPARAM(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, child)))
      ++divisions;
    count -= 1;
  }
  count -= divisions;
  *items = count < 1 ? 0 : count;
  *selected = SelectedItemCount();
}

void CMemoView::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  RECT client;
  GetClientRect(&client);
  const int icon = ::GetSystemMetrics(SM_CYICON);
  const int w = m_nTreeWidth;
  Fill(dc, client, kGround);
  HBRUSH frame = ::CreateSolidBrush(RGB(0, 0, 0));
  ::FrameRect(dc, &client, frame);
  ::DeleteObject(frame);
  Fill(dc, RECT{1, 1, w - 2, icon + 3}, kBand);

  HFONT logo = ::CreateFontA(-(20 * ::GetDeviceCaps(dc, LOGPIXELSY) / 72), 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0,
                             0, 0, 0, "Times New Roman");
  HGDIOBJ old = ::SelectObject(dc, logo);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, kWhite);
  UINT align = ::SetTextAlign(dc, TA_BOTTOM | TA_LEFT);
  ::TextOutA(dc, 3, icon + 3, "MEMO", 4);
  ::SetTextAlign(dc, align);
  ::SelectObject(dc, old);
  ::DeleteObject(logo);

  Fill(dc, RECT{w + 1, 1, client.right - 1, icon + 3}, kBand);
  DrawTitleText(dc);
  long selected = 0, items = 0;
  TreeCounts(&selected, &items);
  DrawCounter(dc, client, w, selected, items);
  ::EndPaint(m_hWnd, &paint);
}

void CMemoView::DrawTitleText(HDC dc) {
  HFONT font = TitleFont(dc);
  HGDIOBJ old = ::SelectObject(dc, font);
  const RECT& r = m_layout.titleText;
  // A run of spaces first: a shorter title leaves nothing of the previous one.
  char blank[128];
  std::memset(blank, ' ', 127);
  blank[127] = '\0';
  BottomText(dc, r.left + 1, r.bottom, blank, kWhite, kBand);
  BottomText(dc, r.left + 1, r.bottom, m_shownTitle[0] == '\0' ? kRootTitle : m_shownTitle, kWhite, kBand);
  ::SelectObject(dc, old);
  ::DeleteObject(font);
}

void CMemoView::RedrawSelectionCount() {
  if (!::IsWindow(m_hWnd)) return;
  HDC dc = ::GetDC(m_hWnd);
  RECT client;
  GetClientRect(&client);
  long selected = 0, items = 0;
  TreeCounts(&selected, &items);
  DrawCounter(dc, client, m_nTreeWidth, selected, items);
  ::ReleaseDC(m_hWnd, dc);
}
