// The alarms ringing on the clock's ticks, on a fixed clock: each minute's alarms once, of the
// day collected for it (a new day is collected at its first tick), across month and year ends,
// on the equinoxes and through a repeating to-do's span; at most five displays at a time, a
// beep for the sixth; a sound that plays on never hides the next minute, and minutes that pass
// between two ticks still ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "alarm/app/alarm_app.h"
#include "alarm/fire/alarm_animation.h"
#include "alarm/fire/alarm_displays.h"
#include "alarm/fire/alarm_firing.h"
#include "alarm/frame/alarm_messages.h"
#include "alarm/frame/main_frame.h"
#include "alarm/tests/alarm_in_process.h"
#include "alarm/tests/alarm_test_records.h"
#include "data/core/program_kind.h"
#include "data/library_frame.h"
#include "data/settings/alarm_prefs.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"
#include "platform/ui/notify_icon.h"
#include "platform/ui/ui.h"
#include "testsupport/fixed_clock.h"
#include "testsupport/recording_sound_output.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/wait_for.h"
#include "testsupport/wave_bytes.h"

namespace {

// One call of the display library as the tests compare it. The texts are kept as strings, so a
// record does not depend on the caller's buffers once the call has returned.
struct Display {
  std::string title, timeText, message, animation, voice;
  int repeat;
};
std::vector<Display> g_displays;

// Stands in for the library's entry. The clip and the sound come first among the parameters but
// fourth and fifth in a record, hence the changed order in push_back. No window opens and nothing
// reports a close, so each display stays pending until a test sends WM_ALARM_CLOSED or calls
// AlarmDisplayClosed.
int16_t RecordDisplay(HWND, const char* aviFile, const char* wavFile, const char* title, const char* timeText,
                      const char* message, int32_t repeat, int32_t modal) {
  EXPECT_EQ(modal, 0);
  g_displays.push_back({title, timeText, message, aviFile, wavFile, repeat});
  return 0;
}

// The messages in the order they rang; they are not sorted, so a comparison checks the order as
// well as the set.
std::vector<std::string> Messages() {
  std::vector<std::string> messages;
  for (const Display& display : g_displays) messages.push_back(display.message);
  return messages;
}

class AlarmRingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_displays.clear();
    StandInAlarmDisplayLibrary(true, RecordDisplay);
  }
  void TearDown() override {
    // The program ends before its display entry is taken away. Some tests reach this with the
    // program already stopped or never started, so Stop must bear both.
    Stop();
    StandInAlarmDisplayLibrary(true, nullptr, false);
  }
  // The program started at `now` on `file` as its start-up file, and its first tick.
  void StartOn(const std::string& file, const char* now, const std::function<void(AlermPrefs*)>& settings = nullptr) {
    // The start-up file is written to the settings before the program starts, because it is at its
    // start that the program takes the file from them. The optional callback runs after the path
    // is set and before the settings are stored, so it can change any of them, the path included.
    ASSERT_TRUE(ChangeAlarmSettings([&](AlermPrefs* prefs) {
      std::snprintf(prefs->dataFile, sizeof prefs->dataFile, "%s", file.c_str());
      if (settings) settings(prefs);
    }));
    clock_ = std::make_unique<FixedClock>(now);
    ASSERT_TRUE(program_.Start());
    frame_ = program_.frame();
    // This tick can ring by itself: the cases with a single time, such as 2026-12-31 08:00:00,
    // expect their holiday alarm from it.
    frame_->OnClockTick();
    Pump();
  }
  // The frame belongs to the program, so the pointer is cleared with it. The clock goes last,
  // which lets the program shut down while the fixed time still holds.
  void Stop() {
    program_.Stop();
    frame_ = nullptr;
    clock_.reset();
  }
  void TickAt(const char* now) {
    // The old clock must be gone before the new one is made. Assignment alone would build the new
    // clock first and destroy the old one after it, so the old one's clean-up would run with the
    // new time already set.
    clock_.reset();
    clock_ = std::make_unique<FixedClock>(now);
    frame_->OnClockTick();
  }
  // Sends one close message for each pending display. The loop ends because the frame lowers the
  // count by one on each message.
  void CloseDisplays() {
    while (PendingAlarmDisplays() > 0) ::SendMessageA(frame_->m_hWnd, WM_ALARM_CLOSED, 0, 0);
  }
  static void Pump() { AlarmProgramInProcess::Pump(); }

  ScratchFolder scratch_;
  std::unique_ptr<FixedClock> clock_;
  AlarmProgramInProcess program_;
  CMainFrame* frame_ = nullptr;
};

