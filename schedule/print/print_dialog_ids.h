// The templates, controls and pictures of the schedule print and to-do print dialogs.
#pragma once

#include "platform/base/types.h"

// print_dialog_templates.cpp registers each dialog template under its number here, so a dialog
// must be opened by the same constant.
inline constexpr UINT IDD_SCHEDULE_PRINT = 502;
inline constexpr UINT IDD_TODO_PRINT = 503;

// The print dialogs.
inline constexpr int IDC_PRINTER_NAME = 1012;
inline constexpr int IDC_PRINTER_SETUP = 1005;
inline constexpr int IDC_PRINT_LAYOUTS = 611;
inline constexpr int IDC_PRINT_TYPE_LABEL = 1073;
inline constexpr int IDC_PRINT_TYPE = 1072;
// Both dialogs carry the three font buttons, the paper controls and the option boxes under the
// same numbers, so shared code can address them in either one.
inline constexpr int IDC_DATE_FONT = 610;
inline constexpr int IDC_CONTENT_FONT = 616;
inline constexpr int IDC_CALENDAR_FONT = 618;
inline constexpr int IDC_PRINT_PAPER = 1013;
inline constexpr int IDC_UPRIGHT = 614;
inline constexpr int IDC_SIDEWAYS = 615;
inline constexpr int IDC_COPIES = 617;
inline constexpr int IDC_COPIES_SPIN = 2566;
inline constexpr int IDC_PAPER_SETTINGS = 1061;
// The two range boxes exist only in the schedule dialog; the to-do dialog has the IDC_TODO_
// controls instead.
inline constexpr int IDC_RANGE_START = 2564;
inline constexpr int IDC_RANGE_END = 2565;
inline constexpr int IDC_FILL_HOLIDAYS = 1063;
inline constexpr int IDC_PRINT_IN_BLACK = 1062;
inline constexpr int IDC_FILL_BANNERS = 1059;
inline constexpr int IDC_FORM_MARKS = 1071;
inline constexpr int IDC_PRINT_PREVIEW = 1074;
inline constexpr int IDC_TODO_LIST_FORM = 1075;
inline constexpr int IDC_TODO_TABLE_FORM = 1076;
inline constexpr int IDC_TODO_MONTH = 1077;
inline constexpr int IDC_TODO_ORDER = 2567;
inline constexpr int IDC_TODO_PAGE_BREAK = 2568;

// The layouts' pictures in the schedule print dialog.
inline constexpr int IDI_PRINT_DAY_SCHEDULE = 379;
// The picture numbers are neither consecutive nor in layout order, so a picture can't be found by
// adding a layout's index to the first.
inline constexpr int IDI_PRINT_DAY_PLAN = 373;
inline constexpr int IDI_PRINT_WEEK_SCHEDULE = 374;
inline constexpr int IDI_PRINT_WEEK_PLAN = 375;
inline constexpr int IDI_PRINT_MONTH_SCHEDULE = 380;
inline constexpr int IDI_PRINT_YEAR_PLAN = 377;
inline constexpr int IDI_PRINT_CALENDAR = 382;
