#include "schedule/year/year_panel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/settings/data_prefs.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/module/sched_app.h"
#include "schedule/records/dated_text.h"
#include "schedule/view/view_fonts.h"
#include "schedule/view/view_prefs.h"
#include "schedule/week/module_frame.h"

namespace {

constexpr int kBandHeight = 34;
constexpr int kButtonTop = 6;
constexpr int kButtonHeight = 17;
constexpr int kChoiceBottom = 22;
constexpr UINT kChangeCommand = 32824;
constexpr int kEraYears = 2;

struct PanelButton {
  UINT id;
  int icon;
  const char* plannerTip;   // nullptr: no tip in the year planner
  const char* calendarTip;  // nullptr: no tip in the year calendar
};
const PanelButton kPanelButtons[] = {
    {kMonthsBackCommand, kFarBackIcon, "指定月数前", nullptr},
    {kPreviousMonth, kBackIcon, "前月", nullptr},
    {kTodayCommand, kTodayIcon, "当年", "当年"},
    {kNextMonth, kForwardIcon, "翌月", nullptr},
    {kMonthsForwardCommand, kFarForwardIcon, "指定月数後", nullptr},
    {kPreviousYear, kBackIcon, nullptr, "前年"},
    {kNextYear, kForwardIcon, nullptr, "翌年"},
};

DataPrefs* WritablePrefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// The stored format: 1 detail, 2 summary; anything else is detail and is stored as such.
int NormalisedFormat() {
  DataPrefs* prefs = WritablePrefs();
  if (prefs == nullptr) return 1;
  if (prefs->scheduleWord110 != 1 && prefs->scheduleWord110 != 2) prefs->scheduleWord110 = 1;
  return prefs->scheduleWord110;
}

}  // namespace

BEGIN_MESSAGE_MAP(CYearPanel, CPanelDialog)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_CBN_SELCHANGE(IDC_MONTH_COUNT, OnMonthCountChange)
  ON_COMMAND_RANGE(kPreviousMonth, kPreviousYear, OnButtonCommand)
  ON_COMMAND_RANGE(kNextMonth, kNextYear, OnButtonCommand)
  ON_COMMAND_RANGE(kTodayCommand, kTodayCommand, OnButtonCommand)
  ON_COMMAND_RANGE(kMonthsBackCommand, kMonthsBackCommand, OnButtonCommand)
  ON_COMMAND_RANGE(kMonthsForwardCommand, kMonthsForwardCommand, OnButtonCommand)
  ON_COMMAND_RANGE(kYearPlannerView, kYearPlannerView, OnFormatCommand)
  ON_COMMAND_RANGE(kYearDetailCommand, kYearSummaryCommand, OnFormatCommand)
END_MESSAGE_MAP()

bool CFormatButton::IsTicked() const {
  const DataPrefs* prefs = view_prefs::Prefs();
  int stored = prefs != nullptr && prefs->scheduleWord110 == 2 ? 2 : 1;
  return stored == m_format;
}

CPanelButton* CYearPanel::Button(UINT id) {
  if (id == kYearDetailCommand) return &m_detail;
  if (id == kYearSummaryCommand) return &m_summary;
  for (size_t i = 0; i < std::size(kPanelButtons); ++i) {
    if (kPanelButtons[i].id == id) return &m_buttons[i];
  }
  return nullptr;
}

BOOL CYearPanel::OnInitDialog() {
  CPanelDialog::OnInitDialog();
  m_plannerTips.Create(this);
  m_calendarTips.Create(this);
  for (size_t i = 0; i < std::size(kPanelButtons); ++i) {
    const PanelButton& button = kPanelButtons[i];
    if (!m_buttons[i].SubclassDlgItem(button.id, this)) continue;
    m_buttons[i].SetIcon(button.icon);
    if (button.plannerTip != nullptr) m_plannerTips.AddTool(&m_buttons[i], button.plannerTip);
    if (button.calendarTip != nullptr) m_calendarTips.AddTool(&m_buttons[i], button.calendarTip);
  }
  const std::pair<CFormatButton*, const char*> formats[] = {{&m_detail, "詳細"}, {&m_summary, "概要"}};
  for (auto [button, tip] : formats) {
    UINT id = button == &m_detail ? kYearDetailCommand : kYearSummaryCommand;
    if (!button->SubclassDlgItem(id, this)) continue;
    button->SetFormat(button == &m_detail ? 1 : 2);
    m_plannerTips.AddTool(button, tip);
  }
  m_grid.SubclassDlgItem(IDC_YEAR_PLANNER, this);
  m_calendar.SubclassDlgItem(IDC_YEAR_CALENDAR, this);
  m_monthCount.SubclassDlgItem(IDC_MONTH_COUNT, this);
  m_plannerTips.AddTool(&m_monthCount, "指定月");
  m_plannerTips.Activate(TRUE);
  m_calendarTips.Activate(TRUE);
  NormalisedFormat();
  m_monthCount.Refill();
  m_initialised = TRUE;
  return TRUE;
}