// All cases share one data file, and each starts the program anew, so what rings depends on the
// times of that case alone.
TEST_F(AlarmRingTest, EachDayRingsItsOwnAlarmsAtTheirMinute) {
  const std::string file = SaveNewDataFile(scratch_.Path("Days"), [] {
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "十日の会議");
    WriteSchedule({2026, 6, 11}, {10, 0}, {11, 0}, Moment({2026, 6, 11}, {9, 30}), "十一日の会議");
    WriteSchedule({2026, 2, 1}, {9, 0}, {10, 0}, Moment({2026, 2, 1}, {9, 0}), "二月の会議");
    WriteRule(Rule("元日", 1, 1, 1));
    HolidayRecord autumn = Rule("秋分の日", 9, 23, 0);
    // The equinox decides the date, not the 23 given above: in 2024 the autumnal equinox fell on
    // 22 September, so the cases expect the alarm on the 22nd and silence on the 23rd.
    autumn.rule.equinox = kAutumnalEquinox;
    WriteRule(autumn);
    HolidayRecord spring = Rule("春分の日", 3, 21, 0);
    // Likewise the 21 March given here gives way to the equinox of 2026 on 20 March.
    spring.rule.equinox = kVernalEquinox;
    WriteRule(spring);
    WriteToDoMaster({2026, 4, 1}, {2026, 4, 10}, {9, 0}, 1, "棚卸");
  });
  ASSERT_FALSE(file.empty());
  struct Case {
    // Must hold at least one time, since the loop reads the first and the last without a check.
    std::vector<const char*> ticks;  // the first starts the program
    std::vector<std::string> rung;
  };
  // In the first case the program starts at 23:59:30 on the 10th, collects the 11th at 00:00:01,
  // is still silent at 09:29:59 and rings at 09:30:00. The tick at 09:30:30 falls in the same
  // minute and must add nothing.
  const Case cases[] = {
      // The new day is collected at its first tick: yesterday's 09:30 stays silent.
      {{"2026-06-10 23:59:30", "2026-06-11 00:00:01", "2026-06-11 09:29:59", "2026-06-11 09:30:00",
        "2026-06-11 09:30:30"},
       {"十一日の会議"}},
      {{"2026-06-10 09:29:50", "2026-06-10 09:30:00"}, {"十日の会議"}},
      {{"2026-01-31 23:59:50", "2026-02-01 00:00:00", "2026-02-01 08:59:59", "2026-02-01 09:00:00"}, {"二月の会議"}},
      // A holiday alarm a day before the first of January rings on the 31st of December.
      {{"2026-12-31 08:00:00"}, {"元日"}},
      {{"2026-12-30 23:59:00", "2026-12-31 00:00:00"}, {"元日"}},
      {{"2027-01-01 08:00:00"}, {}},
      {{"2024-09-22 08:00:00"}, {"秋分の日"}},
      {{"2024-09-23 08:00:00"}, {}},
      {{"2026-03-20 08:00:00"}, {"春分の日"}},
      {{"2026-03-21 08:00:00"}, {}},
      // A repeating to-do of 1 to 10 April with its alarm a day before: 31 March to 9 April.
      {{"2026-03-30 08:59:00", "2026-03-30 09:00:00"}, {}},
      {{"2026-03-31 08:59:00", "2026-03-31 09:00:00"}, {"棚卸"}},
      {{"2026-04-09 08:59:00", "2026-04-09 09:00:00"}, {"棚卸"}},
      {{"2026-04-10 08:59:00", "2026-04-10 09:00:00"}, {}},
  };
  for (const Case& c : cases) {
    g_displays.clear();
    StartOn(file, c.ticks[0]);
    // Starts at 1 because StartOn has already given the tick for the first time.
    for (size_t i = 1; i < c.ticks.size(); ++i) TickAt(c.ticks[i]);
    EXPECT_EQ(Messages(), c.rung) << c.ticks.back();
    // The program has to be down before the next case, whose StartOn starts the same program
    // object again.
    Stop();
  }
}

