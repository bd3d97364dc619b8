// Proves that a wave opened as an MCI device reports its length, plays whole or in part, tells its window how each play ended, and that bad commands and files get their MCI errors.
#include "platform/ui/mci.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/ui/tests/test_window.h"
#include "testsupport/recording_sound_output.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wave_bytes.h"

namespace {

// Plays go to the recording output, and a sound ends only when a test calls Finish or a command
// stops it. This lets tests look at the state in the middle of a play without depending on time.
class MciTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 22050 frames a second, 11025 frames: half a second of 16-bit mono.
    wave_ = MakeWaveBytes({1, 22050, 16, 11025});
    // The space in the name makes the command string test quote its path.
    ASSERT_TRUE(WriteWholeFile(scratch_.Path("start up.wav"), wave_));
    path_ = scratch_.Path("start up.wav");
    window_ = MakeTopLevel();
  }
  void TearDown() override {
    // Closes whatever a test left open, so no device or alias carries over to the next test. It
    // runs while the window that may be notified still exists.
    mciSendCommandA(MCI_ALL_DEVICE_ID, MCI_CLOSE, 0, 0);
    ResetTestWindows();
  }

  // An alias counts only if the extra flags include MCI_OPEN_ALIAS. The block is zeroed, so a
  // failed open that fills in nothing returns device 0.
  MCIDEVICEID Open(DWORD extraFlags = 0, const char* alias = nullptr) {
    MCI_OPEN_PARMSA open{};
    open.lpstrDeviceType = "waveaudio";
    open.lpstrElementName = path_.c_str();
    open.lpstrAlias = alias;
    EXPECT_EQ(mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | extraFlags, DWORD_PTR(&open)), 0u);
    return open.wDeviceID;
  }

  // The answer comes back in dwReturn; the return value of the command itself is only the error
  // code.
  DWORD Status(MCIDEVICEID device, DWORD item) {
    MCI_STATUS_PARMS status{};
    status.dwItem = item;
    EXPECT_EQ(mciSendCommandA(device, MCI_STATUS, MCI_STATUS_ITEM, DWORD_PTR(&status)), 0u);
    return DWORD(status.dwReturn);
  }

  // The MM_MCINOTIFY messages the window got, as (how, device) pairs.
  std::vector<std::pair<WPARAM, LPARAM>> Notices() {
    // MM_MCINOTIFY arrives as a posted message, so the queue must be emptied before the log is
    // read.
    PumpMessages();
    std::vector<std::pair<WPARAM, LPARAM>> notices;
    for (const LoggedMessage& m : Logged(MM_MCINOTIFY)) notices.emplace_back(m.wParam, m.lParam);
    return notices;
  }

  ScratchFolder scratch_;
  RecordingSoundOutput output_;
  std::string wave_;
  std::string path_;
  HWND window_ = 0;
};

TEST_F(MciTest, TheLengthOfAnOpenedWaveIsKnownInEachTimeFormat) {
  MCIDEVICEID device = Open();
  ASSERT_NE(device, 0u);
  // No format has been set yet, so this is in milliseconds: 11025 / 22050 of a second is 500.
  EXPECT_EQ(Status(device, MCI_STATUS_LENGTH), 500u);
  EXPECT_EQ(Status(device, MCI_STATUS_MODE), MCI_MODE_STOP);
  struct Case {
    DWORD format;
    DWORD length;
  };
  // The same half second in each unit: 11025 samples of 2 bytes make 22050 bytes.
  for (Case c : {Case{MCI_FORMAT_SAMPLES, 11025}, Case{MCI_FORMAT_BYTES, 22050}, Case{MCI_FORMAT_MILLISECONDS, 500}}) {
    MCI_SET_PARMS set{0, c.format, 0};
    ASSERT_EQ(mciSendCommandA(device, MCI_SET, MCI_SET_TIME_FORMAT, DWORD_PTR(&set)), 0u);
    EXPECT_EQ(Status(device, MCI_STATUS_LENGTH), c.length) << c.format;
  }
  MCI_SET_PARMS frames{0, 3, 0};
  EXPECT_EQ(mciSendCommandA(device, MCI_SET, MCI_SET_TIME_FORMAT, DWORD_PTR(&frames)), MCIERR_BAD_TIME_FORMAT);
  EXPECT_EQ(mciSendCommandA(device, MCI_CLOSE, 0, 0), 0u);
  // The ID is dead after the close, and that is reported ahead of the null parameter block.
  EXPECT_EQ(mciSendCommandA(device, MCI_STATUS, MCI_STATUS_ITEM, 0), MCIERR_INVALID_DEVICE_ID);
}

