#include "schedule/day/day_panel.h"

#include <cstdio>
#include <iterator>

#include "platform/ui/system_metrics.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/day/day_records.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/dated_text.h"
#include "schedule/records/rokuyo.h"
#include "schedule/view/stamp_records.h"
#include "schedule/view/stamp_popup.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"

namespace {

constexpr COLORREF kHeaderColour = RGB(0, 0, 0x80);
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMs = 1000;
constexpr int kButtonHeight = 17;
constexpr int kStampSide = 32;
constexpr int kDayFont = 4;    // the faces of the header's fonts among the schedule fonts
constexpr int kMonthFont = 0;
enum SlotContent { kScheduleSlot = 0, kPeriodSlot = 1, kToDoSlot = 2 };

struct DayButtonPlace {
  UINT id;
  int offset;  // from the vertical bar's left edge
  int width;
  const char* tip;
  int icon;
};

const DayButtonPlace kButtons[7] = {
    {kPreviousMonth, -139, 28, "前月", kFarthestBackIcon}, {kPreviousWeek, -111, 20, "前週", kFarBackIcon},
    {kPreviousDay, -91, 12, "前日", kBackIcon},            {kTodayCommand, -79, 19, "当日", kTodayIcon},
    {kNextDay, -60, 12, "翌日", kForwardIcon},             {kNextWeek, -48, 20, "翌週", kFarForwardIcon},
    {kNextMonth, -28, 28, "翌月", kFarthestForwardIcon},
};

const char* const kWeekdays[7] = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};

DataPrefs* MutablePrefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

void FillBox(HDC dc, const RECT& box, COLORREF colour) {
  if (box.right <= box.left || box.bottom <= box.top) return;
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &box, brush);
  DeleteObject(brush);
}

SIZE TextSize(HDC dc, const CString& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
  return size;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDayPanel, CPanelDialog)
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_SHOWWINDOW()
  ON_WM_TIMER()
  ON_COMMAND(kDayView, OnScheduleView)
  ON_COMMAND(kDayPlannerView, OnScheduleView)
  ON_COMMAND_RANGE(kPreviousDay, kNextYear, OnDateCommand)
  ON_COMMAND_RANGE(kTodayCommand, kTodayCommand, OnDateCommand)
  ON_CONTROL(LBN_SETFOCUS, IDC_DAY_SCHEDULES, OnScheduleFocus)
  ON_CONTROL(LBN_SETFOCUS, IDC_DAY_PLANNER, OnScheduleFocus)
  ON_CONTROL(LBN_SETFOCUS, IDC_DAY_PERIODS, OnPeriodFocus)
  ON_CONTROL(LBN_SETFOCUS, IDC_DAY_TODOS, OnToDoFocus)
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_MESSAGE(WM_CELL_GETDATE, OnGetDate)
END_MESSAGE_MAP()

BOOL CDayPanel::OnInitDialog() {
  CPanelDialog::OnInitDialog();
  m_toDoList.SubclassDlgItem(IDC_DAY_TODOS, this);
  m_periodList.SubclassDlgItem(IDC_DAY_PERIODS, this);
  m_scheduleList.SubclassDlgItem(IDC_DAY_SCHEDULES, this);
  m_planner.SubclassDlgItem(IDC_DAY_PLANNER, this);
  m_planner.Attach();
  m_toolTip.Create(this);
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    if (!m_buttons[i].SubclassDlgItem(kButtons[i].id, this)) continue;
    m_buttons[i].SetIcon(kButtons[i].icon);
    m_toolTip.AddTool(&m_buttons[i], kButtons[i].tip);
  }
  m_toolTip.Activate(TRUE);
  m_initialised = TRUE;
  return TRUE;
}

