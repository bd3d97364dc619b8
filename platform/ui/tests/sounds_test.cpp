// Proves that PlaySoundA, sndPlaySoundA and Beep play what they are given, one PlaySoundA sound at a time, wait when asked to, and refuse damaged or missing waves.
#include "platform/ui/sounds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "platform/base/last_error.h"
#include "platform/base/resources.h"
#include "testsupport/recording_sound_output.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/wave_bytes.h"

namespace {

std::string Samples(const RecordingSoundOutput::Started& started) {
  return std::string(started.sound->samples.begin(), started.sound->samples.end());
}

class SoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wave_ = MakeWaveBytes({1, 8000, 16, 400});
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("chime.wav"), wave_));
    path_ = scratch_.Path("chime.wav");
  }
  void TearDown() override { PlaySoundA(nullptr, 0, 0); }

  ScratchFolder scratch_;
  RecordingSoundOutput output_;
  ScriptedResponder responder_;
  std::string wave_;
  std::string path_;
};

TEST_F(SoundsTest, AFileSoundsAndTheNextSoundOrANullSoundStopsIt) {
  ASSERT_TRUE(PlaySoundA(path_.c_str(), 0, SND_FILENAME | SND_ASYNC));
  ASSERT_EQ(output_.started().size(), 1u);
  EXPECT_EQ(Samples(output_.started()[0]), wave_.substr(44));
  EXPECT_FALSE(output_.started()[0].loop);

  ASSERT_TRUE(sndPlaySoundA(path_.c_str(), SND_ASYNC | SND_NODEFAULT | SND_LOOP));
  ASSERT_EQ(output_.started().size(), 2u);
  EXPECT_TRUE(output_.started()[1].loop);
  EXPECT_EQ(output_.stopped(), std::vector<int>{1});

  EXPECT_TRUE(PlaySoundA(nullptr, 0, 0));
  EXPECT_EQ(output_.stopped(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(responder_.beeps().empty());
}

TEST_F(SoundsTest, WithoutSndAsyncTheCallReturnsWhenTheSoundHasEnded) {
  std::atomic<bool> returned{false};
  std::thread player([&] {
    EXPECT_TRUE(PlaySoundA(path_.c_str(), 0, SND_FILENAME));
    returned = true;
  });
  output_.WaitForStarts(1);
  EXPECT_FALSE(returned);
  output_.Finish(1);
  player.join();
  EXPECT_TRUE(returned);
  EXPECT_TRUE(output_.stopped().empty());

  // A waiting caller is let go too when another call stops its sound.
  std::thread waiting([&] { EXPECT_TRUE(PlaySoundA(path_.c_str(), 0, SND_FILENAME)); });
  output_.WaitForStarts(2);
  EXPECT_TRUE(PlaySoundA(nullptr, 0, SND_PURGE));
  waiting.join();
  EXPECT_EQ(output_.stopped(), std::vector<int>{2});
}

TEST_F(SoundsTest, FlagsThatCannotBeHonouredFail) {
  EXPECT_FALSE(PlaySoundA(path_.c_str(), 0, SND_FILENAME | SND_LOOP));  // a loop that would never return
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  ASSERT_TRUE(PlaySoundA(path_.c_str(), 0, SND_FILENAME | SND_ASYNC));
  EXPECT_FALSE(PlaySoundA(path_.c_str(), 0, SND_FILENAME | SND_ASYNC | SND_NOSTOP));
  EXPECT_EQ(output_.started().size(), 1u);
  EXPECT_TRUE(output_.Playing(1));
  output_.Finish(1);
  EXPECT_TRUE(PlaySoundA(path_.c_str(), 0, SND_FILENAME | SND_ASYNC | SND_NOSTOP));
  EXPECT_EQ(output_.started().size(), 2u);
}

TEST_F(SoundsTest, AWaveResourceIsPlayedByNameOrFromItsLockedBlock) {
  static const std::string trash = MakeWaveBytes({1, 11025, 8, 1100});
  // A block whose RIFF header claims more than the block holds.
  static std::string overlong = [] {
    std::string bytes = MakeWaveBytes({1, 11025, 8, 100});
    DWORD claimed = 1 << 20;
    std::memcpy(bytes.data() + 4, &claimed, 4);
    return bytes;
  }();
  static const ModuleResources resources({
      {"WAVE", "TRASH.WAV", trash.data(), DWORD(trash.size())},
      {"WAVE", "OVERLONG.WAV", overlong.data(), DWORD(overlong.size())},
  });
  ASSERT_TRUE(PlaySoundA("trash.wav", 0, SND_RESOURCE | SND_ASYNC));
  HRSRC found = FindResourceA(0, "TRASH.WAV", "WAVE");
  const void* block = LockResource(LoadResource(0, found));
  ASSERT_TRUE(sndPlaySoundA(static_cast<LPCSTR>(block), SND_MEMORY | SND_ASYNC | SND_NODEFAULT));
  ASSERT_EQ(output_.started().size(), 2u);
  EXPECT_EQ(Samples(output_.started()[0]), trash.substr(44));
  EXPECT_EQ(Samples(output_.started()[1]), trash.substr(44));

  // Read only as far as the resource goes, whatever its header says.
  const void* overlongBlock = LockResource(LoadResource(0, FindResourceA(0, "OVERLONG.WAV", "WAVE")));
  EXPECT_FALSE(sndPlaySoundA(static_cast<LPCSTR>(overlongBlock), SND_MEMORY | SND_ASYNC | SND_NODEFAULT));
  EXPECT_FALSE(PlaySoundA("NOSUCH.WAV", 0, SND_RESOURCE | SND_ASYNC | SND_NODEFAULT));
  EXPECT_EQ(output_.started().size(), 2u);
  EXPECT_TRUE(responder_.beeps().empty());
}

TEST_F(SoundsTest, AMissingOrDamagedFileGivesTheDefaultBeepUnlessItIsNotWanted) {
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("broken.wav"), wave_.substr(0, 30)));
  struct Case {
    std::string file;
    DWORD flags;
    size_t beeps;
  };
  const Case kCases[] = {
      {scratch_.Path("missing.wav"), SND_FILENAME | SND_ASYNC, 1},
      {scratch_.Path("missing.wav"), SND_FILENAME | SND_ASYNC | SND_NODEFAULT, 0},
      {scratch_.Path("broken.wav"), SND_FILENAME, 1},
      {scratch_.Path("broken.wav"), SND_FILENAME | SND_NODEFAULT, 0},
  };
  size_t beeps = 0;
  for (const Case& c : kCases) {
    EXPECT_FALSE(PlaySoundA(c.file.c_str(), 0, c.flags)) << c.file;
    beeps += c.beeps;
    EXPECT_EQ(responder_.beeps().size(), beeps) << c.file;
  }
  EXPECT_TRUE(output_.started().empty());
}

