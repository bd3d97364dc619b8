// The ids of the resources the main program takes from its resource library vornaprc.
#pragma once

// Menus of the screens.
inline constexpr unsigned IDM_INITIAL = 128;
inline constexpr unsigned IDM_SCHEDULE = 132;
inline constexpr unsigned IDM_ADDRESS = 133;
inline constexpr unsigned IDM_TODO = 134;
inline constexpr unsigned IDM_MEMO = 135;
inline constexpr unsigned IDM_SCHEDULE_TODO = 157;
inline constexpr unsigned IDM_SCHEDULE_ADDRESS = 158;
inline constexpr unsigned IDM_SCHEDULE_MEMO = 159;
inline constexpr unsigned IDM_TODO_SCHEDULE = 160;
inline constexpr unsigned IDM_TODO_ADDRESS = 161;
inline constexpr unsigned IDM_TODO_MEMO = 162;
inline constexpr unsigned IDM_ADDRESS_SCHEDULE = 163;
inline constexpr unsigned IDM_ADDRESS_TODO = 164;
inline constexpr unsigned IDM_ADDRESS_MEMO = 165;
inline constexpr unsigned IDM_MEMO_SCHEDULE = 166;
inline constexpr unsigned IDM_MEMO_TODO = 167;
inline constexpr unsigned IDM_MEMO_ADDRESS = 168;

// The frame's accelerators, icon and document-template string share the template's id.
inline constexpr unsigned IDR_FRAME = 128;
inline constexpr unsigned IDI_FRAME = 128;

// Strings.
inline constexpr unsigned IDS_MARGINS = 130;       // "left,top,right,bottom" of the module area
inline constexpr unsigned IDS_BACKGROUNDS = 203;   // background bitmap ids by design
inline constexpr unsigned IDS_WEB_SITE = 57345;
inline constexpr unsigned IDS_NO_PRINTER = 57346;
inline constexpr unsigned IDS_NO_PRINTER_CAPTION = 57347;
inline constexpr unsigned IDS_MAP_PROGRAM_KEY = 57348;

// Bitmaps.
inline constexpr unsigned IDB_AREA_PICTURE = 166;
inline constexpr unsigned IDB_STATUS_STRIP = 185;
inline constexpr unsigned IDB_BACKGROUND = 243;
inline constexpr unsigned IDB_BACKGROUND_SEA = 244;
inline constexpr unsigned IDB_BACKGROUND_FOREST = 245;
inline constexpr unsigned IDB_BACKGROUND_DUSK = 246;
inline constexpr unsigned IDB_TOOLBAR_FACE = 287;
inline constexpr unsigned IDB_SYMBOLS_PRESSED = 321;
inline constexpr unsigned IDB_SYMBOLS_ON = 322;
inline constexpr unsigned IDB_GROUP_CHECKS = 323;  // the group picker's check marks
inline constexpr unsigned IDB_SYMBOLS_NORMAL = 324;
inline constexpr unsigned IDB_PIN = 325;  // the group picker's pin, three pictures
inline constexpr unsigned IDB_SIDE_BAR = 332;
inline constexpr unsigned IDB_CLOCK_DIGITS = 354;

// Icons.
inline constexpr unsigned IDI_CONNECTION = 255;
inline constexpr unsigned IDI_SEARCH_FIRST = 250;  // 250 to 253
inline constexpr unsigned IDI_PAGE_NEXT = 355;
inline constexpr unsigned IDI_PAGE_NEXT_PRESSED = 356;
inline constexpr unsigned IDI_PAGE_PREVIOUS = 357;
inline constexpr unsigned IDI_PAGE_PREVIOUS_PRESSED = 358;

// Cursors over and beside the trash can.
inline constexpr unsigned IDC_TRASH_ELSEWHERE = 183;
inline constexpr unsigned IDC_TRASH_OVER = 184;

// Dialog templates.
inline constexpr unsigned IDD_SPLASH = 102;
inline constexpr unsigned IDD_AREA = 136;
inline constexpr unsigned IDD_GROUP_PICKER = 322;
inline constexpr unsigned IDC_AREA_PICTURE = 1121;
inline constexpr unsigned IDC_SPLASH_PICTURE = 1093;
inline constexpr unsigned IDC_GROUP_LIST = 1118;
inline constexpr unsigned IDC_GROUP_UP = 1125;
inline constexpr unsigned IDC_GROUP_DOWN = 1126;

// Animation clips of the trash can by design.
inline constexpr unsigned IDA_TRASH = 373;
