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
