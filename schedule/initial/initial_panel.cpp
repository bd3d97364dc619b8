#include "schedule/initial/initial_panel.h"

#include <cstdio>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"
#include "schedule/day/day_records.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/dated_text.h"
#include "schedule/records/record_util.h"
#include "util/records/stored_entry.h"
#include <string>

namespace {


constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kHeadingColour = RGB(0, 0, 128);

std::string ScheduleKey(const ScheduleRecord* schedule) {
  char text[40];
  int hour = HasTime(schedule->startTime) ? schedule->startTime.hour : 65535;
  int minute = HasTime(schedule->startTime) ? schedule->startTime.minute : 65535;
  std::snprintf(text, sizeof text, "1%02d%02d%09u", hour, minute, unsigned(schedule->key.word[1]));
  return text;
}

std::string PeriodKey(const PeriodScheduleRecord* period) {
  char text[40];
  std::snprintf(text, sizeof text, "2%02d%02d%02d%09u", period->startDate.year, period->startDate.month,
                period->startDate.day, unsigned(period->key.word[1]));
  return text;
}

bool IsToday(CTime date) { return date.GetTime() == Today().GetTime(); }

// The panels' clock: the list looks once a second whether a marked minute has come.
constexpr UINT_PTR kClockTimer = 1;
constexpr UINT kClockMs = 1000;

}  // namespace

BEGIN_MESSAGE_MAP(CHomeView, CListBox)
  ON_COMMAND(kInitialViewCommand, OnRebuildCommand)
  ON_COMMAND(kPreviousMonth, OnRebuildCommand)
  ON_COMMAND(kPreviousYear, OnRebuildCommand)
  ON_COMMAND(kNextMonth, OnRebuildCommand)
  ON_COMMAND(kNextYear, OnRebuildCommand)
  ON_COMMAND(kSecretCommand, OnRebuildCommand)
  ON_COMMAND(kTodayCommand, OnRebuildCommand)
  ON_COMMAND(kGroupDataCommand, OnRebuildCommand)
  ON_MESSAGE(WM_NULL, OnRecordsChanged)
  ON_WM_TIMER()
END_MESSAGE_MAP()

CHomeView::~CHomeView() {
  for (HGLOBAL block : m_records) GlobalFree(block);
}

void CHomeView::Clear() {
  ResetContent();
  for (HGLOBAL block : m_records) GlobalFree(block);
  m_records.clear();
}

LRESULT CHomeView::OnRecordsChanged(WPARAM, LPARAM) {
  // A hidden list reads its records when it is shown again.
  CWnd* panel = GetParent();
  if (IsWindowVisible() && panel != nullptr && panel->IsWindowVisible()) Rebuild();
  return 0;
}

void CHomeView::OnTimer(UINT_PTR id) {
  if (id != kClockTimer) return;
  if (MarkedMinuteHasCome(m_wakeMinutes)) Rebuild();
}

void CHomeView::AddToDos(CTime date) {
  CRecordUtil util;
  for (DayToDo entry : ReadDayToDos(date, m_wakeMinutes)) {
    std::string text;
    {
      LockedBlock block(entry.record);
      if (entry.repeatMaster) {
        text = static_cast<const char*>(util.FormatRepeatToDoSortKey(block.As<RepeatRecord>(), 1));
        text += "R";
      } else {
        text = static_cast<const char*>(util.FormatToDoSortKey(block.As<ToDoRecord>(), 1));
      }
    }
    m_records.push_back(entry.record);
    int line = AddString(text.c_str());
    if (line >= 0) SetItemData(line, DWORD_PTR(entry.record));
  }
}