BOOL CDayPanel::PreTranslateMessage(MSG* msg) {
  if (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST && ::IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(msg);
  return CPanelDialog::PreTranslateMessage(msg);
}

void CDayPanel::OnOK() {
  HWND focus = ::GetFocus();
  UINT command = ID_ENTRY_CHANGE;
  for (const DayButtonPlace& place : kButtons) {
    if (focus != 0 && focus == ::GetDlgItem(m_hWnd, int(place.id))) command = place.id;
  }
  ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, command, 0);
}

LRESULT CDayPanel::OnGetDate(WPARAM, LPARAM lParam) {
  if (lParam == 0) return 0;
  *reinterpret_cast<time_t*>(lParam) = SchedApp().GetCurrentDate().GetTime();
  return 1;
}

LRESULT CDayPanel::OnRecordsChanged(WPARAM, LPARAM) {
  if (IsWindowVisible()) RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return 0;
}

void CDayPanel::OnScheduleView() {
  // One of the two schedule views shows, in the slot of the schedule view.
  bool planner = view_prefs::ScheduleView() == 5;
  m_scheduleList.ShowWindow(planner ? SW_HIDE : SW_SHOW);
  m_planner.ShowWindow(planner ? SW_SHOW : SW_HIDE);
  LayOut();
  Invalidate();
}

void CDayPanel::OnDateCommand(UINT command) {
  // A button's click goes to the frame, which moves the date and sends the command back to
  // the panel and its views.
  const MSG* message = GetCurrentMessage();
  if (message != nullptr && message->lParam != 0) {
    ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, command, 0);
    return;
  }
  Invalidate();
}

void CDayPanel::OnScheduleFocus() {
  m_periodList.SetSel(-1, FALSE);
  m_toDoList.SetSel(-1, FALSE);
}

void CDayPanel::OnPeriodFocus() {
  m_scheduleList.SetSel(-1, FALSE);
  m_toDoList.SetSel(-1, FALSE);
  m_planner.SetSel(-1, FALSE);
}

void CDayPanel::OnToDoFocus() {
  m_scheduleList.SetSel(-1, FALSE);
  m_periodList.SetSel(-1, FALSE);
  m_planner.SetSel(-1, FALSE);
}

void CDayPanel::OnShowWindow(BOOL show, UINT) {
  if (show) {
    SetTimer(kClockTimer, kClockMs, nullptr);
  } else {
    KillTimer(kClockTimer);
  }
}

void CDayPanel::OnTimer(UINT_PTR id) { m_toDoList.SendMessage(WM_TIMER, id); }

CWnd* CDayPanel::PaneOfSlot(int content, bool planner) {
  switch (content) {
    case kPeriodSlot: return &m_periodList;
    case kToDoSlot: return &m_toDoList;
    default: return planner ? static_cast<CWnd*>(&m_planner) : static_cast<CWnd*>(&m_scheduleList);
  }
}

void CDayPanel::LayOut() {
  if (!m_initialised) return;
  RECT client;
  GetClientRect(&client);
  const DataPrefs* prefs = view_prefs::Prefs();
  bool rightSlot = prefs != nullptr && prefs->activeFunction == 1 && prefs->scheduleSplit == 0;
  int vertical = prefs != nullptr ? int16_t(prefs->schedulePanes[0]) : 50;
  int horizontal = prefs != nullptr ? int16_t(prefs->schedulePanes[1]) : 50;
  m_layout = ComputeDayLayout(client.right, client.bottom, vertical, horizontal, rightSlot);
  int barLeft = m_layout.verticalBar.left;
  for (size_t i = 0; i < std::size(kButtons); ++i) {
    HWND button = ::GetDlgItem(m_hWnd, int(kButtons[i].id));
    if (button == 0) continue;
    if (m_layout.buttonsShown) {
      ::MoveWindow(button, barLeft + kButtons[i].offset, 0, kButtons[i].width, kButtonHeight, TRUE);
      ::ShowWindow(button, SW_SHOW);
    } else {
      ::ShowWindow(button, SW_HIDE);
    }
  }
  for (int slot = 0; slot < 3; ++slot) {
    int content = prefs != nullptr ? prefs->scheduleWords552[slot] : slot;
    const RECT& r = m_layout.slots[slot];
    int width = std::max(0, int(r.right - r.left));
    int height = std::max(0, int(r.bottom - r.top));
    if (content == kScheduleSlot) {
      // The list and the planner share the slot; only one of them shows.
      m_scheduleList.MoveWindow(r.left, r.top, width, height);
      m_planner.MoveWindow(r.left, r.top, width, height);
    } else {
      PaneOfSlot(content, false)->MoveWindow(r.left, r.top, width, height);
    }
  }
}

