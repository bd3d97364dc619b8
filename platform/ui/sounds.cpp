#include "platform/ui/sounds.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/base/last_error.h"
#include "platform/base/message_box.h"
#include "platform/base/resources.h"
#include "platform/ui/playing_sound.h"

namespace {

// The sound PlaySoundA started last: one at a time, as the system's PlaySound keeps it.
struct Current {
  std::mutex lock;
  std::shared_ptr<PlayingSound> playing;
};

Current& TheCurrent() {
  static auto* current = new Current;
  return *current;
}

void StopCurrent() {
  std::shared_ptr<PlayingSound> playing;
  {
    std::lock_guard guard(TheCurrent().lock);
    playing.swap(TheCurrent().playing);
  }
  if (playing) playing->Stop();
}

bool CurrentPlays() {
  std::lock_guard guard(TheCurrent().lock);
  return TheCurrent().playing && !TheCurrent().playing->Finished();
}

// Reads the wave that `sound` names under `flags`; false with the reason in `error`.
bool ReadSound(LPCSTR sound, HMODULE module, DWORD flags, WaveSound* wave, std::string* error) {
  if ((flags & SND_RESOURCE) == SND_RESOURCE) {
    HRSRC found = FindResourceA(module, sound, "WAVE");
    if (found == 0) {
      *error = "no such WAVE resource";
      return false;
    }
    const void* block = LockResource(LoadResource(module, found));
    return ReadWave(block, SizeofResource(module, found), wave, error);
  }
  if (flags & SND_MEMORY) {
    // A resource's block is known to the byte; other memory is taken at the length its
    // RIFF header gives, as the caller promises.
    size_t size = ResourceBytesFrom(sound);
    if (size == 0) {
      RiffHeader riff;
      std::memcpy(&riff, sound, sizeof riff);
      size = std::min<size_t>(size_t(riff.size) + 8, kMaxWaveBytes);
    }
    return ReadWave(sound, size, wave, error);
  }
  return ReadWaveFile(sound, wave, error);
}

BOOL Unplayable(DWORD flags) {
  if (!(flags & SND_NODEFAULT)) MessageBeep(MB_OK);
  return FALSE;
}

}  // namespace

BOOL PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags) {
  if (sound == nullptr || (flags & SND_PURGE)) {
    StopCurrent();
    return TRUE;
  }
  if ((flags & SND_LOOP) && !(flags & SND_ASYNC)) return FailWith(ERROR_INVALID_PARAMETER);
  if ((flags & SND_NOSTOP) && CurrentPlays()) return FALSE;
  auto wave = std::make_shared<WaveSound>();
  std::string error;
  if (!ReadSound(sound, module, flags, wave.get(), &error)) {
    std::fprintf(stderr, "sounds: cannot play %s: %s\n", (flags & SND_MEMORY) ? "a wave in memory" : sound,
                 error.c_str());
    return Unplayable(flags);
  }
  if (CurrentSoundOutput().DeviceCount() == 0) return FALSE;  // silent; the output has said why
  std::shared_ptr<PlayingSound> playing;
  {
    // Stopping the last sound, starting this one and making it current is one step: a purge
    // from another thread then stops the old sound or this one, never neither, and a caller
    // waiting for this sound is always let go.
    std::lock_guard guard(TheCurrent().lock);
    if (TheCurrent().playing) TheCurrent().playing->Stop();
    playing = PlayingSound::Start(wave, (flags & SND_LOOP) != 0);
    TheCurrent().playing = playing;
  }
  if (!playing) return Unplayable(flags);
  if (!(flags & SND_ASYNC)) playing->Wait();
  return TRUE;
}

BOOL sndPlaySoundA(LPCSTR sound, UINT flags) {
  return PlaySoundA(sound, 0, flags & (SND_ASYNC | SND_NODEFAULT | SND_MEMORY | SND_LOOP | SND_NOSTOP));
}

UINT waveOutGetNumDevs() { return UINT(CurrentSoundOutput().DeviceCount()); }

BOOL Beep(DWORD frequency, DWORD duration) {
  if (frequency < 37 || frequency > 32767) return FailWith(ERROR_INVALID_PARAMETER);
  if (CurrentSoundOutput().DeviceCount() == 0) return FALSE;
  std::shared_ptr<PlayingSound> tone = PlayingSound::Start(std::make_shared<WaveSound>(MakeTone(frequency, duration)), false);
  if (!tone) return FALSE;
  tone->Wait();
  return TRUE;
}
