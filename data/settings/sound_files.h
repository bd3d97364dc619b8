// The built-in sound-file tables: one sound in its voice variants (file names that differ in
// their first letter), and the default sound sets.
#pragma once

#include "platform/base/types.h"

// One sound in three voices; each name a zero-terminated text, empty when the voice lacks it.
struct __attribute__((packed)) VoiceFileRow {
  char names[3][14];  // the "F" variant, the "B" variant, the alternative "B" variant
};
static_assert(sizeof(VoiceFileRow) == 42);

inline constexpr int kVoiceFileRows = 179;
inline constexpr int kVoiceSetCount = 4;
inline constexpr int kVoiceSetNames = 8;
inline constexpr int kVoiceSetNameSize = 32;

// The voice rows followed by an end row whose first and second names are empty.
extern const VoiceFileRow VoiceFileTable[kVoiceFileRows + 1];
// Default sound sets 0 to 3, eight names each.
extern const char* const DefaultVoiceSets[kVoiceSetCount][kVoiceSetNames];

// Writes into `fileName` (at least 14 bytes) the variant of `soundName` for a voice kind: kind 3
// the "F" variant, kinds 0 and 1 the alternative "B" variant, others the "B" variant (empty
// when the voice lacks the sound). Letter case is ignored; the first matching row wins.
// Returns 1 when the name is in the table; else 0 with `fileName` holding the name (cut to 13
// bytes). With a null argument nothing is written and the result is 0.
VRN_API int ChangeVoiceFile(const char* soundName, char* fileName, int16_t voiceKind);
// Writes the eight names of default set 0 to 3 into `fileNames` at offsets 0, 32 ... 224 and
// returns 1. Another set number or a null buffer writes nothing and returns 0.
VRN_API int DefaultVoiceFile(int16_t set, char* fileNames);