void CHomeView::AddRecords(int16_t type, int16_t findType, const void* query) {
  CRecordUtil util;
  int16_t count = 0;
  for (HGLOBAL block = FindDBRecord(type, findType, query, &count, 0, 0, 0); block != 0;
       block = FindDBRecord(type, NEXT_FND, query, &count, 0, 0, 0)) {
    const void* record = GlobalLock(block);
    std::string text;
    if (record != nullptr && GlobalSize(block) >= EntryFixedSize(type)) {
      if (type == kScheduleType) text = ScheduleKey(static_cast<const ScheduleRecord*>(record));
      if (type == kPeriodScheduleType) text = PeriodKey(static_cast<const PeriodScheduleRecord*>(record));
    }
    GlobalUnlock(block);
    if (text.empty()) {
      GlobalFree(block);
      continue;
    }
    m_records.push_back(block);
    int line = AddString(text.c_str());
    if (line >= 0) SetItemData(line, DWORD_PTR(block));
  }
}

void CHomeView::Rebuild() {
  Clear();
  std::memset(m_wakeMinutes, 0, sizeof m_wakeMinutes);
  AddString("1");
  AddString("3");
  CRecordUtil util;
  RecordQuery query;
  CTime date = SchedApp().GetCurrentDate();
  util.InitRecordQuery(&query, date.GetTime(), date.GetTime());
  AddRecords(kScheduleType, DATE_FND, &query);
  AddRecords(kPeriodScheduleType, DATE_FND, &query);
  if (query.divisions != 0) GlobalFree(query.divisions);
  AddToDos(date);
  Invalidate();
}

void CHomeView::MeasureItem(LPMEASUREITEMSTRUCT item) { item->itemHeight = UINT(m_lineHeight + 4); }