TEST_F(MciTest, APlayToTheEndIsNotifiedAsSuccessfulAndLeavesThePositionThere) {
  MCIDEVICEID device = Open();
  // The zero positions are ignored because neither MCI_FROM nor MCI_TO is passed, so the whole
  // wave plays.
  MCI_PLAY_PARMS play{DWORD_PTR(window_), 0, 0};
  ASSERT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY, DWORD_PTR(&play)), 0u);
  ASSERT_EQ(output_.started().size(), 1u);
  EXPECT_EQ(output_.started()[0].sound->Frames(), 11025u);
  EXPECT_EQ(Status(device, MCI_STATUS_MODE), MCI_MODE_PLAY);
  // Starting a play must not notify; the message is due only once the sound has ended.
  EXPECT_TRUE(Notices().empty());
  // Sounds are numbered from 1 in the order they start.
  output_.Finish(1);
  EXPECT_EQ(Notices(), (std::vector<std::pair<WPARAM, LPARAM>>{{MCI_NOTIFY_SUCCESSFUL, LPARAM(device)}}));
  EXPECT_EQ(Status(device, MCI_STATUS_MODE), MCI_MODE_STOP);
  // The position stays at the end and does not go back to 0.
  EXPECT_EQ(Status(device, MCI_STATUS_POSITION), 500u);
}

TEST_F(MciTest, APartIsPlayedFromAndToItsPositionsAndOutOfRangeIsRefused) {
  MCIDEVICEID device = Open();
  MCI_SET_PARMS samples{0, MCI_FORMAT_SAMPLES, 0};
  mciSendCommandA(device, MCI_SET, MCI_SET_TIME_FORMAT, DWORD_PTR(&samples));
  MCI_PLAY_PARMS part{0, 100, 300};
  ASSERT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_FROM | MCI_TO, DWORD_PTR(&part)), 0u);
  ASSERT_EQ(output_.started().size(), 1u);
  const auto& sound = *output_.started()[0].sound;
  EXPECT_EQ(sound.Frames(), 200u);
  // The sample data begin after a 44-byte header. Frame 100 is 200 bytes further on, and 200
  // frames of 2 bytes take 400 bytes.
  EXPECT_EQ(std::string(sound.samples.begin(), sound.samples.end()), wave_.substr(44 + 200, 400));

  // One frame beyond the 11025 in the file.
  MCI_PLAY_PARMS pastTheEnd{0, 0, 11026};
  EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_TO, DWORD_PTR(&pastTheEnd)), MCIERR_OUTOFRANGE);
  MCI_PLAY_PARMS backwards{0, 300, 100};
  EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_FROM | MCI_TO, DWORD_PTR(&backwards)), MCIERR_OUTOFRANGE);
  EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_FROM, 0), MCIERR_NULL_PARAMETER_BLOCK);
  // None of the three refused commands may start a sound, so the first play is still the only one.
  EXPECT_EQ(output_.started().size(), 1u);
}