void CDayPanel::OnSize(UINT, int, int) { LayOut(); }

void CDayPanel::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
  RECT client;
  GetClientRect(&client);
  int barLeft = m_layout.verticalBar.left;
  FillBox(dc, {0, 0, barLeft, kDayHeaderHeight}, kHeaderColour);
  FillBox(dc, {m_layout.verticalBar.right, 0, client.right, kDayHeaderHeight}, kHeaderColour);
  FillBox(dc, m_layout.verticalBar, GetSysColor(COLOR_BTNFACE));
  FillBox(dc, m_layout.horizontalBar, GetSysColor(COLOR_BTNFACE));
  CTime date = SchedApp().GetCurrentDate();
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kWhite);
  RECT caption = {0, 0, 0, kDayHeaderHeight};

  CFont dayFont;
  CreateFaceFont(&dayFont, kDayFont, 26, true);
  HGDIOBJ previous = SelectObject(dc, dayFont.m_hObject);
  char dayText[4];
  std::snprintf(dayText, sizeof dayText, "%d", date.GetDay());
  SIZE daySize = TextSize(dc, dayText);
  bool dayFits = daySize.cx + 4 < barLeft;
  int right = 0;
  if (dayFits) {
    RECT dayBox = {0, 0, daySize.cx + 4, kDayHeaderHeight};
    DrawTextA(dc, dayText, -1, &dayBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    right = dayBox.right;
    caption.right = right;
    HPEN pen = CreatePen(PS_SOLID, 2, kWhite);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, right + 1, 4, nullptr);
    LineTo(dc, right + 1, kDayHeaderHeight - 4);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    right += 3;
  }

  CFont monthFont;
  CreateFaceFont(&monthFont, kMonthFont, 12, false);
  SelectObject(dc, monthFont.m_hObject);
  CString month = CDatedText(date.GetYear(), date.GetMonth(), 1, 0, 0, 0, -1, 0).FormatEraDate("%y年%#m月");
  SIZE monthSize = TextSize(dc, month);
  bool monthFits = dayFits && right + monthSize.cx + 4 < barLeft;
  if (monthFits) {
    RECT monthBox = {right, 0, right + monthSize.cx + 4, kDayHeaderHeight - 2};
    DrawTextA(dc, month, -1, &monthBox, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    right = monthBox.right;
    caption.right = right;
  }

  CFont weekdayFont;
  CreateFaceFont(&weekdayFont, kMonthFont, 10, false);
  SelectObject(dc, weekdayFont.m_hObject);
  CString weekday = kWeekdays[(date.GetDayOfWeek() + 6) % 7];
  const DataPrefs* prefs = view_prefs::Prefs();
  CString cycle;
  if ((prefs == nullptr || prefs->homeWords[3] == 0) && GetRokuyo(date, &cycle) >= 0 && !cycle.IsEmpty()) {
    weekday += "(" + cycle + ")";
  }
  int buttonsLeft = m_layout.buttonsShown ? barLeft + kButtons[0].offset : barLeft;
  RECT weekdayBox = {right, kButtonHeight, barLeft - 2, kDayHeaderHeight - 2};
  if (monthFits && right + TextSize(dc, weekday).cx + 2 < barLeft && buttonsLeft >= right) {
    DrawTextA(dc, weekday, -1, &weekdayBox, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, previous);
  SetCaptionRect(caption);

  // The day's stamps from the right end, while they lie right of the bar.
  DayStampsRecord stamps{};
  if (FindDayStamps({uint16_t(date.GetYear()), uint16_t(date.GetMonth()), uint16_t(date.GetDay())}, &stamps)) {
    for (int i = 0; i < kStampSlots; ++i) {
      int x = client.right - kStampSide * (i + 1);
      if (x <= m_layout.verticalBar.right) continue;
      DrawStampPicture(dc, stamps.slots[i], {x, 1, x + kStampSide, 1 + kStampSide});
    }
  }
  EndPaint(m_hWnd, &paint);
}

void CDayPanel::DrawBarFocus() {
  HDC dc = ::GetDC(m_hWnd);
  DrawFocusRect(dc, m_draggedBar == int(IDC_SIZEWE) ? &m_layout.verticalBar : &m_layout.horizontalBar);
  ::ReleaseDC(m_hWnd, dc);
}

void CDayPanel::OnMouseMove(UINT, CPoint point) {
  if (m_draggedBar == 0) {
    uintptr_t cursor = IDC_ARROW;
    if (PtInRect(&m_layout.verticalBar, point)) cursor = IDC_SIZEWE;
    if (PtInRect(&m_layout.horizontalBar, point)) cursor = IDC_SIZENS;
    SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(cursor)));
    return;
  }
  DataPrefs* prefs = MutablePrefs();
  if (prefs == nullptr) return;
  RECT client;
  GetClientRect(&client);
  DrawBarFocus();
  if (m_draggedBar == int(IDC_SIZEWE)) {
    prefs->schedulePanes[0] = uint16_t(VerticalBarPercent(point.x, client.right));
  } else {
    prefs->schedulePanes[1] = uint16_t(HorizontalBarPercent(point.y, client.bottom));
  }
  bool rightSlot = prefs->activeFunction == 1 && prefs->scheduleSplit == 0;
  m_layout = ComputeDayLayout(client.right, client.bottom, int16_t(prefs->schedulePanes[0]),
                              int16_t(prefs->schedulePanes[1]), rightSlot);
  DrawBarFocus();
}

