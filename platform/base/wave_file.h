// Wave sounds (RIFF "WAVE" files of PCM samples) read from a file or from memory. A wave is
// foreign input: every chunk size is checked against the bytes there are before it is used.
#pragma once

#include <string>
#include <vector>

#include "platform/base/types.h"

#pragma pack(push, 1)
struct RiffHeader {
  char riff[4];  // "RIFF"
  DWORD size;    // bytes after this field
  char wave[4];  // "WAVE"
};
struct RiffChunkHeader {
  char id[4];
  DWORD size;  // bytes of the chunk's data; an odd size is followed by one pad byte
};
// The "fmt " chunk's first 16 bytes (a longer chunk carries more we do not use).
struct PCMWAVEFORMAT {
  WORD wFormatTag;
  WORD nChannels;
  DWORD nSamplesPerSec;
  DWORD nAvgBytesPerSec;
  WORD nBlockAlign;
  WORD wBitsPerSample;
};
#pragma pack(pop)
static_assert(sizeof(RiffHeader) == 12);
static_assert(sizeof(RiffChunkHeader) == 8);
static_assert(sizeof(PCMWAVEFORMAT) == 16);
static_assert(offsetof(PCMWAVEFORMAT, nBlockAlign) == 12);

inline constexpr WORD WAVE_FORMAT_PCM = 1;
inline constexpr WORD WAVE_FORMAT_IEEE_FLOAT = 3;

// A wave file larger than this is refused rather than read into memory (about six minutes of
// CD-quality stereo, far more than any alarm or effect).
inline constexpr size_t kMaxWaveBytes = 64u << 20;

struct WaveSound {
  int channels = 0;
  int samplesPerSecond = 0;
  int bitsPerSample = 0;   // 8 (unsigned), 16 or 32 (signed integers), or 32 float
  bool floatSamples = false;
  std::vector<BYTE> samples;  // whole frames, interleaved; 24-bit input is widened to 32

  int BytesPerFrame() const { return channels * bitsPerSample / 8; }
  size_t Frames() const { return BytesPerFrame() == 0 ? 0 : samples.size() / BytesPerFrame(); }
  // The length of the sound in milliseconds, rounded down.
  DWORD Milliseconds() const;
};

// Reads a wave from bytes. On failure returns false and says why in `error` (English, for the
// log); `sound` is then unchanged.
bool ReadWave(const void* data, size_t size, WaveSound* sound, std::string* error);
// Reads a wave file (native path, or a path in code page 932 with either separator).
bool ReadWaveFile(const std::string& path, WaveSound* sound, std::string* error);

// A sine tone of `frequency` hertz lasting `milliseconds`, as 16-bit mono samples.
WaveSound MakeTone(DWORD frequency, DWORD milliseconds);
