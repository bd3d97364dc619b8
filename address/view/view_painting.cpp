// The view's painting: the background, the bands and frames around the panes, the status line
// with its counts, and the owner-drawn children.
#include "address/view/adrs_view.h"

#include <cstdio>

#include "address/data/address_book.h"
#include "address/data/record_marks.h"
#include "address/link/adrs_link_pane.h"
#include "address/table/adrs_list_pane.h"
#include "platform/ui/ui.h"

namespace {

constexpr COLORREF kViewGrey = RGB(192, 192, 192);
constexpr COLORREF kBandNavy = RGB(0, 0, 128);

// A frame one pixel outside an area.
void FrameAround(HDC dc, RECT area) {
  Rectangle(dc, area.left - 1, area.top - 1, area.right + 1, area.bottom + 1);
}

}  // namespace

void CAdrsView::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  RECT client{0, 0, m_clientWidth, m_clientHeight};
  const ViewLayout& l = m_layout;
  int icon = GetSystemMetrics(SM_CYICON);
  HBRUSH grey = CreateSolidBrush(kViewGrey);
  FillRect(dc, &client, grey);
  DeleteObject(grey);
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  FrameRect(dc, &client, black);
  DeleteObject(black);
  HBRUSH navy = CreateSolidBrush(kBandNavy);
  RECT band{1, 1, l.splitX, icon + 8};
  FillRect(dc, &band, navy);
  if (l.detailArea) {
    RECT right{l.splitX + 3, 1, client.right - 1, icon + 8};
    FillRect(dc, &right, navy);
  }
  DeleteObject(navy);

  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
  ViewSettings shown = Settings();
  bool otherPane = shown.picture || shown.cardOrLabel != 0;
  if (l.detailArea) {
    FrameAround(dc, shown.detailList && otherPane ? l.leftPicture : l.table);
    if (shown.detailList) {
      Rectangle(dc, l.detailHeader.left, l.detailHeader.top, l.detailHeader.right, l.detailHeader.bottom);
      FrameAround(dc, l.detailList);
    } else if (otherPane) {
      FrameAround(dc, l.rightPlace);
    }
    if (m_link != nullptr && m_link->IsWindowVisible()) FrameAround(dc, l.linkPane);
  } else {
    FrameAround(dc, l.table);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);

  // The status line: shown and loaded counts at the right, marks at the left.
  HFONT font = CreateFontA(-10 * GetDeviceCaps(dc, LOGPIXELSY) / 72, 0, 0, 0, 0, FALSE, FALSE, FALSE,
                           SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ 明朝");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, kViewGrey);
  SetBkMode(dc, OPAQUE);
  char text[64];
  RECT status = l.status;
  std::snprintf(text, sizeof text, "%d/%d", int(GetDisplayCount()), int(GetRecordCount()));
  DrawTextA(dc, text, -1, &status, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
  std::snprintf(text, sizeof text, "ﾏｰｸ:%-5d", int(CountMarkedRecordsInList()));
  DrawTextA(dc, text, -1, &status, DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
  if (m_table != nullptr && m_table->m_filterMode != 0) {
    RECT filter = l.filterLabel;
    DrawTextA(dc, "抽出表示", -1, &filter, DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
  }
  SelectObject(dc, oldFont);
  DeleteObject(font);
  ::EndPaint(m_hWnd, &paint);

  // The pressed states of the format buttons follow the settings.
  ViewSettings s = Settings();
  bool pressed[4] = {s.detailList, s.cardOrLabel == 1, s.cardOrLabel == 2, s.picture};
  for (int i = 0; i < 4; ++i) {
    if (m_formatButtons[i].IsPressed() == pressed[i]) continue;
    pressed[i] ? m_formatButtons[i].SetPressed() : m_formatButtons[i].ClearPressed();
    m_formatButtons[i].Invalidate(FALSE);
  }
}

void CAdrsView::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
  CWnd* child = CWnd::FromHandle(item->hwndItem);
  if (auto* button = dynamic_cast<CButton*>(child); button != nullptr) {
    button->DrawItem(item);
    return;
  }
  if (auto* list = dynamic_cast<CListBox*>(child); list != nullptr) {
    list->DrawItem(item);
    return;
  }
  (void)id;
  Default();
}