TEST_F(AlarmRingTest, SixAlarmsInOneMinuteOpenFiveDisplaysAndBeepForTheSixth) {
  const std::string file = SaveNewDataFile(scratch_.Path("Six"), [] {
    // Six entries with the same alarm minute, one more than the limit on open displays.
    for (const char* subject : {"一", "二", "三", "四", "五", "六"})
      WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), subject);
  });
  ASSERT_FALSE(file.empty());
  StartOn(file, "2026-06-10 09:29:30");
  // Made after the start, so that the beeps it counts are those of the ringing minute.
  ScriptedResponder responder;
  TickAt("2026-06-10 09:30:00");
  EXPECT_EQ(g_displays.size(), 5u);
  EXPECT_EQ(PendingAlarmDisplays(), kMaxAlarmDisplays);
  // Exactly one beep, of type 0: the five alarms that found a display give none.
  EXPECT_EQ(responder.beeps(), std::vector<UINT>{0});
  EXPECT_TRUE(AlarmDisplayLibraryLoaded());
  CloseDisplays();
  // The library goes with the last display.
  EXPECT_FALSE(AlarmDisplayLibraryLoaded());
  // Each entry stays listed, but its minute rings once.
  TickAt("2026-06-10 09:30:40");
  // Still five although all displays are closed by now: the sixth alarm is not kept back for a
  // later tick, and the other five do not ring again.
  EXPECT_EQ(g_displays.size(), 5u);
}

TEST_F(AlarmRingTest, ALongSoundPlaysOnAndMinutesBetweenTwoTicksStillRing) {
  // In place before the program starts, so the alarm's sound goes to this recorder and the test
  // can see when it starts and stops.
  RecordingSoundOutput output;
  WaveShape threeMinutes;
  // 8000 frames a second for 180 seconds, which outlasts the step from 09:30 to 09:31.
  threeMinutes.frames = 8000 * 180;
  const std::string bell = scratch_.Path("bell.wav");
  ASSERT_TRUE(WriteWholeFile(bell, MakeWaveBytes(threeMinutes)));
  const std::string file = SaveNewDataFile(scratch_.Path("Sound"), [&] {
    RecKey sound = WriteSound(bell.c_str());
    // This entry carries the sound; the three after it have none, so a single start is expected.
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 30}), "鳴り続ける", 1, 0, sound);
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 31}), "次の分");
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 32}), "飛んだ分");
    WriteSchedule({2026, 6, 10}, {10, 0}, {11, 0}, Moment({2026, 6, 10}, {9, 33}), "もう一つ");
  });
  ASSERT_FALSE(file.empty());
  StartOn(file, "2026-06-10 09:29:30");
  TickAt("2026-06-10 09:30:00");
  // The sound may start some time after the tick has returned, so its start is waited for.
  ASSERT_TRUE(WaitFor([&] { return output.started().size() == 1; }));
  // The sound has not ended (the output ends it only when told), and the next minute rings.
  TickAt("2026-06-10 09:31:00");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"鳴り続ける", "次の分"}));
  // The second alarm opened its display without cutting off the sound of the first.
  EXPECT_TRUE(output.stopped().empty());
  // The program was held up from 09:31 to 09:34: the minutes between ring, once each.
  TickAt("2026-06-10 09:34:10");
  TickAt("2026-06-10 09:34:20");
  EXPECT_EQ(Messages(), (std::vector<std::string>{"鳴り続ける", "次の分", "飛んだ分", "もう一つ"}));
  CloseDisplays();
}

