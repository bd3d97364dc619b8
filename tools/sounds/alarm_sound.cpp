#include "tools/sounds/alarm_sound.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

void Put16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// A struck note: its partials of a bell, each dying away at its own pace.
double Strike(double seconds, double frequency) {
  if (seconds < 0) return 0;
  const double attack = std::min(1.0, seconds / 0.004);
  return attack * (0.6 * std::sin(2 * kPi * frequency * seconds) * std::exp(-seconds * 3.0) +
                   0.25 * std::sin(2 * kPi * frequency * 2.76 * seconds) * std::exp(-seconds * 6.0) +
                   0.15 * std::sin(2 * kPi * frequency * 5.4 * seconds) * std::exp(-seconds * 10.0));
}

}  // namespace

std::vector<uint8_t> AlarmSoundWave(AlarmSound sound) {
  // The bell strikes three times, half a second apart; the chime plays a high and a low note.
  const double length = sound == AlarmSound::Bell ? 2.0 : 1.6;
  const uint32_t samples = uint32_t(length * kAlarmSoundRate);
  const uint32_t bytes = samples * 2;
  std::vector<uint8_t> wave;
  wave.reserve(44 + bytes);
  PutTag(wave, "RIFF");
  Put32(wave, 36 + bytes);
  PutTag(wave, "WAVE");
  PutTag(wave, "fmt ");
  Put32(wave, 16);
  Put16(wave, 1);  // PCM
  Put16(wave, 1);  // mono
  Put32(wave, kAlarmSoundRate);
  Put32(wave, kAlarmSoundRate * 2);
  Put16(wave, 2);
  Put16(wave, 16);
  PutTag(wave, "data");
  Put32(wave, bytes);
  for (uint32_t i = 0; i < samples; ++i) {
    const double t = double(i) / kAlarmSoundRate;
    double sample = sound == AlarmSound::Bell ? Strike(t, 1318.5) + Strike(t - 0.5, 1318.5) + Strike(t - 1.0, 1318.5)
                                              : Strike(t, 987.8) + Strike(t - 0.55, 784.0);
    // The last tenth fades to silence, so the sound ends without a click.
    const double fade = std::min(1.0, (samples - 1 - i) / (0.1 * kAlarmSoundRate));
    Put16(wave, uint16_t(int16_t(std::lround(sample * fade * 11000))));
  }
  return wave;
}