void CHomeView::DrawItem(LPDRAWITEMSTRUCT item) {
  HDC dc = item->hDC;
  RECT box = item->rcItem;
  HBRUSH background = CreateSolidBrush(kWhite);
  FillRect(dc, &box, background);
  DeleteObject(background);
  if (item->itemID == UINT(-1)) return;
  char key[256] = {};
  if (GetTextLen(int(item->itemID)) < int(sizeof key)) GetText(int(item->itemID), key);
  SetBkMode(dc, TRANSPARENT);
  RECT text = box;
  text.left += 4;
  CTime date = SchedApp().GetCurrentDate();
  char line[1200] = {};
  HGLOBAL block = HGLOBAL(GetItemData(int(item->itemID)));
  if (std::strcmp(key, "1") == 0 || std::strcmp(key, "3") == 0) {
    const char* what = key[0] == '1' ? "の予定" : "のTo-Do";
    if (IsToday(date)) {
      std::snprintf(line, sizeof line, "今日%s", what);
    } else {
      std::snprintf(line, sizeof line, "%d日%s", date.GetDay(), what);
    }
    SetTextColor(dc, kHeadingColour);
  } else if (block != 0) {
    const char* record = static_cast<const char*>(GlobalLock(block));
    SetTextColor(dc, kBlack);
    if (key[0] == '1') {
      const auto* schedule = reinterpret_cast<const ScheduleRecord*>(record);
      if (HasTime(schedule->startTime) && HasTime(schedule->endTime)) {
        std::snprintf(line, sizeof line, "%02d:%02d～%02d:%02d %s", schedule->startTime.hour, schedule->startTime.minute,
                      schedule->endTime.hour, schedule->endTime.minute, schedule->subject);
      } else if (HasTime(schedule->startTime)) {
        std::snprintf(line, sizeof line, "%02d:%02d %s", schedule->startTime.hour, schedule->startTime.minute,
                      schedule->subject);
      } else {
        std::snprintf(line, sizeof line, "%s", schedule->subject);
      }
    } else if (key[0] == '2') {
      const auto* period = reinterpret_cast<const PeriodScheduleRecord*>(record);
      std::snprintf(line, sizeof line, "%d月%d日～%d月%d日 %s", period->startDate.month, period->startDate.day,
                    period->endDate.month, period->endDate.day, period->subject);
    } else if (key[0] == '3') {
      static const char* const kPriorities[] = {"緊", "Ａ", "Ｂ", "Ｃ"};
      bool master = key[std::strlen(key) - 1] == 'R';
      int priority = master ? reinterpret_cast<const RepeatRecord*>(record)->priority
                            : reinterpret_cast<const ToDoRecord*>(record)->priority;
      const char* subject = master ? reinterpret_cast<const RepeatRecord*>(record)->subject
                                   : reinterpret_cast<const ToDoRecord*>(record)->subject;
      std::snprintf(line, sizeof line, "[%s] %s", priority >= 0 && priority <= 3 ? kPriorities[priority] : "", subject);
    }
    GlobalUnlock(block);
    text.left += 12;
  }
  DrawTextA(dc, line, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if ((item->itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &box);
}

namespace {

// The panel's month buttons, left to right: id, x from the middle, width, tip.
struct MonthButton {
  UINT id;
  int x;
  int width;
  const char* tip;
};
constexpr MonthButton kMonthButtons[] = {
    {kPreviousYear, -87, 20, "前年"}, {kPreviousMonth, -67, 12, "前月"}, {kTodayCommand, -55, 19, "当月"},
    {kNextMonth, -36, 12, "翌月"},    {kNextYear, -24, 20, "翌年"},
};
constexpr int kButtonTop = 4;
constexpr int kButtonHeight = 17;

// The button's picture: arrows pointing back or on, one or two of them, or a dot for the
// current month.
void DrawMonthButtonPicture(HDC dc, UINT id, RECT box, bool pressed) {
  int shift = pressed ? 1 : 0;
  int middle = (box.top + box.bottom) / 2 + shift;
  HBRUSH ink = CreateSolidBrush(RGB(0, 0, 128));
  HGDIOBJ oldBrush = SelectObject(dc, ink);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  auto arrow = [&](int tip, int direction) {
    POINT points[3] = {{tip, middle}, {tip - 5 * direction, middle - 4}, {tip - 5 * direction, middle + 4}};
    Polygon(dc, points, 3);
  };
  int centre = (box.left + box.right) / 2 + shift;
  switch (id) {
    case kPreviousYear: arrow(centre - 5, -1); arrow(centre + 1, -1); break;
    case kPreviousMonth: arrow(centre - 3, -1); break;
    case kNextMonth: arrow(centre + 3, 1); break;
    case kNextYear: arrow(centre - 1, 1); arrow(centre + 5, 1); break;
    default: Ellipse(dc, centre - 3, middle - 3, centre + 4, middle + 4); break;
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(ink);
}

}  // namespace

BEGIN_MESSAGE_MAP(CInitialPanel, CScreenPanel)
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_SHOWWINDOW()
  ON_WM_TIMER()
  ON_COMMAND_RANGE(kInitialViewCommand, kInitialViewCommand, OnMonthCommand)
  ON_COMMAND_RANGE(kPreviousMonth, kPreviousYear, OnMonthCommand)
  ON_COMMAND_RANGE(kNextMonth, kNextYear, OnMonthCommand)
  ON_COMMAND_RANGE(kTodayCommand, kTodayCommand, OnMonthCommand)
END_MESSAGE_MAP()

void CInitialPanel::OnMonthCommand(UINT command) {
  // A click on a month button comes from the button: the frame moves the date. The same
  // command from the frame, after it moved the date, shows the new month.
  const MSG* message = GetCurrentMessage();
  if (message != nullptr && message->lParam != 0 && command != kInitialViewCommand) {
    ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, command, 0);
    return;
  }
  Invalidate();
}

void CInitialPanel::OnOK() {
  HWND focus = ::GetFocus();
  for (const MonthButton& button : kMonthButtons) {
    if (focus != 0 && focus == ::GetDlgItem(m_hWnd, int(button.id))) ::SendMessageA(::GetParent(m_hWnd), WM_COMMAND, button.id, 0);
  }
}

BOOL CInitialPanel::PreTranslateMessage(MSG* msg) {
  if (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST && ::IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(msg);
  return CScreenPanel::PreTranslateMessage(msg);
}

void CMonthButton::DrawItem(LPDRAWITEMSTRUCT item) {
  UINT id = item->CtlID;
  HDC dc = item->hDC;
  RECT box = item->rcItem;
  FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
  bool pressed = (item->itemState & ODS_SELECTED) != 0;
  DrawEdge(dc, &box, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  DrawMonthButtonPicture(dc, id, box, pressed);
  if ((item->itemState & ODS_FOCUS) != 0 || pressed) {
    RECT focus = box;
    InflateRect(&focus, -2, -2);
    DrawFocusRect(dc, &focus);
  }
}

BOOL CInitialPanel::OnInitDialog() {
  CScreenPanel::OnInitDialog();
  m_calendar.SubclassDlgItem(IDC_HOME_CALENDAR, this);
  m_view.SubclassDlgItem(IDC_HOME_VIEW, this);
  m_toolTip.Create(this);
  for (size_t i = 0; i < std::size(kMonthButtons); ++i) {
    if (m_buttons[i].SubclassDlgItem(kMonthButtons[i].id, this)) m_toolTip.AddTool(&m_buttons[i], kMonthButtons[i].tip);
  }
  m_toolTip.Activate(TRUE);
  m_initialised = TRUE;
  return TRUE;
}

void CInitialPanel::OnShowWindow(BOOL show, UINT) {
  if (show) {
    SetTimer(kClockTimer, kClockMs, nullptr);
  } else {
    KillTimer(kClockTimer);
  }
}

void CInitialPanel::OnTimer(UINT_PTR id) { m_view.SendMessage(WM_TIMER, id); }

void CInitialPanel::OnSize(UINT, int cx, int cy) {
  if (!m_initialised) return;
  int d = cx / 2;
  for (const MonthButton& button : kMonthButtons) {
    if (HWND window = ::GetDlgItem(m_hWnd, int(button.id)); window != 0) {
      ::MoveWindow(window, d + button.x, kButtonTop, button.width, kButtonHeight, TRUE);
    }
  }
  m_calendar.MoveWindow(4, 44, d - 2 - 4, cy - 4 - 44);
  m_view.MoveWindow(d + 2, 4, cx - 4 - (d + 2), cy - 8);
}

void CInitialPanel::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
  RECT title = {4, 0, 200, 24};
  FillRect(dc, &title, GetSysColorBrush(COLOR_BTNFACE));
  CTime date = SchedApp().GetCurrentDate();
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  LOGFONTA face{};
  face.lfHeight = -((prefs != nullptr && prefs->scheduleFonts[0].points > 0 ? prefs->scheduleFonts[0].points : 9) * 96 / 72);
  face.lfCharSet = SHIFTJIS_CHARSET;
  if (prefs != nullptr) std::memcpy(face.lfFaceName, prefs->scheduleFonts[0].faceName, sizeof face.lfFaceName - 1);
  HFONT font = CreateFontIndirectA(&face);
  HGDIOBJ previous = SelectObject(dc, font);
  CDatedText month(date.GetYear(), date.GetMonth(), 1, 0, 0, 0, -1, 0);
  CString text = month.FormatEraDate("%y年%#m月");
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kBlack);
  DrawTextA(dc, text, -1, &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The title opens the jump dialog when clicked.
  SIZE extent{};
  GetTextExtentPoint32A(dc, text, text.GetLength(), &extent);
  SetCaptionRect({title.left, title.top, title.left + extent.cx, title.bottom});
  // The weekday initials over the calendar's columns.
  static const char* const kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
  for (int i = 0; i < 7; ++i) {
    RECT cell = {27 * i + 5, 24, 27 * i + 32, 44};
    COLORREF colour = kBlack;
    if (prefs != nullptr && i == 0) colour = prefs->calendarColours[2].colour;
    if (prefs != nullptr && i == 6) colour = prefs->calendarColours[3].colour;
    SetTextColor(dc, colour);
    DrawTextA(dc, kWeekdays[i], -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SelectObject(dc, previous);
  DeleteObject(font);
  EndPaint(m_hWnd, &paint);
}
