/*
 * Parses RIFF WAVE bytes into a WaveSound and synthesizes sine tones in the same form.
 * ReadWaveFile loads a file under the size cap and hands its bytes to ReadWave, which first walks
 * the chunks, noting the format and where the samples lie, and only then validates the format and
 * copies the samples out. The caller's sound is assigned after the last check, so a refused wave
 * leaves it alone.
 */
#include "platform/base/wave_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/base/atomic_file.h"
#include "platform/base/native_path.h"

namespace {

// The result is always false, so a check can report and leave in one statement; a null `error`
// just drops the text.
bool Fail(std::string* error, const char* why) {
  if (error != nullptr) *error = why;
  return false;
}

bool IdIs(const char id[4], const char* expected) { return std::memcmp(id, expected, 4) == 0; }

// Frames beyond this rate or channel count are no sound anyone plays; they would only make the
// length and the output's buffer sizes overflow.
constexpr DWORD kMaxSamplesPerSecond = 384000;
constexpr WORD kMaxChannels = 8;

}  // namespace

DWORD WaveSound::Milliseconds() const {
  if (samplesPerSecond <= 0) return 0;
  // The product is taken in 64 bits so that long sounds do not wrap before the division: 11025
  // frames at 22050 Hz give 500.
  return DWORD(uint64_t(Frames()) * 1000 / uint64_t(samplesPerSecond));
}

bool ReadWave(const void* data, size_t size, WaveSound* sound, std::string* error) {
  const auto* bytes = static_cast<const BYTE*>(data);
  if (data == nullptr || size < sizeof(RiffHeader)) return Fail(error, "shorter than a RIFF header");
  if (size > kMaxWaveBytes) return Fail(error, "larger than a wave this program plays");
  RiffHeader riff;
  std::memcpy(&riff, bytes, sizeof riff);
  if (!IdIs(riff.riff, "RIFF") || !IdIs(riff.wave, "WAVE")) return Fail(error, "not a RIFF WAVE file");
  // The RIFF size may claim less than the file holds (trailing bytes are ignored), never more.
  if (riff.size < 4 || riff.size > size - 8) return Fail(error, "RIFF size beyond the end of the data");
  // The RIFF size counts from byte 8, so a size of 36 ends the walk at byte 44. Chunks are held to
  // this end, not to `size`.
  const size_t end = 8 + size_t(riff.size);

  PCMWAVEFORMAT format{};
  bool haveFormat = false;
  const BYTE* samples = nullptr;
  size_t sampleBytes = 0;
  size_t at = sizeof(RiffHeader);
  while (at + sizeof(RiffChunkHeader) <= end) {
    RiffChunkHeader chunk;
    std::memcpy(&chunk, bytes + at, sizeof chunk);
    at += sizeof chunk;
    // The loop condition left room for the chunk header, so `at` is at most `end` here and the
    // subtraction cannot wrap.
    if (chunk.size > end - at) return Fail(error, "chunk size beyond the end of the data");
    if (IdIs(chunk.id, "fmt ")) {
      if (chunk.size < sizeof(PCMWAVEFORMAT)) return Fail(error, "format chunk too short");
      // Copied rather than cast because a chunk may start at an unaligned address. A repeated
      // format chunk replaces the earlier one, while for data the first chunk wins.
      std::memcpy(&format, bytes + at, sizeof format);
      haveFormat = true;
    } else if (IdIs(chunk.id, "data") && samples == nullptr) {
      samples = bytes + at;
      sampleBytes = chunk.size;
    }
    // A 5-byte chunk advances by 6. If the last pad byte is absent, `at` lands one past `end`,
    // which simply stops the loop.
    at += chunk.size + (chunk.size & 1);
  }
  if (!haveFormat) return Fail(error, "no format chunk");
  if (samples == nullptr) return Fail(error, "no data chunk");

  const bool isFloat = format.wFormatTag == WAVE_FORMAT_IEEE_FLOAT;
  if (format.wFormatTag != WAVE_FORMAT_PCM && !isFloat) return Fail(error, "not PCM samples");
  const WORD bits = format.wBitsPerSample;
  if (isFloat ? bits != 32 : (bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
    return Fail(error, "unsupported sample size");
  }
  if (format.nChannels == 0 || format.nChannels > kMaxChannels) return Fail(error, "bad channel count");
  if (format.nSamplesPerSec == 0 || format.nSamplesPerSec > kMaxSamplesPerSecond) {
    return Fail(error, "bad sample rate");
  }
  // With the channel and bit checks above, this also makes nBlockAlign nonzero for the division
  // below; 16-bit stereo must give 4.
  if (format.nBlockAlign != format.nChannels * bits / 8) return Fail(error, "block size does not match the format");

  WaveSound read;
  read.channels = format.nChannels;
  read.samplesPerSecond = int(format.nSamplesPerSec);
  read.floatSamples = isFloat;
  const size_t frames = sampleBytes / format.nBlockAlign;  // a partial last frame is dropped
  if (bits == 24) {
    // Audio outputs take 32-bit samples, not packed 24-bit ones: widen each to the high bytes.
    read.bitsPerSample = 32;
    const size_t count = frames * format.nChannels;
    read.samples.resize(count * 4);
    for (size_t i = 0; i < count; ++i) {
      read.samples[i * 4] = 0;
      // The zero low byte scales the little-endian sample by 256 and keeps its sign: 01 02 03
      // becomes 00 01 02 03.
      std::memcpy(&read.samples[i * 4 + 1], samples + i * 3, 3);
    }
  } else {
    read.bitsPerSample = bits;
    read.samples.assign(samples, samples + frames * format.nBlockAlign);
  }
  *sound = std::move(read);
  return true;
}

bool ReadWaveFile(const std::string& path, WaveSound* sound, std::string* error) {
  std::string bytes;
  int failed = ReadWholeFileLimited(NativePath(path.c_str()), kMaxWaveBytes, &bytes);
  if (failed != 0) {
    if (error != nullptr) *error = failed == EFBIG ? "larger than a wave this program plays" : std::strerror(failed);
    return false;
  }
  return ReadWave(bytes.data(), bytes.size(), sound, error);
}

WaveSound MakeTone(DWORD frequency, DWORD milliseconds) {
  WaveSound tone;
  tone.channels = 1;
  tone.samplesPerSecond = 22050;
  tone.bitsPerSample = 16;
  const size_t frames = size_t(uint64_t(milliseconds) * tone.samplesPerSecond / 1000);
  tone.samples.resize(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    double phase = 2 * std::numbers::pi * double(frequency) * double(i) / tone.samplesPerSecond;
    // The peak of 12000 stays well inside the 16-bit range of 32767, so the cast cannot overflow.
    auto value = int16_t(std::lround(std::sin(phase) * 12000));
    std::memcpy(&tone.samples[i * 2], &value, 2);
  }
  return tone;
}
