#include "schedule/view/hour_bar_list_box.h"

#include <algorithm>
#include <cstdio>

void CHourBarListBox::PreSubclassWindow() {
  ResetContent();
  for (int i = 0; i < kHourBarCells; ++i) SetItemData(AddString(""), DWORD_PTR(i));
  RECT client;
  GetClientRect(&client);
  // The whole day in one row.
  SendMessage(LB_SETCOLUMNWIDTH, WPARAM(std::max(1, int(client.right) / kHourBarCells)));
  SetItemHeight(0, UINT(std::max(1, int(client.bottom))));
}

void CHourBarListBox::SelectCells(int first, int last) {
  SetSel(-1, FALSE);
  first = std::clamp(first, 0, kHourBarCells - 1);
  last = std::clamp(last, first, kHourBarCells - 1);
  for (int i = first; i <= last; ++i) SetSel(i, TRUE);
}

BOOL CHourBarListBox::GetSelectedSpan(int* first, int* last) const {
  int cells[kHourBarCells];
  const int count = GetSelItems(kHourBarCells, cells);
  if (count <= 0) return FALSE;
  *first = *std::min_element(cells, cells + count);
  *last = *std::max_element(cells, cells + count);
  return TRUE;
}

void CHourBarListBox::ScrollToCell(int cell) {
  RECT client;
  GetClientRect(&client);
  RECT first;
  if (GetItemRect(0, &first) == LB_ERR) return;
  const bool allShown = (first.right - first.left) * kHourBarCells <= client.right;
  SetTopIndex(allShown ? 0 : std::clamp(cell, 0, kHourBarCells - 1));
}

void CHourBarListBox::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  const int cell = int(item->itemID);
  int saved = dc->SaveDC();
  RECT rect = item->rcItem;
  dc->FillSolidRect(&rect, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // A line at every full hour, a short tick at the half hour below the hour's number (which
  // stands centred over the tick).
  const COLORREF ink = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  TEXTMETRICA metrics{};
  dc->GetTextMetrics(&metrics);
  const int belowText = (rect.top + rect.bottom + metrics.tmHeight) / 2;
  RECT tick = {rect.left, cell % 2 == 0 ? rect.top : std::max((rect.top + rect.bottom) / 2, belowText), rect.left + 1,
               rect.bottom};
  dc->FillSolidRect(&tick, GetSysColor(COLOR_GRAYTEXT));
  // The hour stands over both of its cells: each cell draws its half of it.
  char text[12];  // room for any int, though hours have two digits
  std::snprintf(text, sizeof text, "%d", cell / 2);
  const int width = rect.right - rect.left;
  const int left = rect.left - (cell % 2) * width;
  RECT label = {left + 1, rect.top, left + 2 * width, rect.bottom};
  dc->IntersectClipRect(&rect);
  dc->SetTextColor(ink);
  dc->SetBkMode(TRANSPARENT);
  dc->DrawText(text, -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc->RestoreDC(saved);
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&item->rcItem);
}