void CDayPanel::OnLButtonDown(UINT flags, CPoint point) {
  if (CPanelDialog::OnLButtonDown(flags, point) != 0) return;
  RECT client;
  GetClientRect(&client);
  DayStampsRecord stamps{};
  CTime date = SchedApp().GetCurrentDate();
  RecordDate day{uint16_t(date.GetYear()), uint16_t(date.GetMonth()), uint16_t(date.GetDay())};
  if (point.y >= 1 && point.y < 1 + kStampSide && FindDayStamps(day, &stamps)) {
    for (int i = 0; i < kStampSlots; ++i) {
      RECT slot = {client.right - kStampSide * (i + 1), 1, client.right - kStampSide * i, 1 + kStampSide};
      if (slot.left > m_layout.verticalBar.right && PtInRect(&slot, point) && !IsEmptySlot(stamps.slots[i])) {
        RECT cell = slot;
        ClientToScreen(&cell);
        m_stamp = stamps.slots[i];
        m_stampDate = date;
        m_stampPopup.SetStamp(&m_stamp, &m_stampDate, i);
        m_stampPopup.StartDrag(this, cell);
        return;
      }
    }
  }
  if (PtInRect(&m_layout.verticalBar, point)) m_draggedBar = int(IDC_SIZEWE);
  else if (PtInRect(&m_layout.horizontalBar, point)) m_draggedBar = int(IDC_SIZENS);
  else return;
  SetCapture();
  DrawBarFocus();
}

void CDayPanel::OnLButtonUp(UINT flags, CPoint point) {
  if (CPanelDialog::OnLButtonUp(flags, point) != 0) return;
  if (m_draggedBar == 0) return;
  DrawBarFocus();
  m_draggedBar = 0;
  ReleaseCapture();
  LayOut();
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
