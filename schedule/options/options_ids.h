// The templates and controls of the display options dialog and its six pages.
#pragma once

#include "platform/base/types.h"

// Each template number is paired with its DialogTemplate in the resource table of
// options_templates.cpp. A new page needs an entry there as well as a number here, since pages are
// created by template id.
inline constexpr UINT IDD_SCHEDULE_OPTIONS = 143;
inline constexpr UINT IDD_FORMAT_OPTIONS = 144;
inline constexpr UINT IDD_ITEM_OPTIONS = 145;
inline constexpr UINT IDD_COLOR_OPTIONS = 170;
inline constexpr UINT IDD_FONT_OPTIONS = 171;
inline constexpr UINT IDD_TODO_ORDER_OPTIONS = 172;
inline constexpr UINT IDD_DAY_LAYOUT_OPTIONS = 173;

inline constexpr UINT IDC_OPTIONS_TABS = 2536;

// The format page.
inline constexpr UINT IDC_TIME_SPAN = 2514;
inline constexpr UINT IDC_TIME_START = 2515;
inline constexpr UINT IDC_PERIOD_SPAN = 2516;
inline constexpr UINT IDC_PERIOD_END = 2517;
inline constexpr UINT IDC_YEAR_FOUR = 2518;
inline constexpr UINT IDC_YEAR_TWO = 2520;
// The year choices are 2518, 2520 and 2521. As 2519 is not among them, a choice cannot be had by
// adding an index to the first id.
inline constexpr UINT IDC_YEAR_ERA = 2521;
inline constexpr UINT IDC_ROKUYO_SHOWN = 2522;
// This pair is not adjacent: 2523, the first-weekday list of the same page, lies between 2522 and
// 2525. Code that runs over the range from shown to hidden would also meet that list.
inline constexpr UINT IDC_ROKUYO_HIDDEN = 2525;
inline constexpr UINT IDC_FIRST_WEEKDAY = 2523;
inline constexpr UINT IDC_MONTH_DAY = 1061;
inline constexpr UINT IDC_MONTH_DAY_SPIN = 1070;
inline constexpr UINT IDC_TIME_GROUP = 2644;
inline constexpr UINT IDC_PERIOD_GROUP = 2645;
inline constexpr UINT IDC_DATE_GROUP = 2646;
inline constexpr UINT IDC_ROKUYO_GROUP = 1112;
inline constexpr UINT IDC_WEEKDAY_GROUP = 2648;
inline constexpr UINT IDC_MONTH_DAY_GROUP = 2649;

// The item page.
inline constexpr UINT IDC_SCHEDULE_TIME = 2524;
// 2525 is also IDC_ROKUYO_HIDDEN on the format page. The two do not clash because a control is
// looked up among the children of its own page window; ids must differ only within one page.
inline constexpr UINT IDC_SCHEDULE_CATEGORY = 2525;
inline constexpr UINT IDC_SCHEDULE_SUBJECT = 2526;
inline constexpr UINT IDC_SCHEDULE_ONE_LINE = 2527;
inline constexpr UINT IDC_SCHEDULE_TWO_LINES = 2528;
inline constexpr UINT IDC_PERIOD_PERIOD = 2529;
inline constexpr UINT IDC_PERIOD_CATEGORY = 2530;
inline constexpr UINT IDC_PERIOD_SUBJECT = 2531;
inline constexpr UINT IDC_PERIOD_ONE_LINE = 2532;
inline constexpr UINT IDC_PERIOD_TWO_LINES = 2533;
inline constexpr UINT IDC_OVERLAP_WARNING = 2534;
inline constexpr UINT IDC_ITEM_TODO_PRIORITY = 2539;
inline constexpr UINT IDC_ITEM_TODO_CATEGORY = 2540;
inline constexpr UINT IDC_ITEM_TODO_DEADLINE = 2541;
inline constexpr UINT IDC_ITEM_TODO_PERSON = 2544;
inline constexpr UINT IDC_ITEM_TODO_SUBJECT = 2545;
// 2649 is also IDC_MONTH_DAY_GROUP, so this id is meaningful only together with the page it is
// looked up in.
inline constexpr UINT IDC_SCHEDULE_GROUP = 2649;
inline constexpr UINT IDC_PERIOD_ITEMS_GROUP = 2650;
inline constexpr UINT IDC_ITEM_TODO_GROUP = 2651;

// The colour page.
inline constexpr UINT IDC_TODAY_COLOR = 2547;
inline constexpr UINT IDC_SUNDAY_COLOR = 2548;
inline constexpr UINT IDC_SATURDAY_COLOR = 2549;
inline constexpr UINT IDC_HOLIDAY_COLOR = 2550;
inline constexpr UINT IDC_FINISHED_COLOR = 2552;
inline constexpr UINT IDC_OVERDUE_COLOR = 2553;
inline constexpr UINT IDC_TODAY_STYLE = 2689;
inline constexpr UINT IDC_HOLIDAY_STYLE = 2690;
inline constexpr UINT IDC_SUNDAY_STYLE = 2691;
inline constexpr UINT IDC_SATURDAY_STYLE = 2692;
inline constexpr UINT IDC_FINISHED_STYLE = 2693;
inline constexpr UINT IDC_OVERDUE_STYLE = 2694;
inline constexpr UINT IDC_PAST_GREY = 1050;
inline constexpr UINT IDC_PAST_STRUCK = 1051;
inline constexpr UINT IDC_PAST_ITALIC = 1052;
inline constexpr UINT IDC_CALENDAR_COLOR_GROUP = 2656;
inline constexpr UINT IDC_TODAY_LABEL = 2652;
inline constexpr UINT IDC_SUNDAY_LABEL = 2653;
inline constexpr UINT IDC_SATURDAY_LABEL = 2654;
inline constexpr UINT IDC_HOLIDAY_LABEL = 2655;
inline constexpr UINT IDC_PAST_GROUP = 1083;

// The font page.
inline constexpr UINT IDC_DATE_FACE = 2548;
// The font page reuses numbers of the colour page: 2548, 2550, 2552 and 2553 are colour lists
// there. A lookup made on the wrong page would find another control instead of failing.
inline constexpr UINT IDC_CONTENT_FACE = 2550;
inline constexpr UINT IDC_DATE_SIZE = 2551;
inline constexpr UINT IDC_CONTENT_SIZE = 2552;
inline constexpr UINT IDC_CALENDAR_FACE = 2553;
inline constexpr UINT IDC_DATE_FONT_LABEL = 2657;

// The to-do order page: four radio buttons from the first.
inline constexpr UINT IDC_TODO_ORDER_FIRST = 2552;
// The buttons take the ids 2552 to 2555, so index 2 is 2554. This count must match the radio
// entries in the page's template.
inline constexpr int kToDoOrderCount = 4;

// The day layout page.
inline constexpr UINT IDC_LAYOUT_UPPER_LEFT = 2554;
// 2554 and 2555 are also the third and fourth to-do order buttons, on a page of their own.
inline constexpr UINT IDC_LAYOUT_LOWER_LEFT = 2555;
inline constexpr UINT IDC_LAYOUT_RIGHT = 2556;
