// What the address book adds to the data library's kana and width conversions.
#pragma once

#include <cstdint>

// 1 when every byte of the text is one of "0123456789" (an empty text too), else 0.
int32_t IsAllDigits(const char* text);
