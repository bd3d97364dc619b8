#include "schedule/options/color_options_page.h"

#include "schedule/options/options_ids.h"

namespace {

const DWORD kColorTopics[] = {IDC_OPTIONS_TABS, 520, IDC_TODAY_COLOR, 521, IDC_HOLIDAY_COLOR, 522,
                              IDC_SUNDAY_COLOR, 523, IDC_SATURDAY_COLOR, 524, IDC_TODAY_STYLE, 525,
                              IDC_HOLIDAY_STYLE, 525, IDC_SUNDAY_STYLE, 525, IDC_SATURDAY_STYLE, 525,
                              IDC_FINISHED_STYLE, 525, IDC_OVERDUE_STYLE, 525, IDC_FINISHED_COLOR, 526,
                              IDC_OVERDUE_COLOR, 527, IDC_PAST_GREY, 528, IDC_PAST_STRUCK, 529,
                              IDC_PAST_ITALIC, 530, 0, 0};

// In the order of the preferences' styles: today, holidays, Sundays, Saturdays, finished and
// overdue to-dos; the first four are the calendars'.
constexpr UINT kColourBoxes[] = {IDC_TODAY_COLOR, IDC_HOLIDAY_COLOR, IDC_SUNDAY_COLOR,
                                 IDC_SATURDAY_COLOR, IDC_FINISHED_COLOR, IDC_OVERDUE_COLOR};
constexpr UINT kStyleBoxes[] = {IDC_TODAY_STYLE, IDC_HOLIDAY_STYLE, IDC_SUNDAY_STYLE,
                                IDC_SATURDAY_STYLE, IDC_FINISHED_STYLE, IDC_OVERDUE_STYLE};
constexpr int kCalendarStyles = 4;
constexpr int kFinishedStyle = 4;
constexpr UINT kPastBoxes[] = {IDC_PAST_GREY, IDC_PAST_STRUCK, IDC_PAST_ITALIC};

}  // namespace

int StyleLine(const uint8_t flags[4]) {
  for (int i = 0; i < 4; ++i)
    if (flags[i] == 1) return i + 1;
  return 0;
}

CColorOptionsPage::CColorOptionsPage(CScheduleOptionsDlg* owner) : COptionsPage(IDD_COLOR_OPTIONS, owner) {}

const DWORD* CColorOptionsPage::HelpPairs() const { return kColorTopics; }

BOOL CColorOptionsPage::OnInitDialog() {
  COptionsPage::OnInitDialog();
  for (int i = 0; i < 6; ++i) {
    m_colors[i].SubclassDlgItem(kColourBoxes[i], this);
    for (const char* line : {"標準", "太字", "斜体", "下線"})
      SendDlgItemMessage(int(kStyleBoxes[i]), CB_ADDSTRING, 0, LPARAM(line));
    // Only finished to-dos can be struck out.
    if (i == kFinishedStyle) SendDlgItemMessage(int(kStyleBoxes[i]), CB_ADDSTRING, 0, LPARAM("打ち消し線"));
  }
  if (ToDoMode()) {
    for (UINT id : {IDC_TODAY_LABEL, IDC_SUNDAY_LABEL, IDC_SATURDAY_LABEL, IDC_HOLIDAY_LABEL,
                    IDC_CALENDAR_COLOR_GROUP, IDC_PAST_GROUP, IDC_PAST_GREY, IDC_PAST_STRUCK, IDC_PAST_ITALIC})
      Enable(id, false);
    for (int i = 0; i < kCalendarStyles; ++i) {
      Enable(kColourBoxes[i], false);
      Enable(kStyleBoxes[i], false);
    }
  }
  return TRUE;
}

void CColorOptionsPage::Load(const DataPrefs& prefs) {
  for (int i = ToDoMode() ? kCalendarStyles : 0; i < 6; ++i) {
    const ColourSetting& style = prefs.calendarColours[i];
    m_colors[i].SelectColor(COLORREF(style.colour));
    // A style a box cannot show (strike-out outside finished to-dos) shows as none.
    const int line = StyleLine(style.flags);
    const LRESULT lines = SendDlgItemMessage(int(kStyleBoxes[i]), CB_GETCOUNT, 0, 0);
    SendDlgItemMessage(int(kStyleBoxes[i]), CB_SETCURSEL, WPARAM(line < lines ? line : 0), 0);
  }
  if (ToDoMode()) return;
  for (int i = 0; i < 3; ++i) Tick(kPastBoxes[i], prefs.longs234[i] != 0);
}

void CColorOptionsPage::Save(DataPrefs& prefs) {
  for (int i = ToDoMode() ? kCalendarStyles : 0; i < 6; ++i) {
    ColourSetting& style = prefs.calendarColours[i];
    const int colourLine = m_colors[i].GetCurSel();
    style.colour = colourLine >= 0 ? DWORD(m_colors[i].GetItemData(colourLine)) : kNoColour;
    const LRESULT line = SendDlgItemMessage(int(kStyleBoxes[i]), CB_GETCURSEL, 0, 0);
    for (int flag = 0; flag < 4; ++flag) style.flags[flag] = line == flag + 1 ? 1 : 0;
  }
  if (ToDoMode()) return;
  for (int i = 0; i < 3; ++i) prefs.longs234[i] = Ticked(kPastBoxes[i]) ? 1 : 0;
}