BOOL CYearPanel::PreTranslateMessage(MSG* msg) {
  CToolTipCtrl& tips = view_prefs::ScheduleView() == 4 ? m_calendarTips : m_plannerTips;
  if (::IsWindow(tips.m_hWnd)) tips.RelayEvent(msg);
  return CPanelDialog::PreTranslateMessage(msg);
}

void CYearPanel::OnOK() {
  HWND frame = ModuleFrameWindow();
  HWND focus = ::GetFocus();
  if (focus == 0) return;
  for (UINT id : {kMonthsBackCommand, kPreviousMonth, kTodayCommand, kNextMonth, kMonthsForwardCommand, kPreviousYear,
                  kNextYear, kYearDetailCommand, kYearSummaryCommand}) {
    CPanelButton* button = Button(id);
    if (button != nullptr && button->m_hWnd != 0 && button->m_hWnd == focus) {
      ::SendMessageA(frame, WM_COMMAND, id, 0);
      return;
    }
  }
  bool inPlanner = ::IsChild(m_grid.m_hWnd, focus) != FALSE;
  bool inCalendar = focus == m_calendar.m_hWnd;
  if ((inPlanner || inCalendar) && ::SendMessageA(focus, LB_GETSELCOUNT, 0, 0) > 0) {
    ::SendMessageA(frame, WM_COMMAND, kChangeCommand, 0);
  }
}

void CYearPanel::OnButtonCommand(UINT) {
  // A click of a button goes to the frame, which checks the limits and sends the command back
  // to the panel and the windows inside it.
  const MSG* message = GetCurrentMessage();
  if (message == nullptr || message->lParam == 0) return;
  CPanelButton* button = Button(LOWORD(message->wParam));
  if (button != nullptr && HWND(message->lParam) == button->m_hWnd) {
    ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, LOWORD(message->wParam), 0);
  }
}

void CYearPanel::OnFormatCommand(UINT id) {
  const MSG* message = GetCurrentMessage();
  if (message != nullptr && message->lParam != 0) {
    // The format buttons themselves: the frame stores the format and passes it on.
    OnButtonCommand(id);
    return;
  }
  // Before the grid builds its months: the box settles the choice the format allows.
  NormalisedFormat();
  m_monthCount.Refill();
  for (CFormatButton* button : {&m_detail, &m_summary}) {
    if (button->m_hWnd != 0) button->Invalidate();
  }
}

void CYearPanel::OnMonthCountChange() {
  DataPrefs* prefs = WritablePrefs();
  if (prefs == nullptr) return;
  int selection = m_monthCount.GetCurSel();
  if (selection < 0) return;
  bool summary = NormalisedFormat() == 2;
  prefs->word112 = uint16_t(selection + (summary ? 2 : 1));
  bool severalMonths = summary || selection != 0;
  for (UINT id : {kMonthsBackCommand, kMonthsForwardCommand}) {
    if (CPanelButton* button = Button(id); button != nullptr) button->ShowWindow(severalMonths ? SW_SHOW : SW_HIDE);
  }
  ::SendMessageA(ModuleFrameWindow(), WM_COMMAND, summary ? kYearSummaryCommand : kYearDetailCommand, 0);
}

void CYearPanel::OnSize(UINT, int cx, int cy) {
  if (m_initialised) LayOut(cx, cy);
}

