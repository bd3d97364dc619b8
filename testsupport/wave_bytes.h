// Wave files made in a test: PCM of a given shape, with a known pattern of samples.
#pragma once

#include <string>

#include "platform/base/wave_file.h"

struct WaveShape {
  WORD channels = 1;
  DWORD samplesPerSecond = 8000;
  WORD bitsPerSample = 16;
  size_t frames = 800;  // 100 ms at the default rate
  WORD formatTag = WAVE_FORMAT_PCM;
};

// The bytes of a RIFF WAVE file of that shape; sample byte i is (i * 7) & 0xFF.
std::string MakeWaveBytes(const WaveShape& shape);
