// The clock's bits in the alarm preferences' flag byte: bit 0 the clock hidden, bit 4 always
// on top.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

inline constexpr int kTopMostSelector = 1;
inline constexpr int kHiddenSelector = 0;

// Selector 1 reads bit 4, any other value bit 0.
BOOL IsFlagBitSet(uint8_t flags, int selector);
void SetFlagBit(uint8_t* flags, int selector, BOOL on);
