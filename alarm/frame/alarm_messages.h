// The alarm program's private messages and the commands of its notification menu.
#pragma once

#include "platform/ui/ui_types.h"

// Collect the alarms of the target file: wParam the kind mask, lParam 1 to show the all-day
// alarms at once.
inline constexpr UINT WM_ALARM_COLLECT = 0x8000;
// The notification icon's callback message; a second start posts it with WM_LBUTTONDOWN.
inline constexpr UINT WM_ALARM_TRAYNOTIFY = 0x8064;
// An alarm display window closed.
inline constexpr UINT WM_ALARM_CLOSED = 0x052D;
inline constexpr UINT WM_STOPWATCH_CLOSED = 0x052E;
// To the main program's frame: answer with the last notice (wParam 0xFFFF).
inline constexpr UINT WM_MAIN_UPDATEALARM = 0x040A;

// Commands of menu 131.
inline constexpr UINT ID_APP_EXIT_ALARM = 32775;
inline constexpr UINT ID_DESK_MEMO_NEW = 32778;
inline constexpr UINT ID_CLOCK_SHOW = 32784;
inline constexpr UINT ID_CLOCK_SETTINGS = 32785;
inline constexpr UINT ID_ALARM_INFORMATION = 32786;
inline constexpr UINT ID_ALARM_TARGET_FILE = 32787;
inline constexpr UINT ID_ALARM_SETTINGS = 32788;
inline constexpr UINT ID_STOPWATCH = 32802;
inline constexpr UINT ID_APP_ABOUT_ALARM = 57664;
inline constexpr UINT ID_HELP_ALARM = 57670;

// The notification icon's id and the menu, icon and dialog resources.
inline constexpr UINT kAlarmIconId = 1001;
inline constexpr UINT IDR_ALARM_MENU = 131;
inline constexpr UINT IDI_ALARM = 128;
inline constexpr UINT IDD_STARTUP_PROGRESS = 190;
inline constexpr int IDC_STARTUP_PROGRESS = 1093;
inline constexpr int IDC_STARTUP_TEXT = 1095;

// The clock window's timer, the program's only periodic work.
inline constexpr UINT_PTR kClockTimer = 50;
inline constexpr UINT kClockTimerMs = 1000;
// The tick at the very beginning of a minute, in the place of the second's tick before it, so
// that the minute's alarms do not wait for up to a second.
inline constexpr UINT_PTR kMinuteStartTimer = 51;
