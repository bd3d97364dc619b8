// The access password of a data file, kept in the data-file preferences as a one-way derived
// value. The 10-byte field holds one of four forms, told apart by its first byte:
// - all zeros: no password;
// - 0xFE and 9 bytes of Argon2id (libsodium's crypto_pwhash) over the password: the form
//   every password is written in;
// - 0xFF and 9 bytes of a SHA-256 iterated 4,096 times: the form of earlier versions;
// - anything else: a plain-text password of the first versions.
// Neither mark byte can start a code page 932 text, so no plain password is taken for a
// derived one. The earlier forms still open and are rewritten when the password is next
// accepted. The field has no room for a salt: the derivation is tied to this purpose instead.
#pragma once

#include <cstdint>

#include "platform/base/types.h"

struct DataPrefs;

inline constexpr int kDataFilePasswordSize = 10;
inline constexpr uint8_t kDerivedPasswordMark = 0xFE;
inline constexpr uint8_t kIteratedHashPasswordMark = 0xFF;

// The stored form of a password; an empty password gives zeros (no password).
VRN_API void DeriveDataFilePassword(const char* password, uint8_t out[kDataFilePasswordSize]);
// Sets (or with an empty text clears) the access password, always in the derived form.
VRN_API void SetDataFilePassword(DataPrefs* prefs, const char* password);
VRN_API bool HasDataFilePassword(const DataPrefs* prefs);
// True when `entered` opens the file: always without a password; else by the form stored.
VRN_API bool CheckDataFilePassword(const DataPrefs* prefs, const char* entered);
// The same check on any 10-byte password field kept in this form (a group's passwords too).
VRN_API bool StoredPasswordMatches(const uint8_t stored[kDataFilePasswordSize], const char* entered);
// True when a password is stored in one of the earlier forms, to be written again once the
// password has been accepted.
VRN_API bool IsOlderPasswordForm(const uint8_t stored[kDataFilePasswordSize]);