TEST_F(SoundsTest, ABeepIsAToneOfItsLengthAndWaitsForItsEnd) {
  std::thread beeper([] { EXPECT_TRUE(Beep(4096, 500)); });
  output_.WaitForStarts(1);
  output_.Finish(1);
  beeper.join();
  EXPECT_EQ(output_.started()[0].sound->Milliseconds(), 500u);
  EXPECT_FALSE(Beep(20, 100));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(SoundsWithoutDevice, NothingSoundsAndTheCallsSaySo) {
  RecordingSoundOutput none(0);
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("a.wav"), MakeWaveBytes({})));
  EXPECT_EQ(waveOutGetNumDevs(), 0u);
  EXPECT_FALSE(sndPlaySoundA(scratch.Path("a.wav").c_str(), SND_ASYNC | SND_NODEFAULT));
  EXPECT_FALSE(Beep(1000, 10));
  EXPECT_TRUE(none.started().empty());
}

TEST(SoundsWithoutDevice, TheDesktopOutputWithoutADeviceLogsItOnce) {
  testing::internal::CaptureStderr();
  UINT devices = waveOutGetNumDevs();
  waveOutGetNumDevs();
  EXPECT_FALSE(sndPlaySoundA("missing.wav", SND_ASYNC | SND_NODEFAULT));
  std::string logged = testing::internal::GetCapturedStderr();
  if (devices != 0) GTEST_SKIP() << "this machine has an audio device";
  const std::string line = "sounds: no audio output device; sounds are silent\n";
  ASSERT_NE(logged.find(line), std::string::npos) << logged;
  EXPECT_EQ(logged.find(line, logged.find(line) + 1), std::string::npos) << logged;
}

}  // namespace
