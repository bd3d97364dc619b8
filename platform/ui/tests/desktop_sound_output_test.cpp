// Proves that the desktop's output plays waves to their end, and stops them, on a real audio server: a private PulseAudio whose only device is a silent sink.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/ui/mci.h"
#include "platform/ui/sounds.h"
#include "platform/ui/tests/test_window.h"
#include "testsupport/private_audio_server.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wave_bytes.h"

namespace {

TEST(DesktopSoundOutput, WavesPlayToTheirEndAndStopOnARealAudioServer) {
  if (!PrivateAudioServer::Available()) GTEST_SKIP() << "no PulseAudio on this machine";
  ScratchFolder scratch;
  PrivateAudioServer server(scratch);
  ASSERT_TRUE(server.Ready());
  const std::string wave = scratch.Path("chime.wav");
  ASSERT_TRUE(WriteWholeFile(wave, MakeWaveBytes({2, 22050, 16, 2205})));  // 100 ms

  ASSERT_GT(waveOutGetNumDevs(), 0u);
  // Returns only once the sound has been played through.
  EXPECT_TRUE(PlaySoundA(wave.c_str(), 0, SND_FILENAME | SND_NODEFAULT));
  EXPECT_TRUE(Beep(880, 50));
  // A loop goes on until it is stopped.
  EXPECT_TRUE(PlaySoundA(wave.c_str(), 0, SND_FILENAME | SND_ASYNC | SND_LOOP));
  EXPECT_TRUE(PlaySoundA(nullptr, 0, 0));

  // An MCI play tells its window when the device has played it.
  HWND window = MakeTopLevel();
  ASSERT_EQ(mciSendStringA(("open " + wave + " alias chime").c_str(), nullptr, 0, 0), 0u);
  ASSERT_EQ(mciSendStringA("play chime notify", nullptr, 0, window), 0u);
  for (int look = 0; look < 200 && Logged(MM_MCINOTIFY).empty(); ++look) {
    usleep(50 * 1000);
    PumpMessages();
  }
  ASSERT_EQ(Logged(MM_MCINOTIFY).size(), 1u);
  EXPECT_EQ(Logged(MM_MCINOTIFY)[0].wParam, MCI_NOTIFY_SUCCESSFUL);
  EXPECT_EQ(mciSendStringA("close chime", nullptr, 0, 0), 0u);
  ResetTestWindows();
}

}  // namespace
