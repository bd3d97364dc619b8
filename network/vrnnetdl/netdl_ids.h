// Templates and controls of the group dialogs.
#pragma once

inline constexpr int IDD_GRP_PASSWORD_CONFIRM = 133;
inline constexpr int IDD_GRP_PASSWORD_CONFIRM2 = 149;

inline constexpr int IDC_GRP_PASSWORD = 1000;
inline constexpr int IDC_GRP_PASSWORD_LABEL = 1026;
inline constexpr int IDC_GRP_PROMPT = 1023;
inline constexpr int IDC_GRP_AFTER_LABEL = 1031;
inline constexpr int IDC_GRP_AFTER_PASSWORD = 1032;
inline constexpr int IDC_GRP_BEFORE_PASSWORD = 1033;
inline constexpr int IDC_GRP_BEFORE_LABEL = 1034;

inline constexpr int IDD_GRP_SELECT = 130;
inline constexpr int IDI_GRP_WRITABLE = 152;
inline constexpr int IDI_GRP_SHOWN = 153;

inline constexpr int IDC_GRP_LIST = 1009;
inline constexpr int IDC_GRP_SHOW = 1010;
inline constexpr int IDC_GRP_HIDE = 1011;
inline constexpr int IDC_GRP_WHERE = 1033;
inline constexpr int IDC_GRP_MOVE_UP = 1034;
inline constexpr int IDC_GRP_MOVE_DOWN = 1035;

inline constexpr int IDD_GRP_PASSWORD_RELEASE = 131;
inline constexpr int IDC_GRP_WRITABLE = 1006;
inline constexpr int IDC_GRP_READ_ONLY = 1007;

inline constexpr int IDD_GRP_ENTRY = 129;
inline constexpr int IDD_GRP_NEW = 138;
inline constexpr int IDD_GRP_PASSWORD_SET = 132;
inline constexpr int IDD_GRP_PASSWORD_REENTER = 137;

inline constexpr int IDC_GRP_NAME = 1014;
inline constexpr int IDC_GRP_NAME_LABEL = 1026;
inline constexpr int IDC_GRP_CONNECTION_ON = 1015;
inline constexpr int IDC_GRP_UPDATE_ON = 1016;
inline constexpr int IDC_GRP_COLOR_ON = 1017;
inline constexpr int IDC_GRP_COLOR = 1018;
inline constexpr int IDC_GRP_ADD = 1019;
inline constexpr int IDC_GRP_CHANGE = 1020;
inline constexpr int IDC_GRP_DELETE = 1021;
inline constexpr int IDC_GRP_CONNECTION_SET = 1022;
inline constexpr int IDC_GRP_UPDATE_SET = 1023;
inline constexpr int IDC_GRP_INITIALISE = 1024;
inline constexpr int IDC_GRP_MAKE_COLOR = 1025;
inline constexpr int IDC_GRP_NEW_MAKE_COLOR = 1024;
inline constexpr int IDC_GRP_LOCAL = 1027;
inline constexpr int IDC_GRP_SERVER = 1028;
inline constexpr int IDC_GRP_TARGET_LABEL = 1029;

inline constexpr int IDC_GRP_NEW_PASSWORD = 1002;
inline constexpr int IDC_GRP_OLD_PASSWORD = 1003;
inline constexpr int IDC_GRP_REENTERED_PASSWORD = 1025;
