// The dialog templates of the week and month panels: the title band's buttons in tab order
// and the view; the panels place them on every size change.
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_styles.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_panels.h"

namespace {

// DS_CONTROL lets the Tab key move between the host dialog and the panel's own controls;
// DS_SETFONT makes the template's font and point size count.
constexpr DWORD kPanelStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_SETFONT;
constexpr char kPanelFont[] = "ＭＳ Ｐゴシック";
constexpr DWORD kButtonStyle = BS_OWNERDRAW | WS_TABSTOP;
// LBS_HASSTRINGS lets the owner-drawn list sort by its texts; LBS_NOINTEGRALHEIGHT keeps the exact
// height the panel gives it instead of cutting it to whole lines.
constexpr DWORD kViewStyle = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP;
constexpr int kViewId = 1013;

// Position and size are only starting values, the same for every button.
DialogItemTemplate Button(UINT id, const char* caption = "") { return {int(id), "Button", caption, kButtonStyle, 0, 0, 10, 9}; }

// The five navigation buttons stand in the same order as kWeekButtons in week_panel.cpp.
const DialogTemplate kWeekPanel = {
    kPanelStyle,
    0,
    0,
    300,
    200,
    "",
    {
        Button(kPreviousMonth), Button(kPreviousWeek), Button(kTodayCommand), Button(kNextWeek), Button(kNextMonth),
        Button(kShowSchedulesCommand, "ｽｹｼﾞｭｰﾙ"), Button(kShowPeriodsCommand, "期間ｽｹｼﾞｭｰﾙ"),
        Button(kShowToDosCommand, "To-Do"),
        {kViewId, "ListBox", "", kViewStyle, 0, 20, 300, 180},
    },
    kPanelFont,
    9};

const DialogTemplate kMonthPanel = {
    kPanelStyle,
    0,
    0,
    300,
    200,
    "",
    {
        Button(kPreviousYear), Button(kPreviousMonth), Button(kTodayCommand), Button(kNextMonth), Button(kNextYear),
        Button(kShowSchedulesCommand, "ｽｹｼﾞｭｰﾙ"), Button(kShowPeriodsCommand, "期間ｽｹｼﾞｭｰﾙ"),
        Button(kShowToDosCommand, "To-Do"),
        {kViewId, "ListBox", "", kViewStyle, 0, 20, 300, 180},
    },
    kPanelFont,
    9};

// Stands after both templates because its entries take their addresses, and the objects of one
// file are built from top to bottom.
const ModuleResources kPanelTemplates({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_WEEK_PANEL)), &kWeekPanel, DWORD(sizeof kWeekPanel)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_MONTH_PANEL)), &kMonthPanel, DWORD(sizeof kMonthPanel)},
});

}  // namespace