TEST_F(AlarmRingTest, TheFirstDailyAlarmOfAMinuteRingsAndAOnceOnlyAlarmGoes) {
  // The data file is empty, so whatever rings comes from the daily entries in the settings.
  const std::string file = SaveNewDataFile(scratch_.Path("Daily"), [] {});
  ASSERT_FALSE(file.empty());
  StartOn(file, "2026-06-10 06:59:30", [](AlermPrefs* prefs) {
    // Zeroed, so the fields the table does not fill are empty.
    AlarmEntry entries[3] = {};
    const struct {
      int hour, minute;
      const char* message;
      int once;
    } table[] = {{7, 0, "朝一", 0}, {7, 0, "二番目", 0}, {13, 1, "一度だけ", 1}};
    for (int i = 0; i < 3; ++i) {
      entries[i].hour = int16_t(table[i].hour);
      entries[i].minute = int16_t(table[i].minute);
      std::snprintf(entries[i].message, sizeof entries[i].message, "%s", table[i].message);
      // Despite the field's name, 0 does not silence an entry: the 07:00 alarm rings with it. The
      // value 1 marks the alarm that is removed after ringing.
      entries[i].on = int16_t(table[i].once);
    }
    std::snprintf(entries[0].secondFile, sizeof entries[0].secondFile, "%s", "/voices/asa.wav");
    // The settings own this block through its handle. The old one is freed before the handle is
    // overwritten, as it could not be reached afterwards.
    if (prefs->alarms != 0) GlobalFree(prefs->alarms);
    prefs->alarms = GlobalAlloc(GMEM_MOVEABLE, sizeof entries);
    // A moveable block is reached through its lock, and the handle, not the pointer, is what the
    // settings keep.
    std::memcpy(GlobalLock(prefs->alarms), entries, sizeof entries);
    GlobalUnlock(prefs->alarms);
    // Must match the number of entries in the block, as nothing else tells its length.
    prefs->alarmCount = 3;
    prefs->timeFormat = 1;
    prefs->voiceOutput = 1;
  });
  TickAt("2026-06-10 07:00:00");
  TickAt("2026-06-10 13:01:00");
  TickAt("2026-06-10 13:01:40");
  // Two from three entries: the second 07:00 entry is passed over, and the tick at 13:01:40 does
  // not repeat the one of 13:01:00.
  ASSERT_EQ(g_displays.size(), 2u);
  EXPECT_EQ(g_displays[0].title, "ｱﾗｰﾑ");
  EXPECT_EQ(g_displays[0].timeText, "AM 07:00");
  EXPECT_EQ(g_displays[0].message, "朝一");
  EXPECT_EQ(g_displays[0].voice, "/voices/asa.wav");
  // 13:01 on the twelve-hour clock; both parts keep two digits.
  EXPECT_EQ(g_displays[1].timeText, "PM 01:01");
  EXPECT_EQ(g_displays[1].message, "一度だけ");
  const auto* prefs = static_cast<const AlermPrefs*>(GetAlermPrefsPtr());
  ASSERT_NE(prefs, nullptr);
  // The once-only entry has left the settings; the daily one that was passed over is still there.
  EXPECT_EQ(prefs->alarmCount, 2);
  // Normal1: the clip of its folder, played once.
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(g_displays[0].animation, std::string(app->animationFolder) + "\\Normal1\\NALERM01.AVI");
  EXPECT_EQ(g_displays[0].repeat, 0);
  CloseDisplays();
}

// The style chooses the voice's folder, the clip's set and whether the clip repeats.
TEST_F(AlarmRingTest, TheStyleChoosesTheVoiceFolderTheClipAndItsRepeat) {
  // No program runs in this test, so the settings that FireAlarm reads are loaded here and
  // released by TerminateDBFile at the end.
  ASSERT_TRUE(InitDBFile(kAlarmProgram));
  // These are the live settings, not a copy: what the loop writes through the pointer is what
  // FireAlarm finds.
  auto* prefs = static_cast<AlermPrefs*>(GetAlermPrefsPtr());
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  ASSERT_TRUE(prefs != nullptr && app != nullptr);
  ScheduleAlarmEntry entry{};
  std::snprintf(entry.title, sizeof entry.title, "%s", "会議");
  std::snprintf(entry.message, sizeof entry.message, "%s", "定例会議");
  std::snprintf(entry.voice, sizeof entry.voice, "%s", "kaigi.wav");
  SYSTEMTIME at{};
  at.wYear = 2026;
  at.wMonth = 6;
  at.wDay = 10;
  at.wHour = 14;  // a summer's afternoon: the fourth name of a set
  const std::string voices = std::string(app->voiceFolder);
  const std::string clips = std::string(app->animationFolder);
  struct Case {
    int style;
    int voiceOn;
    std::string voiceFolder, clip;
    int repeat;
  } cases[] = {
      {3, 1, voices + "\\HOBBY\\", clips + "\\Hobby2\\FALERM04.AVI", 1},
      {2, 1, voices + "\\NORMAL\\", clips + "\\Hobby1\\BALERM04.AVI", 1},
      {0, 1, voices + "\\NORMAL\\", clips + "\\Normal1\\NALERM01.AVI", 0},
      {0, 0, "", clips + "\\Normal1\\NALERM01.AVI", 0},
  };
  for (const Case& c : cases) {
    prefs->animationType = uint16_t(c.style);
    prefs->voiceOutput = c.voiceOn;
    g_displays.clear();
    EXPECT_TRUE(FireAlarm(0, ScheduleAlarmTexts(entry), entry.title, at, false));
    ASSERT_EQ(g_displays.size(), 1u);
    // Compares just the leading folder. With the voice off the expected folder is empty and this
    // holds for any value, so the next check is the one that proves there is no voice.
    EXPECT_EQ(g_displays[0].voice.substr(0, c.voiceFolder.size()), c.voiceFolder) << c.style;
    EXPECT_EQ(g_displays[0].voice.empty(), c.voiceOn == 0) << c.style;
    EXPECT_EQ(g_displays[0].animation, c.clip) << c.style;
    EXPECT_EQ(g_displays[0].repeat, c.repeat) << c.style;
    // No frame is there to receive WM_ALARM_CLOSED, so the count is lowered directly; otherwise
    // displays would stay pending for later cases and tests.
    AlarmDisplayClosed();
  }
  ASSERT_TRUE(TerminateDBFile());
}

