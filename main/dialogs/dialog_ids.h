// The template ids and control ids of the main program's dialogs, as their templates in the
// resource library vornaprc carry them.
#pragma once

// Data-file password and secret display.
inline constexpr unsigned IDD_PASSWORD = 188;
inline constexpr unsigned IDD_PASSWORD_CONFIRM = 189;
inline constexpr unsigned IDD_SECRET_UNLOCK = 513;
inline constexpr int IDC_OLD_PASSWORD = 1001;
inline constexpr int IDC_NEW_PASSWORD = 2642;
inline constexpr int IDC_UNLOCK_PASSWORD = 2686;

// The preferences sheet and its pages.
inline constexpr unsigned IDD_PREFS = 143;
inline constexpr unsigned IDD_SAVE_PAGE = 519;
inline constexpr unsigned IDD_DIRECTORY_PAGE = 520;
inline constexpr unsigned IDD_ERA_PAGE = 521;
inline constexpr unsigned IDD_TRASH_PAGE = 522;
inline constexpr unsigned IDD_OPTION_PAGE = 524;
inline constexpr int IDC_PREFS_TABS = 2536;
inline constexpr int IDC_SAVE_ON_COMMAND = 1045;
inline constexpr int IDC_SAVE_AUTOMATIC = 1044;
inline constexpr int IDC_SAVE_INTERVAL = 1046;
inline constexpr int IDC_SAVE_INTERVAL_SPIN = 2570;
inline constexpr int IDC_SAVE_MINUTES = 1131;
inline constexpr int IDC_SAVE_COMPRESS = 1048;
inline constexpr int IDC_SAVE_BACKUP = 1049;
inline constexpr int IDC_SAVE_FOLDER_LABEL = 1128;
inline constexpr int IDC_SAVE_FOLDER = 1102;
inline constexpr int IDC_SAVE_FOLDER_BROWSE = 1103;
inline constexpr int IDC_SOUND_FOLDER = 1003;
inline constexpr int IDC_VOICE_FOLDER = 1004;
inline constexpr int IDC_ANIMATION_FOLDER = 1005;
inline constexpr int IDC_SOUND_FOLDER_BROWSE = 1006;
inline constexpr int IDC_VOICE_FOLDER_BROWSE = 1007;
inline constexpr int IDC_ANIMATION_FOLDER_BROWSE = 1008;
inline constexpr int IDC_ERA_GROUP = 1143;
inline constexpr int IDC_ERA_LIST = 1050;
inline constexpr int IDC_ERA_NAME_LABEL = 1140;
inline constexpr int IDC_ERA_NAME = 1051;
inline constexpr int IDC_ERA_INITIAL_LABEL = 1141;
inline constexpr int IDC_ERA_INITIAL = 1052;
inline constexpr int IDC_ERA_START_LABEL = 1142;
inline constexpr int IDC_ERA_START = 2571;
inline constexpr int IDC_ERA_ADD = 1055;
inline constexpr int IDC_ERA_CHANGE = 1056;
inline constexpr int IDC_ERA_DELETE = 1057;
inline constexpr int IDC_TRASH_SOUND_ON = 2576;
inline constexpr int IDC_TRASH_SOUND_LABEL = 1401;
inline constexpr int IDC_TRASH_SOUND = 2578;
inline constexpr int IDC_TRASH_SOUND_BROWSE = 2579;
inline constexpr int IDC_TRASH_SOUND_TEST = 1012;
inline constexpr int IDC_TRASH_ANIMATION = 2577;
inline constexpr int IDC_DIVISION_PERSONAL = 2572;
inline constexpr int IDC_DIVISION_COMPANY = 2573;
inline constexpr int IDC_DIVISION_GROUP = 1112;
inline constexpr int IDC_DIVISION_GROUPS = 1104;
inline constexpr int IDC_ALARM_ON = 1111;
inline constexpr int IDC_ALARM_LEAD_LABEL = 1113;
inline constexpr int IDC_ALARM_LEAD = 1116;
inline constexpr int IDC_ALARM_LEAD_SPIN = 1124;
inline constexpr int IDC_ALARM_UNIT = 1108;
inline constexpr int IDC_ALARM_BEFORE = 1114;
inline constexpr int IDC_ALARM_SOUND_LABEL = 1115;
inline constexpr int IDC_ALARM_SOUND = 1109;
inline constexpr int IDC_ALARM_SOUND_TEST = 1103;
inline constexpr int IDC_DESIGN_GROUP = 1129;
inline constexpr int IDC_DESIGN_LABEL = 1130;
inline constexpr int IDC_DESIGN = 1110;

