#include "schedule/weekplan/week_plan_header.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/ui/focus_capture.h"
#include "platform/ui/gdi_drawing.h"
#include "schedule/day/entry_request.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/main_wnd.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/record_util.h"
#include "schedule/records/rokuyo.h"
#include "schedule/view/item_menu.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"
#include "schedule/view/view_fonts.h"
#include "schedule/week/day_list_pane.h"
#include "schedule/weekplan/week_plan_period_pane.h"

namespace {

constexpr const char* kWeekdayNames[] = {"日", "月", "火", "水", "木", "金", "土"};
enum CaptionStyle { kTodayStyle = 0, kHolidayStyle = 1, kSundayStyle = 2, kSaturdayStyle = 3 };
constexpr int kStampSide = 16;
constexpr int kWeekScheduleViewId = 1013;
// The display options, categories and holidays commands: what the captions show changes.
constexpr UINT kDisplayOptionsCommand = 32837;
constexpr UINT kHolidaysCommand = 32839;

HWND FrameWindow() { return SchedApp().Frame() != nullptr ? SchedApp().Frame()->m_hWnd : 0; }

}  // namespace

BEGIN_MESSAGE_MAP(CWeekPlanHeader, CListBox)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_KEYUP()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_MESSAGE(WM_CELL_GETDATE, OnGetDate)
  ON_COMMAND(kWeekPlannerView, OnPlannerView)
  ON_COMMAND(kWeekView, OnWeekView)
  ON_COMMAND(kTodayCommand, OnLoadCommand)
  ON_COMMAND(kGroupDataCommand, OnLoadCommand)
  ON_COMMAND_RANGE(kPreviousWeek, kPreviousYear, OnLoadRange)
  ON_COMMAND_RANGE(kNextWeek, kNextYear, OnLoadRange)
  ON_COMMAND_RANGE(kDisplayOptionsCommand, kHolidaysCommand, OnLoadRange)
END_MESSAGE_MAP()

void CWeekPlanHeader::Attach() { m_ruler = WeekPlanRulerWidth(); }

void CWeekPlanHeader::ShowPlanner(bool shown) {
  CWnd* panel = GetParent();
  if (panel == nullptr) return;
  if (CWnd* view = panel->GetDlgItem(kWeekScheduleViewId)) view->ShowWindow(shown ? SW_HIDE : SW_SHOW);
  for (UINT id : {IDC_WEEK_PLAN_HEADER, 1022u, 1023u}) {
    if (CWnd* pane = panel->GetDlgItem(int(id))) pane->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  }
}

void CWeekPlanHeader::OnPlannerView() {
  ShowPlanner(true);
  Load();
}

WeekPlanColumns CWeekPlanHeader::Columns() const {
  RECT client;
  GetClientRect(&client);
  return WeekPlanColumns(client.right, m_ruler, false);
}

int CWeekPlanHeader::DayUnder(CPoint point) const { return Columns().DayAt(point.x); }

int CWeekPlanHeader::DayOf(CTime date) const {
  for (int day = 0; day < kWeekDays; ++day) {
    if (m_dates[day].GetYear() == date.GetYear() && m_dates[day].GetMonth() == date.GetMonth() &&
        m_dates[day].GetDay() == date.GetDay())
      return day;
  }
  return -1;
}

int CWeekPlanHeader::CurrentDay() const { return std::max(DayOf(SchedApp().GetCurrentDate()), 0); }

