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
