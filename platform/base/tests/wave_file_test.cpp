// Proves that waves are read to the frame, and that a damaged wave is refused without being read past its end.
#include "platform/base/wave_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "testsupport/scratch_folder.h"
#include "testsupport/wave_bytes.h"

namespace {

// Copies the value in the machine's own byte order, which has to be little-endian to match a wave
// file. The field must lie wholly inside the string, because memcpy does not make it longer.
void PutDword(std::string* bytes, size_t at, DWORD value) { std::memcpy(bytes->data() + at, &value, 4); }
void PutWord(std::string* bytes, size_t at, WORD value) { std::memcpy(bytes->data() + at, &value, 2); }

// Offsets in the file MakeWaveBytes writes.
constexpr size_t kRiffSize = 4;
// Start of the format chunk's body. The damages below reach its fields from here: the format tag
// at +0, channels at +2, rate at +4, block size at +12 and bits per sample at +14.
constexpr size_t kFormat = 20;
constexpr size_t kFormatSize = 16;  // the format chunk's size field
constexpr size_t kDataSize = 40;

TEST(WaveFile, APcmWaveIsReadWithItsShapeAndLength) {
  // The shape is channels, rate, bits and frames: 11025 frames at 22050 a second last 500 ms.
  std::string bytes = MakeWaveBytes({2, 22050, 16, 11025});
  WaveSound sound;
  std::string error;
  ASSERT_TRUE(ReadWave(bytes.data(), bytes.size(), &sound, &error)) << error;
  EXPECT_EQ(sound.channels, 2);
  EXPECT_EQ(sound.samplesPerSecond, 22050);
  EXPECT_EQ(sound.bitsPerSample, 16);
  EXPECT_EQ(sound.Frames(), 11025u);
  EXPECT_EQ(sound.Milliseconds(), 500u);
  // The samples start at byte 44: 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data
  // chunk header.
  EXPECT_EQ(std::string(sound.samples.begin(), sound.samples.end()), bytes.substr(44));
}

TEST(WaveFile, ChunksBeforeTheSamplesAndOddSizesArePassedOver) {
  std::string plain = MakeWaveBytes({1, 8000, 8, 5});
  // A "LIST" chunk of odd size (3 bytes and a pad byte) between the format and the samples.
  std::string bytes = plain.substr(0, 36) + std::string("LIST\x03\0\0\0abc\0", 12) + plain.substr(36);
  // The RIFF size leaves out its own first 8 bytes. It is set before the trailing text is added,
  // so that text lies outside the RIFF and must not be taken for another chunk.
  PutDword(&bytes, kRiffSize, DWORD(bytes.size() - 8));
  bytes += "trailing bytes past the RIFF size";
  WaveSound sound;
  std::string error;
  ASSERT_TRUE(ReadWave(bytes.data(), bytes.size(), &sound, &error)) << error;
  EXPECT_EQ(std::string(sound.samples.begin(), sound.samples.end()), plain.substr(44));
}

TEST(WaveFile, TwentyFourBitSamplesAreWidenedAndAPartialFrameIsDropped) {
  std::string bytes = MakeWaveBytes({1, 8000, 24, 2});
  bytes.insert(bytes.end(), {'\x11', '\x22'});  // two bytes of a third frame
  // Two mono frames of 3 bytes and the 2 stray bytes make 8, and 8 / 3 leaves 2 whole frames.
  PutDword(&bytes, kDataSize, 8);
  PutDword(&bytes, kRiffSize, DWORD(bytes.size() - 8));
  WaveSound sound;
  std::string error;
  ASSERT_TRUE(ReadWave(bytes.data(), bytes.size(), &sound, &error)) << error;
  EXPECT_EQ(sound.bitsPerSample, 32);
  ASSERT_EQ(sound.Frames(), 2u);
  // Each sample gains a zero as its lowest byte, which keeps its relative loudness: 00 07 0E
  // becomes 00 00 07 0E.
  const BYTE expected[] = {0, 0, 7, 14, 0, 21, 28, 35};
  EXPECT_EQ(std::vector<BYTE>(std::begin(expected), std::end(expected)), sound.samples);
}

TEST(WaveFile, DamagedWavesAreRefusedAndLeaveTheSoundAsItWas) {
  struct Damage {
    const char* what;
    std::function<void(std::string*)> damage;
  };
  // Each entry spoils one thing in a good wave. The data size 0xFFFFFFF0 also catches a bounds
  // check done in 32 bits, where 44 + 0xFFFFFFF0 would wrap round to 28 and seem to fit.
  const Damage kDamages[] = {
      {"shorter than a header", [](std::string* b) { b->resize(10); }},
      {"not RIFF", [](std::string* b) { (*b)[0] = 'X'; }},
      {"not WAVE", [](std::string* b) { (*b)[8] = 'X'; }},
      {"RIFF size past the end", [](std::string* b) { PutDword(b, kRiffSize, DWORD(b->size())); }},
      {"data size past the end", [](std::string* b) { PutDword(b, kDataSize, 0xFFFFFFF0u); }},
      {"format chunk too short", [](std::string* b) { PutDword(b, kFormatSize, 12); }},
      {"no data chunk", [](std::string* b) { (*b)[36] = 'x'; }},
      {"no format chunk", [](std::string* b) { (*b)[12] = 'x'; }},
      {"compressed samples", [](std::string* b) { PutWord(b, kFormat, 2); }},
      {"12-bit samples", [](std::string* b) { PutWord(b, kFormat + 14, 12); }},
      {"no channels", [](std::string* b) { PutWord(b, kFormat + 2, 0); }},
      {"a rate of 0", [](std::string* b) { PutDword(b, kFormat + 4, 0); }},
      {"a block size that is not the frame's", [](std::string* b) { PutWord(b, kFormat + 12, 3); }},
  };
  for (const Damage& d : kDamages) {
    std::string bytes = MakeWaveBytes({});
    d.damage(&bytes);
    WaveSound sound;
    sound.channels = 9;  // a mark that must stay
    std::string error;
    EXPECT_FALSE(ReadWave(bytes.data(), bytes.size(), &sound, &error)) << d.what;
    EXPECT_FALSE(error.empty()) << d.what;
    EXPECT_EQ(sound.channels, 9) << d.what;
  }
}

TEST(WaveFile, FilesAreReadByTheirSystemPathAndOversizedOnesAreRefusedUnread) {
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("alarm.wav"), MakeWaveBytes({1, 8000, 8, 4000})));
  WaveSound sound;
  std::string error;
  ASSERT_TRUE(ReadWaveFile(scratch.path() + "\\alarm.wav", &sound, &error)) << error;
  EXPECT_EQ(sound.Milliseconds(), 500u);
  EXPECT_FALSE(ReadWaveFile(scratch.Path("missing.wav"), &sound, &error));

  // A sparse file past the limit: refused by its size, before anything is read.
  ASSERT_TRUE(WriteWholeFile(scratch.Path("huge.wav"), MakeWaveBytes({})));
  // Here truncate lengthens the file. It still begins with a whole wave, and bytes after the RIFF
  // are no reason for refusal, so the message is checked to show that the size was the cause.
  ASSERT_EQ(truncate(scratch.Path("huge.wav").c_str(), off_t(kMaxWaveBytes) + 1), 0);
  EXPECT_FALSE(ReadWaveFile(scratch.Path("huge.wav"), &sound, &error));
  EXPECT_NE(error.find("larger"), std::string::npos);
}

TEST(WaveFile, AToneLastsItsTimeAndSwingsAtItsFrequency) {
  WaveSound tone = MakeTone(1000, 200);
  EXPECT_EQ(tone.Milliseconds(), 200u);
  // 1000 Hz at 22050 frames a second: 200 rising zero crossings in 200 ms.
  int crossings = 0;
  // Samples are 16-bit mono, so frame i starts at byte i * 2. A step from below zero to zero or
  // above happens once a cycle.
  for (size_t i = 1; i < tone.Frames(); ++i) {
    int16_t before, now;
    std::memcpy(&before, &tone.samples[(i - 1) * 2], 2);
    std::memcpy(&now, &tone.samples[i * 2], 2);
    if (before < 0 && now >= 0) ++crossings;
  }
  // One crossing of slack covers the ends, as a tone that starts at zero has no negative sample
  // before its first rise.
  EXPECT_NEAR(crossings, 200, 1);
}

}  // namespace
