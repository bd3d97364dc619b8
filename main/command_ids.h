// The command ids of the main frame: its menus, toolbar and function buttons, and the commands
// it sends to the window modules.
#pragma once

#include "platform/base/types.h"

// Data files.
inline constexpr UINT ID_FILE_NEW_DATA = 32778;   // also: module, the new file is open
inline constexpr UINT ID_FILE_OPEN_DATA = 32779;  // also: module, the opened file is open
inline constexpr UINT ID_FILE_SAVE_DATA = 32780;  // also: module, commit pending edits
inline constexpr UINT ID_FILE_SAVE_DATA_AS = 32781;
inline constexpr UINT ID_APP_EXIT_FRAME = 32782;
inline constexpr UINT ID_FILE_DUPLICATE_CHECK = 32959;
inline constexpr UINT ID_FILE_CARD_READ = 32968;
inline constexpr UINT ID_FILE_CARD_WRITE = 32969;
inline constexpr UINT ID_FILE_RECENT_FIRST = 32981;
inline constexpr UINT ID_FILE_RECENT_LAST = 32984;
inline constexpr UINT ID_FILE_IMPORT = 32772;
inline constexpr UINT ID_FILE_EXPORT = 32773;
inline constexpr UINT ID_FILE_PASSWORD = 32774;
inline constexpr UINT ID_FILE_PREFERENCES = 32775;
inline constexpr UINT ID_FILE_READ_SETTINGS = 32851;
inline constexpr UINT ID_FILE_WRITE_SETTINGS = 32852;
inline constexpr UINT ID_FILE_USER_INFORMATION = 32980;
inline constexpr UINT ID_NETWORK_SETTINGS = 32977;
inline constexpr UINT ID_IMPORT_HOLIDAY_DATA = 33000;
inline constexpr UINT ID_SERVER_CONNECT = 32974;

// Help.
inline constexpr UINT ID_HELP_CONTENTS_FRAME = 32803;
inline constexpr UINT ID_HELP_SEARCH_FRAME = 32804;
inline constexpr UINT ID_HELP_VERSION = 32805;
inline constexpr UINT ID_HELP_CONTEXT_FRAME = 57670;  // F1

// Groups.
inline constexpr UINT ID_GROUP_SELECT = 32960;
inline constexpr UINT ID_GROUP_ENTRY = 32961;
// Posted by the server progress callback: the server indicator blinks while data travels.
inline constexpr UINT ID_START_SERVER_BLINK = 40165;
inline constexpr UINT ID_STOP_SERVER_BLINK = 40166;
inline constexpr UINT ID_GROUP_PASSWORD = 32962;

// Sent by an on-demand module (its definition id in lParam) and by the communication module:
// close it.
inline constexpr UINT ID_CLOSE_ON_DEMAND = 40141;
inline constexpr UINT ID_CLOSE_COMMUNICATION = 41000;
// Told to the on-demand modules and the communication module: the frame's design changed.
inline constexpr UINT ID_ON_DEMAND_DESIGN = 40142;
inline constexpr UINT ID_COMMUNICATION_DESIGN = 41001;

// Screens and their views.
inline constexpr UINT ID_VIEW_INITIAL = 32776;
inline constexpr UINT ID_VIEW_SCHEDULE = 32949;
inline constexpr UINT ID_VIEW_TODO = 32941;
inline constexpr UINT ID_VIEW_ADDRESS = 32793;
inline constexpr UINT ID_VIEW_MEMO = 32794;
inline constexpr UINT ID_VIEW_DAY = 32777;
inline constexpr UINT ID_VIEW_DAY_PLAN = 32783;
inline constexpr UINT ID_VIEW_WEEK = 32784;
inline constexpr UINT ID_VIEW_WEEK_PLAN = 32785;
inline constexpr UINT ID_VIEW_MONTH = 32786;
inline constexpr UINT ID_VIEW_YEAR_PLAN = 32787;
inline constexpr UINT ID_VIEW_YEAR_CALENDAR = 32788;
inline constexpr UINT ID_VIEW_TODO_ALL = 32789;
inline constexpr UINT ID_VIEW_TODO_UNFINISHED = 32790;
inline constexpr UINT ID_VIEW_TODO_FINISHED = 32791;
inline constexpr UINT ID_VIEW_TODO_OVERDUE = 32792;
inline constexpr UINT ID_VIEW_TODO_CURRENT = 32942;
inline constexpr UINT ID_VIEW_COMPANY = 32795;
inline constexpr UINT ID_VIEW_PERSONAL = 32796;
inline constexpr UINT ID_VIEW_SECRET = 32797;
inline constexpr UINT ID_VIEW_GROUP = 32948;
inline constexpr UINT ID_VIEW_SHOP = 33016;
inline constexpr UINT ID_VIEW_SPLIT_NONE = 32951;
inline constexpr UINT ID_VIEW_SPLIT_DAY = 32952;
inline constexpr UINT ID_VIEW_SPLIT_DAY_PLAN = 32953;
inline constexpr UINT ID_VIEW_SPLIT_TODO = 32954;
inline constexpr UINT ID_VIEW_SPLIT_ADDRESS = 32955;
inline constexpr UINT ID_VIEW_SPLIT_MEMO = 32956;
inline constexpr UINT ID_VIEW_FRAMELESS = 32997;
inline constexpr UINT ID_VIEW_JUMP = 32821;

// Told to the schedule module: whether its own screen is the one shown.
inline constexpr UINT ID_SCHEDULE_SHOWN = 35000;
inline constexpr UINT ID_SCHEDULE_HIDDEN = 35001;

