// The alarm of an entry or a holiday rule: on, how long before the start, and the sound; the
// moment the alarm program fires at, and the sound-file record that names the sound.
#pragma once

#include <cstdint>

#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "platform/afx/cstring.h"
#include "platform/base/types.h"
#include "util/record_dates.h"


// Units of the alarm amount.
inline constexpr BYTE kAlarmMinutes = 0;
inline constexpr BYTE kAlarmHours = 1;
inline constexpr BYTE kAlarmDays = 2;

#pragma pack(push, 1)
// When the alarm sounds, in local wall-clock time; every byte 0xFF when the alarm is off, hour
// and minute 0xFFFF for an entry without a start time.
struct AlarmMoment {
  RecordDate date;
  RecordTime time;
};
static_assert(sizeof(AlarmMoment) == 10);

struct SoundFileRecord {
  RecKey key;
  uint8_t zero8[10];
  char path[260];
  int32_t updateTime;  // kept by the data library
  uint8_t zero282[4];
};
static_assert(sizeof(SoundFileRecord) == 286);
static_assert(offsetof(SoundFileRecord, path) == 18 && offsetof(SoundFileRecord, updateTime) == 278);
#pragma pack(pop)

class VRN_SHARED CAlarmSetting {
 public:
  CAlarmSetting() = default;

  void Set(BYTE on, BYTE unit, int16_t amount, const char* path);
  // Copies the fields; the path only when `path` is not null.
  void Get(BYTE* on, BYTE* unit, int16_t* amount, CString* path = nullptr) const;
  BYTE IsOn() const { return on_; }
  BYTE GetUnit() const { return unit_; }
  int16_t GetAmount() const { return amount_; }
  CString GetSoundPath() const { return path_; }

  // The moment of an entry on `date` starting at `start` (null or no hour: a whole-day entry,
  // counted from the start of the day). Counted on the calendar and the clock, so a day before
  // is the same time of the day before whatever the daylight-saving changes in between.
  void CalcAlarmTime(AlarmMoment* moment, const RecordDate& date, const RecordTime* start) const;

  // Sets the path from the sound-file record of `key` (empty when there is none or it cannot be
  // read) and returns it.
  CString ReadSoundFile(const RecKey* key);
  // Stores `path` for a record of `division`: an empty path clears the key and writes nothing;
  // otherwise the record of a set key is rewritten, else a new one is written and its key
  // returned through `key`. The result of the write (1 done), or 1 for an empty path.
  int WriteSoundFile(RecKey* key, const char* path, DWORD division);

 private:
  BYTE on_ = 0;
  BYTE unit_ = kAlarmMinutes;
  int16_t amount_ = 0;
  CString path_;
};
