// The alarm moment of an entry counted on the calendar and the clock, the same in every time
// zone and across daylight-saving changes; and the sound-file record written, rewritten and
// read through the data library.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/file_error.h"
#include "data/store/record_read.h"
#include "testsupport/new_data_file.h"
#include "testsupport/time_zone.h"
#include "util/alarm/alarm_setting.h"

namespace {

struct MomentCase {
  const char* what;
  BYTE unit;
  int16_t amount;
  RecordDate date;
  RecordTime start;  // no hour: an entry without a start time
  AlarmMoment moment;
};

const MomentCase kMoments[] = {
    {"2 days before a whole day", kAlarmDays, 2, {2001, 1, 1}, kNoRecordTime, {{2000, 12, 30}, kNoRecordTime}},
    {"30 minutes before 00:15", kAlarmMinutes, 30, {2001, 6, 1}, {0, 15}, {{2001, 5, 31}, {23, 45}}},
    {"a day before 1 March of a leap year", kAlarmDays, 1, {2000, 3, 1}, {9, 0}, {{2000, 2, 29}, {9, 0}}},
    {"a day before 1 March of a common year", kAlarmDays, 1, {2001, 3, 1}, kNoRecordTime, {{2001, 2, 28}, kNoRecordTime}},
    {"30 minutes before 00:10 on New Year", kAlarmMinutes, 30, {2001, 1, 1}, {0, 10}, {{2000, 12, 31}, {23, 40}}},
    {"3 hours before 01:00", kAlarmHours, 3, {2024, 3, 1}, {1, 0}, {{2024, 2, 29}, {22, 0}}},
    {"an hour before a whole day", kAlarmHours, 1, {2024, 3, 31}, kNoRecordTime, {{2024, 3, 30}, kNoRecordTime}},
    {"nothing before", kAlarmMinutes, 0, {2031, 12, 31}, {23, 59}, {{2031, 12, 31}, {23, 59}}},
    // Daylight saving begins on 2024-03-31 in Central Europe and began at midnight on
    // 2018-11-04 in São Paulo; a day before is the same time of the day before.
    {"a day before the day summer time begins", kAlarmDays, 1, {2024, 4, 1}, {10, 0}, {{2024, 3, 31}, {10, 0}}},
    {"a day before the day after it", kAlarmDays, 1, {2024, 3, 31}, {10, 0}, {{2024, 3, 30}, {10, 0}}},
    {"a day before the day without midnight", kAlarmDays, 1, {2018, 11, 5}, kNoRecordTime, {{2018, 11, 4}, kNoRecordTime}},
    {"60 days back over a year's end", kAlarmDays, 60, {1988, 1, 15}, {12, 30}, {{1987, 11, 16}, {12, 30}}},
};

TEST(AlarmSetting, MomentsInEveryZone) {
  for (const char* zone : {"Asia/Tokyo", "Europe/Berlin", "America/Sao_Paulo", "America/New_York"}) {
    InTimeZone inZone(zone);
    for (const MomentCase& c : kMoments) {
      CAlarmSetting alarm;
      alarm.Set(1, c.unit, c.amount, "");
      AlarmMoment moment;
      alarm.CalcAlarmTime(&moment, c.date, HasTime(c.start) ? &c.start : nullptr);
      EXPECT_EQ(std::memcmp(&moment, &c.moment, sizeof moment), 0)
          << zone << ": " << c.what << " gives " << moment.date.year << "-" << moment.date.month << "-"
          << moment.date.day << " " << moment.time.hour << ":" << moment.time.minute;
    }
  }
}

TEST(AlarmSetting, AnAlarmThatIsNotOnHasNoMoment) {
  for (BYTE on : {BYTE{0}, BYTE{2}, BYTE{0xFF}}) {
    CAlarmSetting alarm;
    alarm.Set(on, kAlarmMinutes, 10, "x.wav");
    RecordTime start{10, 0};
    AlarmMoment moment{};
    alarm.CalcAlarmTime(&moment, RecordDate{2020, 1, 1}, &start);
    AlarmMoment none;
    std::memset(&none, 0xFF, sizeof none);
    EXPECT_EQ(std::memcmp(&moment, &none, sizeof moment), 0) << int(on);
  }
}

TEST(AlarmSetting, KeepsItsFields) {
  CAlarmSetting alarm;
  EXPECT_EQ(alarm.IsOn(), 0);
  EXPECT_EQ(alarm.GetAmount(), 0);
  EXPECT_TRUE(alarm.GetSoundPath().IsEmpty());
  alarm.Set(1, kAlarmHours, 12, "/s/a.wav");
  BYTE on, unit;
  int16_t amount;
  CString path;
  alarm.Get(&on, &unit, &amount, &path);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(unit, kAlarmHours);
  EXPECT_EQ(amount, 12);
  EXPECT_EQ(path, "/s/a.wav");
  alarm.Get(&on, &unit, &amount);
}

using SoundFileTest = NewDataFileTest;

TEST_F(SoundFileTest, WrittenRewrittenAndRead) {
  CAlarmSetting alarm;
  RecKey key{{0, 0}};
  EXPECT_EQ(alarm.WriteSoundFile(&key, "", 1), 1);
  EXPECT_EQ(GetDBRecCount(kSoundType, 0), 0u);

  ASSERT_EQ(alarm.WriteSoundFile(&key, "/sounds/ベル.wav", 1), 1) << GetFileError();
  EXPECT_NE(key.word[1], 0u);
  EXPECT_EQ(key.word[0], 0u);
  EXPECT_EQ(alarm.ReadSoundFile(&key), "/sounds/ベル.wav");
  EXPECT_EQ(alarm.GetSoundPath(), "/sounds/ベル.wav");

  RecKey same = key;
  ASSERT_EQ(alarm.WriteSoundFile(&same, "/sounds/chime.wav", 1), 1) << GetFileError();
  EXPECT_EQ(same.word[1], key.word[1]);
  EXPECT_EQ(GetDBRecCount(kSoundType, 0), 1u);
  EXPECT_EQ(alarm.ReadSoundFile(&key), "/sounds/chime.wav");

  // An empty path clears the key and leaves the record in place.
  ASSERT_EQ(alarm.WriteSoundFile(&same, "", 1), 1);
  EXPECT_EQ(same.word[0] | same.word[1], 0u);
  EXPECT_EQ(GetDBRecCount(kSoundType, 0), 1u);

  RecKey missing{{0, 0x777}};
  EXPECT_TRUE(alarm.ReadSoundFile(&missing).IsEmpty());
  EXPECT_TRUE(alarm.ReadSoundFile(nullptr).IsEmpty());
}

}  // namespace
