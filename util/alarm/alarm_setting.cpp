/*
 * Holds an alarm's switch, lead time and sound path, and works out when the alarm is due. The path
 * is kept in a record of its own, found by key: ReadSoundFile replaces the path held here, while
 * WriteSoundFile stores the caller's path and leaves the object unchanged.
 */
#include "util/alarm/alarm_setting.h"

#include <cstring>

#include "data/server/record_keys.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

void CAlarmSetting::Set(BYTE on, BYTE unit, int16_t amount, const char* path) {
  on_ = on;
  unit_ = unit;
  amount_ = amount;
  path_ = path;
}

void CAlarmSetting::Get(BYTE* on, BYTE* unit, int16_t* amount, CString* path) const {
  *on = on_;
  *unit = unit_;
  *amount = amount_;
  if (path != nullptr) *path = path_;
}

void CAlarmSetting::CalcAlarmTime(AlarmMoment* moment, const RecordDate& date, const RecordTime* start) const {
  // Any value but 1 counts as off, and the moment is filled with 0xFF bytes.
  if (on_ != 1) {
    std::memset(moment, 0xFF, sizeof *moment);
    return;
  }
  // A unit other than days or hours is taken as minutes.
  int64_t before = unit_ == kAlarmDays ? amount_ * 1440LL : unit_ == kAlarmHours ? amount_ * 60LL : amount_;
  bool timed = start != nullptr && HasTime(*start);
  int64_t minute = DayNumberOf(date) * 1440LL + (timed ? start->hour * 60 + start->minute : 0) - before;
  // Rounds down for negative minutes too: -1 gives day -1 and minute 1439, where plain division
  // would give day 0 and a negative time.
  int64_t day = minute >= 0 ? minute / 1440 : (minute - 1439) / 1440;
  int minuteOfDay = static_cast<int>(minute - day * 1440);
  moment->date = RecordDateOfDayNumber(static_cast<int32_t>(day));
  moment->time = timed ? RecordTime{static_cast<uint16_t>(minuteOfDay / 60), static_cast<uint16_t>(minuteOfDay % 60)}
                       : kNoRecordTime;
}

CString CAlarmSetting::ReadSoundFile(const RecKey* key) {
  // Emptied first, so a null key or a failed read returns an empty path.
  path_.Empty();
  if (key == nullptr) return path_;
  // The key may lie in a packed record, off a word boundary.
  RecKey stored;
  std::memcpy(&stored, key, sizeof stored);
  HGLOBAL block = ReadDBRecord(kSoundType, &stored);
  if (block == 0) return path_;
  if (GlobalSize(block) >= sizeof(SoundFileRecord)) {
    const auto* record = static_cast<const SoundFileRecord*>(GlobalLock(block));
    // The length is bounded by the field, in case the stored path has no terminator.
    path_ = CString(record->path, static_cast<int>(strnlen(record->path, sizeof record->path)));
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return path_;
}

int CAlarmSetting::WriteSoundFile(RecKey* key, const char* path, DWORD division) {
  if (path == nullptr || path[0] == '\0') {
    std::memset(key, 0, sizeof *key);
    return 1;
  }
  SoundFileRecord record{};
  // The record starts zeroed and its last byte is never written, so a path cut to fit still ends
  // in a null.
  std::strncpy(record.path, path, sizeof record.path - 1);
  RecKey stored;
  std::memcpy(&stored, key, sizeof stored);
  // A non-zero key means the record exists and is rewritten under the same key.
  if (stored.word[0] != 0 || stored.word[1] != 0) {
    record.key = stored;
    return RewriteDBRecord(kSoundType, &record, sizeof record);
  }
  RecKey issued{};
  if (!MakeNewRecKey(kSoundType, &issued, static_cast<int>(division), nullptr, nullptr)) return 0;
  record.key = issued;
  int result = WriteDBRecord(kSoundType, &record, sizeof record);
  // The caller's key changes only once the new record is written.
  if (result == 1) std::memcpy(key, &issued, sizeof issued);
  return result;
}
