// The alarm sounds the system ships in its sound folder, for the user to choose for daily
// alarms and alarm kinds: a bell that rings three times and a two-note chime, made here as
// 16-bit mono PCM waves.
#pragma once

#include <cstdint>
#include <vector>

inline constexpr uint32_t kAlarmSoundRate = 22050;

enum class AlarmSound { Bell, Chime };

// The sound as the bytes of a RIFF wave file.
std::vector<uint8_t> AlarmSoundWave(AlarmSound sound);
