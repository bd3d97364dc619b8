// The access password of a data file, kept in the data-file preferences as a one-way derived
// value: 0xFF (never the first byte of a code page 932 text) and the first 9 bytes of an
// iterated SHA-256 of the password. A field of zeros means no password; any other content is a
// plain-text password written by an earlier version.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

struct DataPrefs;

inline constexpr int kDataFilePasswordSize = 10;
inline constexpr uint8_t kDerivedPasswordMark = 0xFF;

// The stored form of a password; an empty password gives zeros (no password).
VRN_API void DeriveDataFilePassword(const char* password, uint8_t out[kDataFilePasswordSize]);
// Sets (or with an empty text clears) the access password, always in the derived form.
VRN_API void SetDataFilePassword(DataPrefs* prefs, const char* password);
VRN_API bool HasDataFilePassword(const DataPrefs* prefs);
// True when `entered` opens the file: always without a password; by the derived value, or for
// an old plain-text password by plain comparison.
VRN_API bool CheckDataFilePassword(const DataPrefs* prefs, const char* entered);
// The same check on any 10-byte password field kept in this form (a group's passwords too).
VRN_API bool StoredPasswordMatches(const uint8_t stored[kDataFilePasswordSize], const char* entered);
