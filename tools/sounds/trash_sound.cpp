#include "tools/sounds/trash_sound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

std::vector<uint8_t> TrashSoundWave() {
  constexpr double kPi = 3.14159265358979323846;
  constexpr uint32_t kBytes = kTrashSoundSamples * 2;
  std::vector<uint8_t> wave;
  wave.reserve(44 + kBytes);
  PutTag(wave, "RIFF");
  Put32(wave, 36 + kBytes);
  PutTag(wave, "WAVE");
  PutTag(wave, "fmt ");
  Put32(wave, 16);
  Put16(wave, 1);  // PCM
  Put16(wave, 1);  // mono
  Put32(wave, kTrashSoundRate);
  Put32(wave, kTrashSoundRate * 2);
  Put16(wave, 2);
  Put16(wave, 16);
  PutTag(wave, "data");
  Put32(wave, kBytes);

  // A tone gliding from 880 Hz down to 220 Hz under a quick rise and a long fall, with a
  // little of its octave for body. The phase is summed, so the glide has no clicks; the first
  // and last samples are silent.
  double phase = 0;
  for (uint32_t i = 0; i < kTrashSoundSamples; ++i) {
    double t = double(i) / (kTrashSoundSamples - 1);
    double frequency = 880.0 * std::pow(0.25, t);
    phase += 2 * kPi * frequency / kTrashSoundRate;
    double envelope = std::min(1.0, t / 0.05) * std::pow(1.0 - t, 2.0);
    double sample = envelope * (0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase));
    Put16(wave, uint16_t(int16_t(std::lround(sample * 12000))));
  }
  return wave;
}
