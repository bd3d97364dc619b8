// The dialogs of barxlat and their controls: hidden windows that hold the lists and the
// progress bar the postal dictionary library fills.
#pragma once

inline constexpr unsigned IDD_RESULT_LISTS = 129;
inline constexpr int IDC_CODE_RESULTS = 1000;
inline constexpr int IDC_ADDRESS_RESULTS = 1001;
inline constexpr unsigned IDD_DICTIONARY_PROGRESS = 130;
inline constexpr int IDC_DICTIONARY_PROGRESS = 1010;
