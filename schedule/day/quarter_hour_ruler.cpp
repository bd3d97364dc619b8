#include "schedule/day/quarter_hour_ruler.h"

#include <algorithm>
#include <cstdio>

#include "platform/afx/ctime.h"
#include "schedule/day/day_geometry.h"
#include "schedule/records/record_util.h"

namespace {

constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);

int PresentQuarter() {
  CTime now = CTime::GetCurrentTime();
  return std::clamp((now.GetHour() * 60 + now.GetMinute()) / 15, 0, kSlotsPerDay - 1);
}

void Rule(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

}  // namespace

BEGIN_MESSAGE_MAP(CQuarterHourRuler, CListBox)
  ON_WM_SIZE()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CQuarterHourRuler::FillQuarters() {
  ModifyStyle(0, WS_CLIPCHILDREN);
  ResetContent();
  for (int i = 0; i < kSlotsPerDay; ++i) AddString("");
  SetItemHeight(0, kSlotHeight);
}

void CQuarterHourRuler::ShowPresentQuarter() {
  int now = PresentQuarter();
  SendMessage(LB_SETCARETINDEX, WPARAM(now));
  SetTopIndex(now);
  PlaceColumns();
  SetRedraw(TRUE);
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CQuarterHourRuler::OnSize(UINT, int, int) {
  Default();
  PlaceColumns();
}

void CQuarterHourRuler::OnVScroll(UINT code, UINT, CWnd*) {
  Default();
  if (code == SB_ENDSCROLL) return;
  PlaceColumns();
  // The columns follow at once rather than at the next paint.
  for (HWND column = ::GetWindow(m_hWnd, GW_CHILD); column != 0; column = ::GetWindow(column, GW_HWNDNEXT)) {
    ::UpdateWindow(column);
  }
}

void CQuarterHourRuler::DrawQuarter(const DRAWITEMSTRUCT& item, int rulerWidth, int hourRuleRight) const {
  HDC dc = item.hDC;
  RECT box = item.rcItem;
  int q = int(item.itemID);
  FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  CRecordUtil::EnsureTextContrast(dc);
  // Each quarter draws its part of the label of the whole hour, left of the ruler's line.
  const int line = box.left + rulerWidth - 1;
  RECT hour = {box.left, box.top - kSlotHeight * (q % 4), line, box.bottom + kSlotHeight * (3 - q % 4)};
  int saved = SaveDC(dc);
  IntersectClipRect(dc, box.left, box.top, line, box.bottom);
  char label[8];
  std::snprintf(label, sizeof label, "%d", q / 4 % 100);
  DrawTextA(dc, label, -1, &hour, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  RestoreDC(dc, saved);
  Rule(dc, line, box.top, line, box.bottom, GetSysColor(COLOR_WINDOWTEXT));
  if (q % 4 == 3) Rule(dc, box.left, box.bottom - 1, hourRuleRight, box.bottom - 1, kGrey);
}