// Strings of the design list: their number and their names (their background bitmaps are the
// frame's IDS_BACKGROUNDS).
inline constexpr unsigned IDS_DESIGN_COUNT = 201;
inline constexpr unsigned IDS_DESIGN_NAMES = 202;

// The measure and date conversion tool.
inline constexpr unsigned IDD_CONVERT = 525;
inline constexpr int IDC_CONVERT_TABS = 2536;
inline constexpr int IDC_UNIT_LIST = 1023;
inline constexpr int IDC_RESOLUTION_LABEL = 1091;
inline constexpr int IDC_RESOLUTION = 1088;
inline constexpr int IDC_RESOLUTION_SPIN = 1089;
inline constexpr int IDC_RESOLUTION_DPI = 1090;
inline constexpr int IDC_FIRST_DATE_LABEL = 1122;
inline constexpr int IDC_START_DATE = 1013;
inline constexpr int IDC_SECOND_DATE_LABEL = 1123;
inline constexpr int IDC_END_DATE = 1014;
inline constexpr int IDC_DAY_COUNT = 1015;
inline constexpr int IDC_WITHOUT_HOLIDAYS = 1016;
inline constexpr int IDC_CLEAR_DATES = 1017;
inline constexpr int IDC_ERA_DATE = 1018;
inline constexpr int IDC_WESTERN_DATE = 1019;

// User information.
inline constexpr unsigned IDD_USER_INFO = 202;
inline constexpr int IDC_USER_NAME = 2706;
inline constexpr int IDC_USER_COMPANY = 1025;
inline constexpr int IDC_USER_DEPARTMENT = 2707;
inline constexpr int IDC_USER_POSTAL_CODE = 1054;
inline constexpr int IDC_USER_ADDRESS = 1055;
inline constexpr int IDC_USER_TEL = 1057;
inline constexpr int IDC_USER_MOBILE = 1058;
inline constexpr int IDC_USER_PAGER = 1059;
inline constexpr int IDC_USER_FAX = 1060;
inline constexpr int IDC_USER_MAIL = 1061;
inline constexpr int IDC_USER_URL = 1062;
inline constexpr int IDC_USER_OTHER = 1063;
inline constexpr int IDC_USER_BIRTHDAY = 1022;

// Version information and the date range.
inline constexpr unsigned IDD_VERSION_INFO = 100;
inline constexpr int IDC_VERSION_PRODUCT = 1101;
inline constexpr int IDC_VERSION_COPYRIGHT = 1109;
inline constexpr unsigned IDD_DATE_RANGE = 517;
inline constexpr int IDC_RANGE_START = 2564;
inline constexpr int IDC_RANGE_END = 2565;

// The jump dialog.
inline constexpr unsigned IDD_JUMP = 208;
inline constexpr int IDC_JUMP_SCHEDULE = 1031;
inline constexpr int IDC_JUMP_TODO = 1032;
inline constexpr int IDC_JUMP_ADDRESS = 1033;
inline constexpr int IDC_JUMP_MEMO = 1034;
inline constexpr int IDC_JUMP_LABEL = 2702;
inline constexpr int IDC_JUMP_NAME = 2704;
inline constexpr int IDC_JUMP_TITLE = 2706;
inline constexpr int IDC_JUMP_DATE = 2705;
inline constexpr int IDC_JUMP_CATEGORY = 2703;
inline constexpr int IDC_JUMP_GO = 2700;

// The function-button order.
inline constexpr unsigned IDD_BUTTON_ORDER = 269;
inline constexpr int IDC_BUTTON_LIST = 1098;
inline constexpr int IDC_BUTTON_UP = 1099;
inline constexpr int IDC_BUTTON_DOWN = 1100;

