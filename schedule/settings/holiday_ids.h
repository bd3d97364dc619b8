// The templates and controls of the holiday settings dialog and its two pages.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDD_HOLIDAY = 512;
inline constexpr UINT IDD_HOLIDAY_YEAR_PAGE = 194;
inline constexpr UINT IDD_HOLIDAY_RULE_PAGE = 195;
inline constexpr int IDC_HOLIDAY_TABS = 2536;

// The year page.
inline constexpr int IDC_YEAR_BACK = 1001;
inline constexpr int IDC_YEAR_FORWARD = 1002;
inline constexpr int IDC_YEAR_CAPTION = 2678;
inline constexpr int IDC_SUNDAY_OFF = 1031;  // to 1037, Saturday
inline constexpr int IDC_SUBSTITUTE = 1038;
inline constexpr int IDC_JANUARY = 2661;  // to 2672, December

// The rule page.
inline constexpr int IDC_RULE_LIST = 1100;
inline constexpr int IDC_RULE_COMMON = 2574;
inline constexpr int IDC_RULE_PERSONAL = 2572;
inline constexpr int IDC_RULE_COMPANY = 2573;
inline constexpr int IDC_RULE_GROUP = 2631;
inline constexpr int IDC_RULE_GROUPS = 2630;
inline constexpr int IDC_RULE_NAME = 1101;
inline constexpr int IDC_RULE_HOLIDAY = 1102;
inline constexpr int IDC_RULE_BY_DATE = 1103;
inline constexpr int IDC_RULE_BY_WEEKDAY = 1104;
inline constexpr int IDC_RULE_DATE_THEN_WEEKDAY = 1105;
inline constexpr int IDC_RULE_YEAR = 2679;
inline constexpr int IDC_RULE_YEAR_SPIN = 2680;
inline constexpr int IDC_RULE_MONTH = 2675;
inline constexpr int IDC_RULE_MONTH_SPIN = 2676;
inline constexpr int IDC_RULE_DAY = 2673;
inline constexpr int IDC_RULE_DAY_SPIN = 2674;
inline constexpr int IDC_RULE_WEEK = 1111;
inline constexpr int IDC_RULE_WEEKDAY = 1113;
inline constexpr int IDC_RULE_VOICE = 2691;
inline constexpr int IDC_RULE_NO_EQUINOX = 1107;
inline constexpr int IDC_RULE_VERNAL = 1108;
inline constexpr int IDC_RULE_AUTUMNAL = 1109;
inline constexpr int IDC_RULE_TEST = 107;
inline constexpr int IDC_RULE_ALARM = 1114;
inline constexpr int IDC_RULE_ADD = 1115;
inline constexpr int IDC_RULE_CHANGE = 1000;
inline constexpr int IDC_RULE_DELETE = 1117;
inline constexpr int IDC_RULE_WEEK_LABEL = 1085;
inline constexpr int IDC_RULE_AUTO_LABEL = 1086;
inline constexpr int IDC_RULE_YEAR_LABEL = 1087;
inline constexpr int IDC_RULE_MONTH_LABEL = 1088;
inline constexpr int IDC_RULE_DAY_LABEL = 1089;
