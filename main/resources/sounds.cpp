// The dust-chute sound, made at build time, as the "WAVE" resource the frame and the trash page
// play.
#include "generated/trash_sound_wave.h"
#include "main/resources/vornaprc_tables.h"

std::vector<ResourceEntry> SoundResources() {
  return {ResourceEntry{"WAVE", "TRASH.WAV", kTrashSoundWave, DWORD(kTrashSoundWave_size)}};
}