TEST(AlarmAnimationTest, TheClipIsChosenByTitleDayAndTimeOfDay) {
  // The times sit on both sides of a change: 11:00:59 is still morning and 11:01:00 is not, so a
  // period includes its whole last minute. Evening runs past midnight to 04:00:59. Christmas and
  // New Year go before the time of day, as 3 January at 23:00 shows. A birthday title goes before
  // New Year, but it must match whole: a longer title that begins with it does not count.
  struct Case {
    const char* title;
    int month, day, hour, minute, second;
    AlarmAnimationName name;
  } cases[] = {
      {nullptr, 5, 10, 11, 0, 59, kMorningClip},   {nullptr, 5, 10, 11, 1, 0, kSpringClip},
      {nullptr, 5, 10, 17, 1, 0, kEveningClip},     {nullptr, 5, 10, 4, 0, 59, kEveningClip},
      {nullptr, 5, 10, 4, 1, 0, kMorningClip},      {nullptr, 7, 1, 12, 0, 0, kSummerClip},
      {nullptr, 10, 1, 12, 0, 0, kAutumnClip},      {nullptr, 2, 1, 12, 0, 0, kWinterClip},
      {nullptr, 12, 24, 12, 0, 0, kChristmasClip},  {nullptr, 1, 3, 23, 0, 0, kNewYearClip},
      {"誕生日", 1, 1, 9, 0, 0, kBirthdayClip},     {"誕生日会", 1, 1, 9, 0, 0, kNewYearClip},
  };
  for (const Case& c : cases) {
    SYSTEMTIME now{};
    now.wYear = 2026;
    now.wMonth = WORD(c.month);
    now.wDay = WORD(c.day);
    now.wHour = WORD(c.hour);
    now.wMinute = WORD(c.minute);
    now.wSecond = WORD(c.second);
    EXPECT_EQ(ChooseAlarmAnimation(c.title, now), c.name) << c.month << "/" << c.day << " " << c.hour << ":" << c.minute;
  }
}

TEST(AlarmDisplaysTest, WithoutTheLibraryOrItsEntryOnlyABeepIsGiven) {
  ScriptedResponder responder;
  // First no library at all, then a library that lacks the entry.
  for (bool present : {false, true}) {
    StandInAlarmDisplayLibrary(present, nullptr);
    AlarmDisplayTexts texts{"", "", "t", "09:30", "m", 0};
    EXPECT_FALSE(OpenAlarmDisplay(0, texts));
    EXPECT_EQ(PendingAlarmDisplays(), 0);
    // In the second round the library was there, yet it must not stay loaded when no display came
    // of it.
    EXPECT_FALSE(AlarmDisplayLibraryLoaded());
  }
  EXPECT_EQ(responder.beeps(), (std::vector<UINT>{0, 0}));
  // This test has no fixture, so it makes the closing call of AlarmRingTest's TearDown itself.
  StandInAlarmDisplayLibrary(true, nullptr, false);
}

}  // namespace
