// The messages and command ids that the schedule screens' shared parts send and answer.
#pragma once

#include "platform/ui/ui_types.h"
#include "util/module_messages.h"

// A window of the schedule screens fills the time_t at lParam with its date (or the date under
// the cursor) and returns 1.
inline constexpr UINT WM_CELL_GETDATE = 0x004A;

// The module's menu commands.
inline constexpr UINT ID_EDIT_COPY_RECORD = 32816;
inline constexpr UINT ID_EDIT_PASTE_RECORD = 32817;
inline constexpr UINT ID_EDIT_DELETE_RECORD = 32820;
inline constexpr UINT ID_VIEW_JUMP = 32821;
inline constexpr UINT ID_ENTRY_NEW = 32823;
inline constexpr UINT ID_ENTRY_CHANGE = 32824;
inline constexpr UINT ID_ENTRY_ALARM = 32825;
inline constexpr UINT ID_TODO_NEW = 32893;
inline constexpr UINT ID_TODO_ALARM = 32895;
inline constexpr UINT ID_LIST_ORDER_FIRST = 33004;  // to 33009
inline constexpr UINT ID_HALF_MONTH_BACK = 33011;
inline constexpr UINT ID_HALF_MONTH_FORWARD = 33013;
inline constexpr UINT ID_TABLE_PREVIOUS_MONTH = 33020;
inline constexpr UINT ID_TABLE_CURRENT_MONTH = 33021;
inline constexpr UINT ID_TABLE_NEXT_MONTH = 33022;

// Commands of the record menus themselves.
inline constexpr UINT ID_MENU_DETAIL = 1;
inline constexpr UINT ID_MENU_CHANGE_ENTRY = 50001;
inline constexpr UINT ID_MENU_CHANGE_TODO = 50002;
inline constexpr UINT ID_TODO_FINISH = 34000;
inline constexpr UINT ID_TODO_REOPEN = 34001;
inline constexpr UINT ID_TODO_POSTPONE = 34002;

// Record kinds of the screens.
inline constexpr int kScheduleItem = 1;
inline constexpr int kPeriodItem = 2;
inline constexpr int kToDoItem = 3;
inline constexpr int kRepeatToDoItem = 4;
