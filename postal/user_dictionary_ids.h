// The controls of the user dictionary dialog "ZipUserDicDlg".
#pragma once

inline constexpr char kUserDictionaryDialog[] = "ZipUserDicDlg";
inline constexpr int IDC_ZIPUSER_CODE = 256;
inline constexpr int IDC_ZIPUSER_ADDRESS = 257;
inline constexpr int IDC_ZIPUSER_LIST = 258;
inline constexpr int IDC_ZIPUSER_ADD = 259;
inline constexpr int IDC_ZIPUSER_DELETE = 260;
inline constexpr int IDC_ZIPUSER_DELETE_ALL = 261;
inline constexpr int IDC_ZIPUSER_CODE_ARROW = 262;
inline constexpr int IDC_ZIPUSER_ADDRESS_ARROW = 263;
inline constexpr int IDC_ZIPUSER_HIDDEN_LIST = 1299;
// The typed code's field takes "123-45" at most.
inline constexpr int kUserCodeFieldLimit = 6;
