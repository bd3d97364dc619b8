// The templates and controls of the find dialog, the group selection dialog, the search
// results window and the replace dialog.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDD_SCHEDULE_FIND = 185;
inline constexpr UINT IDD_SEARCH_RESULT = 186;
inline constexpr UINT IDD_GROUP_SELECT = 188;
inline constexpr UINT IDD_SCHEDULE_REPLACE = 203;

// The find dialog.
inline constexpr UINT IDC_FIND_TEXT = 1001;
inline constexpr UINT IDC_FIND_SCHEDULES = 1004;
inline constexpr UINT IDC_FIND_PERIODS = 1006;
inline constexpr UINT IDC_FIND_TODOS = 1007;
inline constexpr UINT IDC_FIND_CATEGORY = 1013;
inline constexpr UINT IDC_FIND_UNFINISHED = 1014;
inline constexpr UINT IDC_FIND_EXPIRED = 1015;
inline constexpr UINT IDC_FIND_FINISHED = 1016;
inline constexpr UINT IDC_FIND_GROUP_SELECT = 1060;
inline constexpr UINT IDC_FIND_PERSONAL = 2572;
inline constexpr UINT IDC_FIND_COMPANY = 2573;
inline constexpr UINT IDC_FIND_END = 2600;
inline constexpr UINT IDC_FIND_START = 2612;
inline constexpr UINT IDC_FIND_GROUP = 2631;
inline constexpr UINT IDC_FIND_CATEGORY_LABEL = 2632;

// The group selection dialog.
inline constexpr UINT IDC_GROUP_LIST = 2639;
inline constexpr UINT IDC_GROUP_ALL = 1057;
inline constexpr UINT IDC_GROUP_NONE = 1058;

// The results window.
inline constexpr UINT IDC_RESULT_NARROW = 2634;
inline constexpr UINT IDC_RESULT_REPLACE = 2635;
inline constexpr UINT IDC_RESULT_JUMP = 2636;
inline constexpr UINT IDC_RESULT_DELETE = 2637;
inline constexpr UINT IDC_RESULT_CLOSE = 2638;
inline constexpr UINT IDC_RESULT_LIST = 2639;
inline constexpr UINT IDC_RESULT_COUNT = 2640;
// The ticks of the result rows: the repeating-entry list's bitmap.
inline constexpr UINT IDB_RESULT_TICKS = 369;

// The replace dialog.
inline constexpr UINT IDC_REPLACE_SEARCH_TEXT = 2687;
inline constexpr UINT IDC_REPLACE_TEXT = 2688;
