// Which of the twelve reading groups of the wizard's index buttons an address falls under.
#pragma once

#include "util/records/address_record.h"

inline constexpr int kIndexGroupCount = 12;
// Readings that start with none of the kana rows or letters.
inline constexpr int kOtherIndexGroup = 12;

// 1 あ, 2 か, ... 10 わ, 11 letters, 12 the rest (an empty reading too), by the first
// character of the name reading taken as full-width katakana.
int GetIndexGroup(const AddressRecord& record);
