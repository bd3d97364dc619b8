// The main window's dust-chute sound, played when data is thrown away: the main program's
// "WAVE" resource "TRASH.WAV", made here so that the program ships it. A short soft swish that
// falls in pitch and fades out, 16-bit mono PCM.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr uint32_t kTrashSoundRate = 22050;
inline constexpr uint32_t kTrashSoundSamples = kTrashSoundRate * 3 / 10;  // 0.3 s

// The sound as the bytes of a RIFF wave file.
std::vector<uint8_t> TrashSoundWave();