// Toolbar.
inline constexpr UINT ID_TOOL_PRINT = 32892;
inline constexpr UINT ID_TOOL_SEARCH = 32822;
inline constexpr UINT ID_TOOL_REPLACE = 32963;
inline constexpr UINT ID_TOOL_QUICK_MEMO = 32799;
inline constexpr UINT ID_TOOL_MAIL = 37001;
inline constexpr UINT ID_TOOL_DIAL = 37002;
inline constexpr UINT ID_TOOL_CONVERT = 32985;
inline constexpr UINT ID_TOOL_NEW_DATA = 32957;
inline constexpr UINT ID_TOOL_UPDATE_DATA = 32958;
inline constexpr UINT ID_TOOL_COMMUNICATION = 32802;
// The toolbar's own outside program (the definition of type 5) and on-demand tool (type 6).
inline constexpr UINT ID_TOOL_PROGRAM = 32800;
inline constexpr UINT ID_TOOL_ON_DEMAND = 32801;
inline constexpr UINT ID_TOOL_BUTTON_ORDER = 32998;
inline constexpr UINT ID_TOOL_SYNC_CLEAR = 32991;
inline constexpr UINT ID_TOOL_SYNC_DUP_CHECK = 32993;
inline constexpr UINT ID_TOOL_SYNC_DELETE = 32996;
inline constexpr UINT ID_PAGE_PREVIOUS = 37601;
inline constexpr UINT ID_PAGE_NEXT = 37602;
inline constexpr UINT ID_NAVIGATE_FIRST = 37603;  // to 37606
inline constexpr UINT ID_NAVIGATE_LAST = 37606;
inline constexpr UINT ID_ADDRESS_CARD_EDIT = 37010;
inline constexpr UINT ID_ADDRESS_LIST_EDIT = 37011;
inline constexpr UINT ID_ADDRESS_POSTCARD = 33017;
inline constexpr UINT ID_PAPER_SETUP = 32889;
inline constexpr UINT ID_PRINTER_SETUP = 32890;
inline constexpr UINT ID_CLOCK = 125;
inline constexpr UINT ID_VISIT_WEB_SITE = 33023;

// Edit commands that go to the module of the focus window.
inline constexpr UINT ID_EDIT_UNDO_RECORD = 32814;
inline constexpr UINT ID_EDIT_PASTE_RECORD = 32817;
inline constexpr UINT ID_EDIT_DATE_PASTE = 32818;
inline constexpr UINT ID_EDIT_PASTE_DESK_MEMO = 32939;
inline constexpr UINT ID_SEND_DESK_MAIL = 32979;

// Mail and dialling of the address book and memo pad.
inline constexpr UINT ID_ADDRESS_SEND_MAIL = 37005;
inline constexpr UINT ID_MEMO_SEND_MAIL = 37004;
inline constexpr UINT ID_ADDRESS_CLEAR_EXTRACT = 32798;
inline constexpr UINT ID_SCHEDULE_STAMPS = 32841;

// The split partner's new-entry and change commands (Ctrl+Shift+I and U).
inline constexpr UINT ID_PARTNER_NEW_ENTRY = 122;
inline constexpr UINT ID_PARTNER_CHANGE_ENTRY = 123;

// The new-entry and change commands of each screen's module.
inline constexpr UINT ID_SCHEDULE_NEW = 32823;
inline constexpr UINT ID_SCHEDULE_CHANGE = 32824;
inline constexpr UINT ID_TODO_NEW = 32893;
inline constexpr UINT ID_TODO_CHANGE = 32894;
inline constexpr UINT ID_ADDRESS_NEW = 32853;
inline constexpr UINT ID_ADDRESS_CHANGE = 32854;
inline constexpr UINT ID_MEMO_NEW = 32910;
inline constexpr UINT ID_MEMO_CHANGE = 32911;

// The side-bar buttons, before they are given the commands of their items.
inline constexpr UINT ID_SIDE_BAR_FIRST = 50000;
inline constexpr int kSideBarButtons = 24;

// Dynamic commands of the module table.
inline constexpr UINT ID_ON_DEMAND_FIRST = 37201;
inline constexpr UINT ID_ON_DEMAND_LAST = 37236;
inline constexpr UINT ID_CARD_READ_FIRST = 37301;
inline constexpr UINT ID_CARD_READ_LAST = 37336;
inline constexpr UINT ID_CARD_WRITE_FIRST = 37401;
inline constexpr UINT ID_CARD_WRITE_LAST = 37436;
inline constexpr UINT ID_PROGRAM_FIRST = 37501;
inline constexpr UINT ID_PROGRAM_LAST = 37536;
inline constexpr UINT ID_RUN_PROC_FIRST = 37700;
inline constexpr UINT ID_RUN_PROC_LAST = 37735;
inline constexpr UINT kCardWriteOffset = 100;  // the write command of a card entry

// Reloads: the modules read the data file again (40162 and 40163 the schedule module).
inline constexpr UINT ID_RELOAD_MEMO = 40160;
inline constexpr UINT ID_RELOAD_MEMO_AGAIN = 40161;
inline constexpr UINT ID_RELOAD_SCHEDULE = 40162;
inline constexpr UINT ID_RELOAD_HOLIDAYS = 40163;
inline constexpr UINT ID_RELOAD_ADDRESS = 40164;
// What a reload covers, as imports and card reads report the data they changed.
inline constexpr UINT kReloadSchedule = 0x1;
inline constexpr UINT kReloadToDo = 0x2;
inline constexpr UINT kReloadAddress = 0x4;
inline constexpr UINT kReloadMemo = 0x8;

// The status strip's temporary button.
inline constexpr UINT ID_STATUS_STRIP = 1;
// The frame's accelerator table and document template.
inline constexpr UINT IDR_MAINFRAME = 128;
