// The 47 prefectures by their national codes 1 to 47 (北海道 1 ... 沖縄県 47).
#pragma once

inline constexpr int kPrefectureNumbers = 47;

// The name of prefecture `number` (1 to 47) in code page 932; null for any other number.
const char* PrefectureName(int number);