void CYearPanel::LayOut(int cx, int cy) {
  const int c = cx / 2;
  auto place = [&](UINT id, int x, int width, bool shown) {
    CPanelButton* button = Button(id);
    if (button == nullptr || button->m_hWnd == 0) return;
    button->MoveWindow(x, kButtonTop, width, kButtonHeight);
    button->ShowWindow(shown ? SW_SHOW : SW_HIDE);
  };
  place(kTodayCommand, c - 10, 19, true);
  RECT below = {0, kBandHeight, cx, std::max(cy, kBandHeight)};
  m_grid.MoveWindow(below.left, below.top, below.right, below.bottom - below.top);
  m_calendar.MoveWindow(below.left, below.top, below.right, below.bottom - below.top);
  const bool planner = view_prefs::ScheduleView() == view_prefs::kYearPlanner;
  const int choice = view_prefs::Prefs() != nullptr ? view_prefs::Prefs()->word112 : 1;
  place(kMonthsBackCommand, c - 42, 20, planner && choice != 1);
  place(kPreviousMonth, c - 22, 12, planner);
  place(kNextMonth, c + 9, 12, planner);
  place(kMonthsForwardCommand, c + 21, 20, planner && choice != 1);
  place(kPreviousYear, c - 22, 12, !planner);
  place(kNextYear, c + 9, 12, !planner);
  // The format buttons and the box take their texts' width and stand at the right edge.
  HDC dc = ::GetDC(m_hWnd);
  HGDIOBJ previous = SelectObject(dc, HFONT(SendMessage(WM_GETFONT)));
  int right = cx;
  CWnd* choices[] = {&m_monthCount, Button(kYearSummaryCommand), Button(kYearDetailCommand)};
  for (CWnd* control : choices) {
    if (control == nullptr || control->m_hWnd == 0) continue;
    CString text;
    if (control == &m_monthCount) {
      int selection = m_monthCount.GetCurSel();
      if (selection >= 0) m_monthCount.GetLBText(selection, text);
    } else {
      control->GetWindowText(text);
    }
    SIZE size{};
    GetTextExtentPoint32A(dc, text, text.GetLength(), &size);
    int width = size.cx + 30;
    control->MoveWindow(right - width, kChoiceBottom - size.cy, width, size.cy);
    control->ShowWindow(planner ? SW_SHOW : SW_HIDE);
    right -= width;
  }
  SelectObject(dc, previous);
  ::ReleaseDC(m_hWnd, dc);
  m_grid.ShowWindow(planner ? SW_SHOW : SW_HIDE);
  m_calendar.ShowWindow(planner ? SW_HIDE : SW_SHOW);
}

void CYearPanel::OnPaint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(m_hWnd, &paint);
  RECT client;
  GetClientRect(&client);
  RECT band = {0, 0, client.right, kBandHeight};
  HBRUSH navy = CreateSolidBrush(kTitleBandColour);
  FillRect(dc, &band, navy);
  DeleteObject(navy);
  // In the planner the year of its first month, elsewhere that of the current date.
  CTime shown = SchedApp().GetCurrentDate();
  if (view_prefs::ScheduleView() == view_prefs::kYearPlanner && m_grid.FirstMonth().GetTime() > 0) shown = m_grid.FirstMonth();
  const DataPrefs* prefs = view_prefs::Prefs();
  bool era = prefs != nullptr && prefs->homeWords[2] == kEraYears;
  ColourSetting bold{};
  bold.flags[0] = 1;
  HFONT font = CreateViewFont(era ? ViewFont::kHeading : ViewFont::kTitle, &bold, 26);
  CString year = CDatedText(shown.GetYear(), shown.GetMonth(), shown.GetDay(), 0, 0, 0, -1, 0).FormatEraDate("%y");
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32A(dc, year, year.GetLength(), &size);
  RECT label = {0, 0, size.cx + 2, kBandHeight};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
  DrawTextA(dc, year, -1, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, previous);
  DeleteObject(font);
  RECT stripe = {size.cx + 2, 0, size.cx + 4, kBandHeight};
  FillRect(dc, &stripe, GetSysColorBrush(COLOR_WINDOW));
  m_labelSize = {size.cx + 4, kBandHeight};
  SetCaptionRect(label);
  EndPaint(m_hWnd, &paint);
}
