// The schedule module's dialog templates: the panels of its screens.
#include "platform/base/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window_styles.h"
#include "schedule/frame/frame_commands.h"
#include "schedule/frame/screen_panels.h"
#include "schedule/day/day_panel.h"
#include "schedule/initial/initial_panel.h"

namespace {

constexpr DWORD kPanelStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_SETFONT;
constexpr char kPanelFont[] = "ＭＳ Ｐゴシック";

const DialogTemplate kInitialPanel = {
    kPanelStyle,
    0,
    0,
    267,
    100,
    "",
    {
        {int(kPreviousYear), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 46, 2, 13, 11},
        {int(kPreviousMonth), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 59, 2, 8, 11},
        {int(kTodayCommand), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 67, 2, 12, 11},
        {int(kNextMonth), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 79, 2, 8, 11},
        {int(kNextYear), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 87, 2, 13, 11},
        // The calendar tells the day list right after it of a new date.
        {int(IDC_HOME_CALENDAR), "ListBox", "",
         LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP, 2, 22, 130, 76},
        {int(IDC_HOME_VIEW), "ListBox", "",
         LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL |
             WS_BORDER | WS_TABSTOP,
         134, 3, 130, 94},
    },
    kPanelFont,
    9};

// The day panel lays its panes out itself on every size change.
const DialogTemplate kDayPanel = {
    kPanelStyle,
    0,
    0,
    300,
    200,
    "",
    {
        {int(kPreviousMonth), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 0, 0, 14, 9},
        {int(kPreviousWeek), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 14, 0, 10, 9},
        {int(kPreviousDay), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 24, 0, 6, 9},
        {int(kTodayCommand), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 30, 0, 10, 9},
        {int(kNextDay), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 40, 0, 6, 9},
        {int(kNextWeek), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 46, 0, 10, 9},
        {int(kNextMonth), "Button", "", BS_OWNERDRAW | WS_TABSTOP, 56, 0, 14, 9},
        {int(IDC_DAY_SCHEDULES), "ListBox", "",
         LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT |
             WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         0, 20, 150, 80},
        {int(IDC_DAY_PLANNER), "ListBox", "",
         LBS_OWNERDRAWFIXED | LBS_NOTIFY | LBS_MULTIPLESEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER |
             WS_TABSTOP,
         0, 20, 150, 80, 0, true},
        {int(IDC_DAY_PERIODS), "ListBox", "",
         LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT |
             WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         0, 100, 150, 100},
        {int(IDC_DAY_TODOS), "ListBox", "",
         LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT | LBS_NOTIFY | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT |
             WS_VSCROLL | WS_BORDER | WS_TABSTOP,
         150, 20, 150, 180},
    },
    kPanelFont,
    9};

const ModuleResources kResources({
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_INITIAL_PANEL)), &kInitialPanel, DWORD(sizeof kInitialPanel)},
    {RT_DIALOG, MAKEINTRESOURCEA(int(IDD_DAY_PANEL)), &kDayPanel, DWORD(sizeof kDayPanel)},
});

}  // namespace
