// The dialog of barxlat and its controls: a hidden window that holds the lists and the
// progress bar the postal dictionary library fills.
#pragma once

inline constexpr unsigned IDD_RESULT_LISTS = 129;
inline constexpr int IDC_CODE_RESULTS = 1000;
inline constexpr int IDC_ADDRESS_RESULTS = 1001;
inline constexpr int IDC_DICTIONARY_PROGRESS = 1010;
