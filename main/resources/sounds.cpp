// The dust-chute sound, as the "WAVE" resource the frame and the trash page play.
#include <memory>

#include "main/resources/vornaprc_tables.h"
#include "tools/sounds/trash_sound.h"

std::vector<ResourceEntry> SoundResources() {
  auto bytes = std::make_shared<std::vector<uint8_t>>(TrashSoundWave());
  return {{"WAVE", "TRASH.WAV", bytes->data(), DWORD(bytes->size()), LANG_NEUTRAL,
           std::shared_ptr<const void>(bytes, bytes->data())}};
}
