/*
 * Keeps the day of a cell in the item data of its line and does the work through that: selection
 * masks, marks, keys and drawing all look the day up there, whichever of the two layouts is shown.
 * The list box counts its lines down the columns, so days that stand side by side are several
 * lines apart. One of the Init methods may be called again at any time to change the month.
 */
#include "schedule/view/day_pick_list_box.h"

#include <cstdio>

#include "platform/base/calendar_days.h"

namespace {

constexpr int kGridRows = 5;
constexpr int kCalendarRows = 6;
constexpr int kColumns = 7;
constexpr COLORREF kMarkColour = 0x0000FF;

// The line of day d in the 7 x 5 grid: row (d - 1) / 7, column (d - 1) % 7, lines counted down
// the columns.
int GridLine(int day) { return (day - 1) / kColumns + ((day - 1) % kColumns) * kGridRows; }

}  // namespace

BEGIN_MESSAGE_MAP(CDayPickListBox, CListBox)
  ON_WM_KEYDOWN()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CDayPickListBox::Layout(int rows) {
  RECT client;
  GetClientRect(&client);
  // Heights and widths are rounded down to whole pixels but kept at 1 or more, even for a client
  // area of no size.
  SetItemHeight(0, UINT(std::max(1, int(client.bottom) / rows)));
  SendMessage(LB_SETCOLUMNWIDTH, WPARAM(std::max(1, int(client.right) / kColumns)));
}

void CDayPickListBox::PreSubclassWindow() {
  ResetContent();
  for (int i = 0; i < kGridRows * kColumns; ++i) SetItemData(AddString(""), 0);
  for (int day = 1; day <= 31; ++day) SetItemData(GridLine(day), DWORD_PTR(day));
  Layout(kGridRows);
}

void CDayPickListBox::InitMonthDays(int dayCount) {
  // Writing the plain day number also removes a mark left by SetSelMask.
  for (int day = 1; day <= 31; ++day) SetItemData(GridLine(day), DWORD_PTR(day <= dayCount ? day : 0));
  SendMessage(LB_SETCARETINDEX, 0, FALSE);
  Invalidate();
}

void CDayPickListBox::InitMonthCalendar(CTime date) {
  m_month = date;
  ResetContent();
  for (int i = 0; i < kCalendarRows * kColumns; ++i) SetItemData(AddString(""), 0);
  const int year = date.GetYear();
  const int month = date.GetMonth();
  const int days = DaysInMonth(year, month);
  for (int day = 1; day <= days; ++day) {
    const int weekday = CTime(year, month, day, 0, 0, 0).GetDayOfWeek();
    SetItemData((weekday - 1) * kCalendarRows + (day - weekday + 6) / kColumns, DWORD_PTR(day));
  }
  Layout(kCalendarRows);
  SendMessage(LB_SETCARETINDEX, WPARAM(std::max(LineOfDay(1), 0)), FALSE);
}

int CDayPickListBox::DayAt(int line) {
  DWORD_PTR data = GetItemData(line);
  // The error value is tested before masking, since its low 16 bits would otherwise read as day
  // 65535; the mask drops the mark bit.
  return data == DWORD_PTR(LB_ERR) ? 0 : int(data & 0xFFFF);
}

int CDayPickListBox::LineOfDay(int day) {
  for (int i = 0; i < GetCount(); ++i)
    if (DayAt(i) == day && day != 0) return i;
  return -1;
}

uint32_t CDayPickListBox::GetSelMask() {
  uint32_t mask = 0;
  for (int i = 0; i < GetCount(); ++i) {
    DWORD_PTR data = GetItemData(i);
    // The & 31 also removes the mark: a marked day 5 holds 0x80000005, which gives bit 4 as an
    // unmarked one does.
    if (GetSel(i) > 0 && data != 0) mask |= 1u << ((uint32_t(data) - 1) & 31);
  }
  return mask;
}

void CDayPickListBox::SetSelMask(uint32_t mask) {
  // Day 31 uses bit 30, so bit 31 is free to choose the mode: 0x80000005 marks days 1 and 3, while
  // 5 selects them.
  const bool marking = (mask & kMarkedDay) != 0;
  if (!marking) SetSel(-1, FALSE);
  for (int i = 0; i < GetCount(); ++i) {
    int day = DayAt(i);
    if (day == 0) continue;
    bool inMask = (mask & (1u << ((day - 1) & 31))) != 0;
    if (marking) {
      SetItemData(i, DWORD_PTR(inMask ? uint32_t(day) | kMarkedDay : uint32_t(day)));
    } else if (inMask) {
      SetSel(i, TRUE);
    }
  }
  SendMessage(LB_SETCARETINDEX, WPARAM(std::max(LineOfDay(1), 0)), FALSE);
  Invalidate();
}

void CDayPickListBox::OnKeyDown(UINT key, UINT, UINT) {
  // The arrows step by day and not by line, so right from day 7 reaches day 8 in the next row.
  // Other keys keep the list box's own handling.
  const int day = DayAt(GetCaretIndex());
  int target = 0;
  switch (key) {
    case VK_LEFT: target = day - 1; break;
    case VK_UP: target = day - kColumns; break;
    case VK_RIGHT: target = day + 1; break;
    case VK_DOWN: target = day + kColumns; break;
    default:
      Default();
      return;
  }
  // A step before day 1 ends here; one past the last day finds no line below, and the caret stays.
  if (target <= 0) return;
  int line = LineOfDay(target);
  if (line >= 0) SendMessage(LB_SETCARETINDEX, WPARAM(line), FALSE);
}

void CDayPickListBox::OnLButtonDown(UINT, CPoint point) {
  for (int i = 0; i < GetCount(); ++i) {
    RECT rect;
    if (GetItemRect(i, &rect) == LB_ERR || !PtInRect(&rect, point) || GetItemData(i) == 0) continue;
    // Default handling is not called, so the focus and the caret are set here; the click toggles
    // this one cell and leaves the others.
    SetFocus();
    SendMessage(LB_SETCARETINDEX, WPARAM(i), FALSE);
    SetSel(i, GetSel(i) > 0 ? FALSE : TRUE);
    return;
  }
}

void CDayPickListBox::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item->itemID == UINT(-1)) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  const bool selected = (item->itemState & ODS_SELECTED) != 0;
  int saved = dc->SaveDC();
  dc->FillSolidRect(&item->rcItem, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if ((item->itemData & 0xFFFF) != 0) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", int(item->itemData & 0xFFFF));
    COLORREF ink = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    // A value above the low 16 bits means that the day is marked; red then replaces the highlight
    // ink too.
    if (item->itemData >= 0x10000) ink = kMarkColour;
    dc->SetTextColor(ink);
    dc->SetBkMode(TRANSPARENT);
    RECT rect = item->rcItem;
    dc->DrawText(text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  dc->RestoreDC(saved);
  if ((item->itemState & ODS_FOCUS) != 0) dc->DrawFocusRect(&item->rcItem);
}
