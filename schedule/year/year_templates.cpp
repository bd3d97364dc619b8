// The dialog template of the year panel: the title band's buttons in tab order, the month
// count box and the two views; the panel places them on every size change.
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_styles.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/year/year_panel.h"

namespace {

constexpr DWORD kPanelStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_SETFONT;
constexpr char kPanelFont[] = "ＭＳ Ｐゴシック";
constexpr DWORD kButtonStyle = BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kViewStyle = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                             LBS_EXTENDEDSEL | WS_TABSTOP;

DialogItemTemplate Button(UINT id, const char* caption = "") { return {int(id), "Button", caption, kButtonStyle, 0, 0, 10, 9}; }

const DialogTemplate kYearPanel = {
    kPanelStyle,
    0,
    0,
    300,
    200,
    "",
    {
        Button(kMonthsBackCommand), Button(kPreviousMonth), Button(kTodayCommand), Button(kNextMonth),
        Button(kMonthsForwardCommand), Button(kPreviousYear), Button(kNextYear), Button(kYearDetailCommand, "詳細"),
        Button(kYearSummaryCommand, "概要"),
        {int(IDC_MONTH_COUNT), "ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 0, 40, 80},
        {int(IDC_YEAR_PLANNER), "ListBox", "", kViewStyle, 0, 20, 300, 180},
        {int(IDC_YEAR_CALENDAR), "ListBox", "", kViewStyle, 0, 20, 300, 180},
    },
    kPanelFont,
    9};

const ModuleResources kYearPanelTemplate({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_YEAR_PANEL)), &kYearPanel, DWORD(sizeof kYearPanel)},
});

}  // namespace
