// The templates and controls of the entry dialog and its three pages.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDD_SCHEDULE_ENTRY = 183;
inline constexpr UINT IDD_SCHEDULE_PAGE = 184;
inline constexpr UINT IDD_PERIOD_PAGE = 510;
inline constexpr UINT IDD_TODO_PAGE = 511;

// The dialog.
inline constexpr int IDC_ENTRY_ADD = 3;
inline constexpr int IDC_ENTRY_TABS = 2536;

// Every page.
inline constexpr int IDC_ENTRY_GROUPS = 2630;
inline constexpr int IDC_ENTRY_COMPANY = 2573;
inline constexpr int IDC_ENTRY_PERSONAL = 2572;
inline constexpr int IDC_ENTRY_GROUP = 2631;
inline constexpr int IDC_ENTRY_SECRET = 1023;
inline constexpr int IDC_ENTRY_CATEGORY = 1013;
inline constexpr int IDC_ENTRY_SUBJECT = 1015;
inline constexpr int IDC_ENTRY_ALARM_TEXT = 2606;
inline constexpr int IDC_ENTRY_LINK_TEXT = 2607;
inline constexpr int IDC_ENTRY_REPEAT_TEXT = 2608;
inline constexpr int IDC_ENTRY_DATE1 = 2612;
inline constexpr int IDC_ENTRY_DATE2 = 2600;
inline constexpr int IDC_ENTRY_LINK = 1018;
inline constexpr int IDC_ENTRY_REPEAT = 1020;
inline constexpr int IDC_ENTRY_ALARM = 1022;

// The time of the schedule and to-do pages.
inline constexpr int IDC_ENTRY_TIME_CHECK = 2081;
inline constexpr int IDC_ENTRY_TIME_LABEL = 2614;
inline constexpr int IDC_ENTRY_TIME_TILDE = 2615;
inline constexpr int IDC_ENTRY_END_SPIN = 2625;
inline constexpr int IDC_ENTRY_END_MINUTE = 2627;
inline constexpr int IDC_ENTRY_END_HOUR = 2626;
inline constexpr int IDC_ENTRY_START_SPIN = 2604;
inline constexpr int IDC_ENTRY_START_MINUTE = 2629;
inline constexpr int IDC_ENTRY_START_HOUR = 2628;
inline constexpr int IDC_ENTRY_HOUR_BAR = 2603;

// The to-do page.
inline constexpr int IDC_TODO_PERSON = 1212;
inline constexpr int IDC_TODO_HIDE_FINISHED = 2082;
inline constexpr int IDC_TODO_FINISHED = 2084;
inline constexpr int IDC_TODO_HIDE_OVERDUE = 2083;
inline constexpr int IDC_TODO_URGENT = 1204;
inline constexpr int IDC_TODO_PRIORITY_A = 1205;
inline constexpr int IDC_TODO_PRIORITY_B = 1206;
inline constexpr int IDC_TODO_PRIORITY_C = 1224;
inline constexpr int IDC_TODO_FINISH_LABEL = 2616;
inline constexpr int IDC_TODO_FINISH_DATE = 2617;
