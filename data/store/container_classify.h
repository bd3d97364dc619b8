// Which format a file is in, from its first bytes.
#pragma once

#include <cstddef>

#include "platform/base/types.h"

// Class codes of CheckFileVersion.
inline constexpr int16_t kFormatCurrent = 0;
inline constexpr int16_t kFormatVer1 = 1;
inline constexpr int16_t kFormatVer2 = 2;
inline constexpr int16_t kFormatVer3 = 3;
inline constexpr int16_t kFormatMaresk21 = 97;
inline constexpr int16_t kFormatMaresk20 = 98;
inline constexpr int16_t kFormatMareskOther = 99;
inline constexpr int16_t kFormatNewer = 32767;
inline constexpr int16_t kFormatUnknown = -1;

// Classifies a file from its first `length` bytes (at most 34 are looked at; missing ones count
// as 0): the current format, an older one, the older device-maker edition, a newer format, or
// kFormatUnknown for a file that is not a data file.
int16_t CheckFileVersion(const void* header, size_t length);