// Network settings and the server addresses.
inline constexpr unsigned IDD_NETWORK = 516;
inline constexpr unsigned IDD_SERVER_ADDRESS = 184;
inline constexpr int IDC_LOGIN_TIMEOUT = 1027;
inline constexpr int IDC_LOGIN_TIMEOUT_SPIN = 1028;
inline constexpr int IDC_SERVER_WATCH = 1029;
inline constexpr int IDC_WATCH_INTERVAL = 1030;
inline constexpr int IDC_WATCH_INTERVAL_SPIN = 1031;
inline constexpr int IDC_CHECK_PROTOCOLS = 1096;
inline constexpr int IDC_PROTOCOL = 1087;
inline constexpr int IDC_CONNECTED_SERVER = 1092;
inline constexpr int IDC_SERVER_ADDRESSES = 1091;
inline constexpr int IDC_ADDRESS = 1055;
inline constexpr int IDC_ADDRESS_ADD = 1090;
inline constexpr int IDC_ADDRESS_REMOVE = 1091;
inline constexpr int IDC_ADDRESS_LIST = 1089;
inline constexpr int IDC_DIAL_UP = 1095;

// The server connection and its progress panel.
inline constexpr unsigned IDD_SERVER_CONNECT = 193;
inline constexpr unsigned IDD_PROGRESS_PANEL = 515;
inline constexpr int IDC_SERVER_GROUP = 1025;
inline constexpr int IDC_SERVER_LIST = 1023;
inline constexpr int IDC_PROGRESS_TEXT = 1026;
inline constexpr int IDC_ANIMATION_FIRST = 1041;  // 1041 to 1044, icons 250 to 253
inline constexpr int IDC_ANIMATION_LAST = 1044;
inline constexpr int IDC_AUTO_CONNECT = 1036;
inline constexpr int IDC_CONNECT_OPTIONS = 1037;

// The desk-mail send dialog.
inline constexpr unsigned IDD_DESK_MAIL = 194;
inline constexpr int IDC_MAIL_SELECTED = 1031;
inline constexpr int IDC_MAIL_SEARCHED = 1032;
inline constexpr int IDC_MAIL_MARKED = 1033;
inline constexpr int IDC_MAIL_DATE_RANGE = 1034;
inline constexpr int IDC_MAIL_AS_RECORDS = 1035;
inline constexpr int IDC_MAIL_AS_DESK_MEMO = 1036;
inline constexpr int IDC_MAIL_ANNIVERSARIES = 1037;
inline constexpr int IDC_MAIL_HOLIDAYS = 1038;

// The holiday import options of a group server.
inline constexpr unsigned IDD_HOLIDAY_IMPORT = 195;
inline constexpr int IDC_HOLIDAY_IMPORT = 1040;
inline constexpr int IDC_HOLIDAY_REPLACE = 1031;
inline constexpr int IDC_HOLIDAY_MERGE = 1032;

// The synchronisation information of the PDA links: clear, delete, duplicate check, their
// progress, and the duplicate-check results.
inline constexpr unsigned IDD_SYNC_CLEAR = 526;
inline constexpr unsigned IDD_SYNC_DUP_CHECK = 527;
inline constexpr unsigned IDD_SYNC_DELETE = 530;
inline constexpr unsigned IDD_SYNC_PROGRESS = 230;
inline constexpr unsigned IDD_DUP_CHECK = 227;
inline constexpr int IDC_PDA_LIST = 1062;
inline constexpr int IDC_SYNC_SCHEDULE = 1069;
inline constexpr int IDC_SYNC_TODO = 1064;
inline constexpr int IDC_SYNC_ADDRESS = 1065;
inline constexpr int IDC_SYNC_MEMO = 1066;
inline constexpr int IDC_SYNC_CLEAR_NUMBERS = 1088;
inline constexpr int IDC_CHECK_SCHEDULE = 1075;
inline constexpr int IDC_CHECK_TODO = 1076;
inline constexpr int IDC_CHECK_ADDRESS = 1077;
inline constexpr int IDC_CHECK_MEMO = 1078;
inline constexpr int IDC_SYNC_PROGRESS_TEXT = 1087;
inline constexpr int IDC_SYNC_PROGRESS_BAR = 1084;
inline constexpr int IDC_DUP_SCHEDULES = 1082;  // 1082 to 1085: schedules, to-dos, addresses, memos
inline constexpr int IDC_DUP_MEMOS = 1085;
inline constexpr int IDC_DUP_DELETE = 1079;
inline constexpr int IDC_DUP_CLEAR = 1017;