TEST_F(MciTest, AStoppedPlayIsAbortedAndANewPlaySupersedesTheOld) {
  MCIDEVICEID device = Open();
  MCI_PLAY_PARMS play{DWORD_PTR(window_), 0, 0};
  ASSERT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY, DWORD_PTR(&play)), 0u);
  MCI_PLAY_PARMS again{DWORD_PTR(window_), 0, 0};
  // The first play is still running, and its notification is replaced by this one. MCI_FROM with
  // position 0 starts again from the beginning.
  ASSERT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY | MCI_FROM, DWORD_PTR(&again)), 0u);
  MCI_GENERIC_PARMS stop{DWORD_PTR(window_)};
  ASSERT_EQ(mciSendCommandA(device, MCI_STOP, MCI_NOTIFY, DWORD_PTR(&stop)), 0u);
  // In order: the first play is superseded, the second is aborted by the stop, and the stop
  // command reports its own success.
  EXPECT_EQ(Notices(), (std::vector<std::pair<WPARAM, LPARAM>>{{MCI_NOTIFY_SUPERSEDED, LPARAM(device)},
                                                              {MCI_NOTIFY_ABORTED, LPARAM(device)},
                                                              {MCI_NOTIFY_SUCCESSFUL, LPARAM(device)}}));
  // The superseded sound must be stopped too, not only the one running at the end.
  EXPECT_EQ(output_.stopped(), (std::vector<int>{1, 2}));
}

TEST_F(MciTest, WithWaitThePlayReturnsAtItsEnd) {
  MCIDEVICEID device = Open();
  // The play below blocks this thread, so another one has to end the sound. It waits for the start
  // first, because there is nothing to finish before that.
  std::thread ender([&] {
    output_.WaitForStarts(1);
    output_.Finish(1);
  });
  MCI_PLAY_PARMS play{0, 0, 0};
  EXPECT_EQ(mciSendCommandA(device, MCI_PLAY, MCI_WAIT, DWORD_PTR(&play)), 0u);
  ender.join();
  EXPECT_EQ(Status(device, MCI_STATUS_MODE), MCI_MODE_STOP);
}

TEST_F(MciTest, CommandStringsOpenPlayAskAndCloseByAlias) {
  char answer[64];
  std::string open = "open \"" + path_ + "\" type waveaudio alias voice";
  ASSERT_EQ(mciSendStringA(open.c_str(), answer, sizeof answer, 0), 0u);
  // An open answers with the new device ID as decimal text.
  EXPECT_NE(std::atoi(answer), 0);
  ASSERT_EQ(mciSendStringA("status voice length", answer, sizeof answer, 0), 0u);
  EXPECT_STREQ(answer, "500");
  ASSERT_EQ(mciSendStringA("set voice time format samples", nullptr, 0, 0), 0u);
  ASSERT_EQ(mciSendStringA("status voice time format", answer, sizeof answer, 0), 0u);
  EXPECT_STREQ(answer, "samples");
  // Aliases are matched without regard to case. Playing from sample 11000 of 11025 leaves 25
  // frames.
  ASSERT_EQ(mciSendStringA("play VOICE from 11000 notify", nullptr, 0, window_), 0u);
  ASSERT_EQ(output_.started().size(), 1u);
  EXPECT_EQ(output_.started()[0].sound->Frames(), 25u);
  ASSERT_EQ(mciSendStringA("status voice mode", answer, sizeof answer, 0), 0u);
  EXPECT_STREQ(answer, "playing");
  output_.Finish(1);
  EXPECT_EQ(Notices().size(), 1u);
  // The end of the play does not close the device, so its alias is still taken.
  EXPECT_EQ(mciSendStringA(open.c_str(), nullptr, 0, 0), MCIERR_DUPLICATE_ALIAS);
  // The length is now in samples, and "11025" with its terminator needs 6 bytes, not 3.
  EXPECT_EQ(mciSendStringA("status voice length", answer, 3, 0), MCIERR_PARAM_OVERFLOW);
  ASSERT_EQ(mciSendStringA("close all", nullptr, 0, 0), 0u);
  EXPECT_EQ(mciSendStringA("status voice length", answer, sizeof answer, 0), MCIERR_INVALID_DEVICE_NAME);
}