void CWeekPlanHeader::Load() {
  m_loaded = true;
  const DataPrefs* prefs = view_prefs::Prefs();
  CTime start = WeekStartOf(SchedApp().GetCurrentDate(), prefs != nullptr ? prefs->bytes178[0] : 0);
  std::vector<DayMarks> marks = ReadDayMarks(start, kWeekDays);
  for (int day = 0; day < kWeekDays; ++day) {
    m_dates[day] = AddDays(start, day);
    m_marks[day] = day < int(marks.size()) ? marks[size_t(day)] : DayMarks{};
  }
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

LRESULT CWeekPlanHeader::OnRecordsChanged(WPARAM, LPARAM) {
  CWnd* panel = GetParent();
  if (panel != nullptr && panel->IsWindowVisible() && IsWindowVisible()) Load();
  return 0;
}

LRESULT CWeekPlanHeader::OnGetDate(WPARAM, LPARAM lParam) {
  if (lParam == 0 || !m_loaded) return 0;
  POINT cursor;
  GetCursorPos(&cursor);
  ScreenToClient(&cursor);
  int day = DayUnder(cursor);
  if (day < 0) return 0;
  *reinterpret_cast<time_t*>(lParam) = m_dates[day].GetTime();
  return 1;
}

void CWeekPlanHeader::DrawCaption(HDC dc, int day, RECT box, HFONT plain) {
  const DataPrefs* prefs = view_prefs::Prefs();
  CTime date = m_dates[day];
  const ColourSetting* style = nullptr;
  if (prefs != nullptr) {
    if (date.GetDayOfWeek() == 1) style = &prefs->calendarColours[kSundayStyle];
    if (date.GetDayOfWeek() == 7) style = &prefs->calendarColours[kSaturdayStyle];
    if (m_marks[day].holiday) style = &prefs->calendarColours[kHolidayStyle];
    if (date.GetTime() == Today().GetTime()) style = &prefs->calendarColours[kTodayStyle];
  }
  char head[32];
  std::snprintf(head, sizeof head, "%d(%s)", date.GetDay(), kWeekdayNames[date.GetDayOfWeek() - 1]);
  CString text = head;
  CString cycle;
  if ((prefs == nullptr || prefs->homeWords[3] == 0) && GetRokuyo(date, &cycle) == 0) text += cycle;
  text += m_marks[day].names;
  HFONT font = style != nullptr ? CreateViewFont(ViewFont::kHeading, style) : plain;
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, style != nullptr ? COLORREF(style->colour) : RGB(0, 0, 0));
  CRecordUtil::EnsureTextContrast(dc);
  RECT inner = {box.left + 1, box.top, box.right - 1, box.bottom};
  DrawTextA(dc, text, -1, &inner, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SelectObject(dc, previous);
  if (font != plain) DeleteObject(font);
  for (int slot = 0; slot < kStampSlots; ++slot) DrawStampPicture(dc, m_marks[day].stamps[slot], StampSlot(box, slot));
}

RECT CWeekPlanHeader::StampSlot(const RECT& box, int slot) {
  return {box.right - kStampSide * (slot + 1), box.top, box.right - kStampSide * slot, box.top + kStampSide};
}

bool CWeekPlanHeader::PickUpStamp(int day, CPoint point) {
  RECT client;
  GetClientRect(&client);
  const RECT box = Columns().Day(day, 0, client.bottom);
  for (int slot = 0; slot < kStampSlots; ++slot) {
    RECT square = StampSlot(box, slot);
    if (IsEmptySlot(m_marks[day].stamps[slot]) || !PtInRect(&square, point)) continue;
    // The pop-up has the icon size, its top right corner on the slot's.
    RECT popup = {square.right - GetSystemMetrics(SM_CXICON), square.top, square.right,
                  square.top + GetSystemMetrics(SM_CYICON)};
    ClientToScreen(&popup);
    m_stamp = m_marks[day].stamps[slot];
    m_stampDate = m_dates[day];
    m_stampPopup.SetStamp(&m_stamp, &m_stampDate, slot);
    m_stampPopup.StartDrag(this, popup);
    return true;
  }
  return false;
}

void CWeekPlanHeader::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = ::BeginPaint(m_hWnd, &paint);
  RECT client;
  GetClientRect(&client);
  if (!m_loaded) {
    ::EndPaint(m_hWnd, &paint);
    return;
  }
  FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  WeekPlanColumns columns = Columns();
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HFONT plain = CreateViewFont(ViewFont::kHeading);
  for (int day = 0; day < kWeekDays && columns.Width() > 0; ++day) {
    RECT box = columns.Day(day, 0, client.bottom);
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    MoveToEx(dc, box.right, 0, nullptr);
    LineTo(dc, box.right, client.bottom);
    DrawCaption(dc, day, box, plain);
  }
  MoveToEx(dc, m_ruler - 1, 0, nullptr);
  LineTo(dc, m_ruler - 1, client.bottom);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  DeleteObject(plain);
  ::EndPaint(m_hWnd, &paint);
  // The selection is drawn over the captions once they stand.
  if (m_selectionShown) {
    m_selectionShown = false;
    ToggleSelection();
  }
}

void CWeekPlanHeader::ToggleSelection() {
  RECT client;
  GetClientRect(&client);
  WeekPlanColumns columns = Columns();
  RECT range = {columns.Day(m_start, 0, 0).left, 0, columns.Day(m_end, 0, 0).right, client.bottom};
  HDC dc = ::GetDC(m_hWnd);
  if (dc == 0) return;
  InvertRect(dc, &range);
  ::DrawFocusRect(dc, &range);
  ::ReleaseDC(m_hWnd, dc);
  m_selectionShown = !m_selectionShown;
}

void CWeekPlanHeader::ShowSelection(bool shown) {
  if (shown != m_selectionShown && Columns().Width() > 0) ToggleSelection();
  ShowAnchorEdge(shown);
}

void CWeekPlanHeader::ShowAnchorEdge(bool shown) {
  CWnd* panel = GetParent();
  CWnd* periods = panel != nullptr ? panel->GetDlgItem(IDC_WEEK_PLAN_PERIODS) : nullptr;
  HWND pane = periods != nullptr ? ::GetDlgItem(periods->m_hWnd, m_anchor + 1) : 0;
  if (auto* day = dynamic_cast<CDayListPane*>(CWnd::FromHandlePermanent(pane))) day->ShowSunkenEdge(shown);
}

void CWeekPlanHeader::EnterPeriodOverSelection() {
  if (m_start == m_end) return;
  OpenEntryDialog({kPeriodItem, 0, m_dates[m_start], m_dates[m_end]});
}