TEST_F(MciTest, BadCommandsAndFilesGetTheirErrors) {
  // 40 bytes end inside the 44-byte header, so the file exists but is no complete wave.
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("short.wav"), wave_.substr(0, 40)));
  // Holds a good wave under a .txt name, so an error can come only from the extension or the given
  // type.
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("notes.txt"), wave_));
  ASSERT_TRUE(WriteWholeFile(scratch_.Path("plain.wav"), wave_));
  const std::string plain = scratch_.Path("plain.wav");
  // The path is not quoted here, so these commands rely on the scratch folder's path having no
  // spaces.
  const std::string shortOpen = "open " + scratch_.Path("short.wav") + " type waveaudio";
  const std::string missing = "open " + scratch_.Path("none.wav") + " type waveaudio";
  const std::string noType = "open " + scratch_.Path("notes.txt");
  const std::string byExtension = "open " + scratch_.Path("notes.txt") + " type cdaudio";
  struct Case {
    std::string command;
    MCIERROR error;
  };
  const Case kCases[] = {
      {"", MCIERR_UNRECOGNIZED_COMMAND},
      {"eject voice", MCIERR_UNRECOGNIZED_COMMAND},
      {"play nobody", MCIERR_INVALID_DEVICE_NAME},
      {"open \"unclosed.wav type waveaudio", MCIERR_NO_CLOSING_QUOTE},
      {shortOpen, MCIERR_INVALID_FILE},
      {missing, MCIERR_FILE_NOT_FOUND},
      {noType, MCIERR_EXTENSION_NOT_FOUND},
      {byExtension, MCIERR_INVALID_DEVICE_NAME},
      {"open " + plain + " type waveaudio alias a loudly", MCIERR_UNRECOGNIZED_KEYWORD},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(mciSendStringA(c.command.c_str(), nullptr, 0, 0), c.error) << c.command;
  }
  // Also shows that the refused open with "loudly" left nothing behind, as alias "a" is still
  // free.
  ASSERT_EQ(mciSendStringA(("open " + plain + " alias a").c_str(), nullptr, 0, 0), 0u);  // .wav: waveaudio
  EXPECT_EQ(mciSendStringA("play a from 12x", nullptr, 0, 0), MCIERR_BAD_INTEGER);
  char text[128];
  EXPECT_TRUE(mciGetErrorStringA(MCIERR_FILE_NOT_FOUND, text, sizeof text));
  EXPECT_STREQ(text, "Cannot find the specified file.");
  // An unknown error number has no text, and the call says so by returning FALSE.
  EXPECT_FALSE(mciGetErrorStringA(12345, text, sizeof text));
}

TEST(MciWithoutDevice, AWaveOpensAndTellsItsLengthButDoesNotPlay) {
  // Zero output devices: opening and asking for the length need only the file, while playing needs
  // a device.
  RecordingSoundOutput none(0);
  ScratchFolder scratch;
  ASSERT_TRUE(WriteWholeFile(scratch.Path("a.wav"), MakeWaveBytes({1, 8000, 8, 8000})));
  char answer[16];
  ASSERT_EQ(mciSendStringA(("open " + scratch.Path("a.wav") + " alias a").c_str(), nullptr, 0, 0), 0u);
  ASSERT_EQ(mciSendStringA("status a length", answer, sizeof answer, 0), 0u);
  // 8000 frames at 8000 a second last 1000 milliseconds.
  EXPECT_STREQ(answer, "1000");
  EXPECT_EQ(mciSendStringA("play a", nullptr, 0, 0), MCIERR_WAVE_OUTPUTSUNSUITABLE);
  // There is no fixture here to close devices afterwards, so the test does it itself.
  EXPECT_EQ(mciSendStringA("close a", nullptr, 0, 0), 0u);
}

}  // namespace