void CWeekPlanHeader::OnMouseMove(UINT, CPoint point) {
  if (GetCapture() != this) return;
  int day = DayUnder(point);
  if (day < 0) return;
  ShowSelection(false);
  SchedApp().SetCurrentDate(m_dates[day]);
  if (m_pressedOnDay) {
    m_start = std::min(day, m_anchor);
    m_end = std::max(day, m_anchor);
  }
  ShowSelection(true);
}

void CWeekPlanHeader::OnLButtonDown(UINT flags, CPoint point) {
  if ((flags & MK_SHIFT) != 0) return;
  int day = DayUnder(point);
  if (day >= 0 && !IsScheduleYear(m_dates[day].GetYear())) return;
  if (day >= 0 && PickUpStamp(day, point)) return;
  SetCapture();
  SetFocus();
  if (CWnd* parent = GetParent(); parent != nullptr) {
    if (CWnd* grid = parent->GetDlgItem(1022)) grid->SendMessageToDescendants(LB_SETSEL, FALSE, -1);
  }
  ShowSelection(false);
  m_pressedOnDay = day >= 0;
  if (day >= 0) {
    SchedApp().SetCurrentDate(m_dates[day]);
    m_anchor = m_start = m_end = day;
  }
  ShowSelection(true);
}

void CWeekPlanHeader::OnLButtonUp(UINT flags, CPoint) {
  if ((flags & MK_SHIFT) != 0 || GetCapture() != this) return;
  ReleaseCapture();
  if (m_pressedOnDay && CurrentDay() != m_anchor) EnterPeriodOverSelection();
  m_pressedOnDay = false;
}

void CWeekPlanHeader::OnLButtonDblClk(UINT, CPoint point) {
  if (DayUnder(point) < 0) return;
  OpenEntryDialog({kScheduleItem, 0, m_dates[m_start], m_dates[m_end]});
}

void CWeekPlanHeader::OnRButtonDown(UINT, CPoint point) {
  int day = DayUnder(point);
  CWnd* parent = GetParent();
  if (day < 0 || parent == nullptr) {
    BuildViewMenu(kScheduleItem, this);
    return;
  }
  CWnd* periods = parent->GetDlgItem(1023);
  CWnd* grid = parent->GetDlgItem(1022);
  auto* pane = periods != nullptr ? static_cast<CListBox*>(periods->GetDlgItem(day + 1)) : nullptr;
  auto* column = grid != nullptr ? static_cast<CListBox*>(grid->GetDlgItem(day + 1)) : nullptr;
  if (pane == nullptr || column == nullptr) {
    BuildViewMenu(kScheduleItem, this);
    return;
  }
  BuildItemTimeMenu(pane, column);
}

void CWeekPlanHeader::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  if (GetCapture() == this) return;
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT: {
      int day = CurrentDay() + (key == VK_LEFT ? -1 : 1);
      if (CWnd* parent = GetParent(); parent != nullptr) {
        if (CWnd* grid = parent->GetDlgItem(1022)) grid->SendMessageToDescendants(LB_SETSEL, FALSE, -1);
      }
      // The header never leaves its week, nor the years of the schedules.
      if (day < 0 || day >= kWeekDays || !IsScheduleYear(m_dates[day].GetYear())) return;
      ShowSelection(false);
      SchedApp().SetCurrentDate(m_dates[day]);
      if (GetKeyState(VK_SHIFT) < 0) {
        m_start = std::min(day, m_anchor);
        m_end = std::max(day, m_anchor);
      } else {
        m_anchor = m_start = m_end = day;
      }
      ShowSelection(true);
      return;
    }
    case VK_INSERT:
      ::SendMessageA(FrameWindow(), WM_COMMAND, ID_ENTRY_NEW, 0);
      return;
    case VK_DELETE:
      ::SendMessageA(FrameWindow(), WM_COMMAND, ID_EDIT_DELETE_RECORD, 0);
      return;
    case VK_UP:
    case VK_PRIOR:
    case VK_DOWN:
    case VK_NEXT: {
      CWnd* parent = GetParent();
      CWnd* grid = parent != nullptr ? parent->GetDlgItem(1022) : nullptr;
      if (grid == nullptr) return;
      int top = int(grid->SendMessage(LB_GETTOPINDEX));
      RECT box;
      grid->GetClientRect(&box);
      int caret = key == VK_UP || key == VK_PRIOR ? top : top + box.bottom / 7 - 1;
      grid->SendMessage(LB_SETCARETINDEX, WPARAM(std::max(caret, 0)));
      grid->PostMessage(WM_KEYDOWN, key, MAKELPARAM(repeat, flags));
      return;
    }
    default: Default();
  }
}

void CWeekPlanHeader::OnKeyUp(UINT key, UINT, UINT) {
  if (key != VK_SHIFT || GetCapture() == this) return;
  if (CurrentDay() == m_anchor) return;
  EnterPeriodOverSelection();
}

void CWeekPlanHeader::OnSetFocus(CWnd*) {
  m_anchor = m_start = m_end = CurrentDay();
  ShowSelection(true);
  Default();  // the panel hears of it (LBN_SETFOCUS)
}

void CWeekPlanHeader::OnKillFocus(CWnd*) {
  ShowSelection(false);
  if (GetCapture() == this) ReleaseCapture();
  Default();
}
