#include "address/entry/birthday_sync.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "address/data/category_lookup.h"
#include "address/entry/entry_ids.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/afx/afx.h"
#include "platform/base/calendar_days.h"
#include "util/record_change_set.h"
#include "util/records/birthday_master.h"
#include "util/records/entry_records.h"
#include "util/records/link_pairs.h"
#include "util/records/repeat_occurrences.h"
#include "util/records/repeat_rule.h"

namespace {

constexpr int kScheduleCategories = 1;
constexpr char kSubjectEnd[] = " 誕生日";
constexpr size_t kSubjectEndBytes = sizeof kSubjectEnd - 1;

bool Deleted(int result) { return result != kDeleteFailed && result != kDeleteCancelled; }

// A month of the year and a day that month has in some year.
bool IsValidBirthday(const AddressDate& birthday) {
  return birthday.year != 0 && birthday.month >= 1 && birthday.month <= 12 && birthday.day >= 1 &&
         birthday.day <= DaysInMonth(2000, birthday.month);
}

RecordDate DateOf(const AddressDate& date) {
  return {uint16_t(date.year), uint16_t(date.month), uint16_t(date.day)};
}

std::string SubjectOf(const AddressRecord& record) {
  char name[sizeof record.name + 1] = {};
  std::memcpy(name, record.name, sizeof record.name);
  char subject[sizeof name + kSubjectEndBytes];
  std::snprintf(subject, sizeof subject, "%s 誕生日", name);
  return subject;
}

template <class T>
T FieldAt(const std::vector<char>& bytes, size_t offset) {
  T value{};
  if (bytes.size() >= offset + sizeof value) std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// Where an occurrence of each entry type names its master.
size_t RepeatKeyOffset(int16_t type) {
  switch (type) {
    case kScheduleType: return offsetof(ScheduleRecord, repeatKey);
    case kPeriodScheduleType: return offsetof(PeriodScheduleRecord, repeatKey);
    default: return offsetof(ToDoRecord, repeatKey);
  }
}

}  // namespace

void RequestScheduleRedraw() {
  if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->m_hWnd != 0)
    main->SendMessage(WM_COMMAND, kReloadScheduleCommand, 0);
}

AddressDate BirthdayInYear(const AddressDate& birthday, int16_t year) {
  const bool noLeapDay = birthday.month == 2 && birthday.day == 29 && !IsLeapYear(year);
  return {year, birthday.month, noLeapDay ? int16_t(28) : birthday.day};
}

bool CBirthdaySync::AddEntry(RecordChangeSet& changes, const AddressRecord& record) {
  const AddressDate birthday = record.birthday;
  const RecKey addressKey = record.key;
  if (!IsRecordKeySet(addressKey) || !IsValidBirthday(birthday)) return false;
  const int16_t startYear = std::clamp(birthday.year, kFirstBirthdayYear, kLastBirthdayYear);
  const std::string subject = SubjectOf(record);
  // A category made for the entry is part of the run: a failure takes it back with the rest.
  const DWORD category = FindCategoryKeyByName(changes, kScheduleCategories, record.division, "誕生日");

  std::vector<char> master(StoredLength<RepeatRecord>(subject.size()), 0);
  auto* repeat = reinterpret_cast<RepeatRecord*>(master.data());
  RecKey key{};
  if (!MakeNewRecKey(kRepeatType, &key, int(record.division), nullptr, nullptr)) return false;
  repeat->key = key;
  repeat->secret = record.secret;
  repeat->entryKind = kRepeatOfSchedules;
  repeat->division = record.division;
  repeat->firstDate = repeat->secondDate = repeat->rangeStart = DateOf(BirthdayInYear(birthday, startYear));
  repeat->rangeEnd = DateOf(BirthdayInYear(birthday, kLastBirthdayYear));
  std::memset(&repeat->startTime, 0xFF, sizeof repeat->startTime);
  std::memset(&repeat->endTime, 0xFF, sizeof repeat->endTime);
  repeat->group = category;
  repeat->repeatKind = kRepeatYearly;
  repeat->interval = 1;
  RepeatRule rule{};
  rule.holidayHandling = kKeepHolidays;
  rule.SetYearlyDays(birthday.month - 1, 1u << (birthday.day - 1));
  static_assert(sizeof rule == sizeof repeat->rule);
  std::memcpy(repeat->rule, &rule, sizeof rule);
  std::memcpy(master.data() + offsetof(RepeatRecord, subject), subject.c_str(), subject.size() + 1);
  if (changes.Write(kRepeatType, master.data(), DWORD(master.size())) != kRecordDone) return false;
  const RecKey masterKey = repeat->key;

  for (int16_t year = startYear; year <= kLastBirthdayYear; ++year) {
    std::vector<char> entry(StoredLength<ScheduleRecord>(subject.size()), 0);
    auto* schedule = reinterpret_cast<ScheduleRecord*>(entry.data());
    RecKey entryKey{};
    if (!MakeNewRecKey(kScheduleType, &entryKey, int(record.division), nullptr, nullptr)) return false;
    schedule->key = entryKey;
    schedule->secret = record.secret;
    schedule->division = record.division;
    schedule->date = DateOf(BirthdayInYear(birthday, year));
    std::memset(&schedule->startTime, 0xFF, sizeof schedule->startTime);
    std::memset(&schedule->endTime, 0xFF, sizeof schedule->endTime);
    schedule->group = category;
    schedule->repeatKey = masterKey;
    std::memcpy(entry.data() + offsetof(ScheduleRecord, subject), subject.c_str(), subject.size() + 1);
    if (changes.Write(kScheduleType, entry.data(), DWORD(entry.size())) != kRecordDone) return false;
  }
  return ::WriteLinkPair(changes, kAddressType, addressKey, kRepeatType, masterKey);
}

bool CBirthdaySync::DeleteRepeat(RecordChangeSet& changes, RecKey masterKey) {
  if (!IsRecordKeySet(masterKey)) return true;
  const std::vector<char> master = ReadStoredRecord(kRepeatType, masterKey);
  if (master.size() < offsetof(RepeatRecord, trailer)) return false;
  const int16_t type = OccurrenceType(FieldAt<uint16_t>(master, offsetof(RepeatRecord, entryKind)));
  const RecKey soundKey = FieldAt<RecKey>(master, offsetof(RepeatRecord, soundKey));

  std::vector<RecKey> occurrences;
  if (type != 0) {
    const size_t at = RepeatKeyOffset(type);
    ForEachFoundOccurrence(type, masterKey, [&](const void* bytes, size_t size) {
      if (size < at + sizeof(RecKey)) return;
      RecKey key, repeatKey;
      std::memcpy(&key, bytes, sizeof key);
      std::memcpy(&repeatKey, static_cast<const char*>(bytes) + at, sizeof repeatKey);
      if (SameKey(repeatKey, masterKey)) occurrences.push_back(key);
    });
  }
  if (!Deleted(changes.Delete(kRepeatType, masterKey))) return false;
  if (IsRecordKeySet(soundKey) && !ReadStoredRecord(kSoundType, soundKey).empty() &&
      !Deleted(changes.Delete(kSoundType, soundKey)))
    return false;
  for (const RecKey& key : occurrences)
    if (!DeleteRecordLinks(changes, type, key) || !Deleted(changes.Delete(type, key))) return false;
  return true;
}

bool CBirthdaySync::DeleteEntries(RecordChangeSet& changes, const AddressRecord& record) {
  const RecKey addressKey = record.key;
  if (!IsRecordKeySet(addressKey)) return true;
  std::vector<RecKey> removed;
  for (const LinkRecord& link : FindLinks({kAddressType, addressKey, kRepeatType, RecKey{}})) {
    const RecKey masterKey = link.targetKey;
    const bool seen = std::any_of(removed.begin(), removed.end(), [&](RecKey k) { return SameKey(k, masterKey); });
    if (!seen) {
      // A link to a master that is gone or is no birthday stays as it is.
      if (!IsRecordKeySet(masterKey) || !IsBirthdayMaster(ReadStoredRecord(kRepeatType, masterKey))) continue;
      // The master's links go with it, its reverse link to this address among them.
      if (!DeleteRecordLinks(changes, kRepeatType, masterKey) || !DeleteRepeat(changes, masterKey)) return false;
      removed.push_back(masterKey);
    }
    if (!ReadStoredRecord(kLinkType, link.key).empty() && !Deleted(changes.Delete(kLinkType, link.key))) return false;
  }
  return true;
}

int CBirthdaySync::SyncBirthdayToSchedule(const AddressRecord& record, const char* oldName,
                                          const AddressDate& oldBirthday, int hadEntry, int boxChecked) {
  const AddressDate birthday = record.birthday;
  if (hadEntry) {
    if (!boxChecked || birthday.year == 0) return DeleteBirthdayEntries(record);
    const bool sameName = std::strncmp(oldName, record.name, sizeof record.name) == 0;
    const bool sameBirthday =
        oldBirthday.year == birthday.year && oldBirthday.month == birthday.month && oldBirthday.day == birthday.day;
    return sameName && sameBirthday ? 1 : ReplaceBirthdayEntry(record);
  }
  if (boxChecked && birthday.year != 0) return AddBirthdayToSchedule(record);
  return 1;
}

int CBirthdaySync::AddBirthdayToSchedule(const AddressRecord& record) {
  RecordChangeSet changes;
  if (!AddEntry(changes, record)) return 0;
  changes.Commit();
  RequestScheduleRedraw();
  return 1;
}

bool CBirthdaySync::AddBirthdayEntry(RecordChangeSet& changes, const AddressRecord& record) {
  const AddressDate birthday = record.birthday;
  return !IsValidBirthday(birthday) || AddEntry(changes, record);
}

int CBirthdaySync::HasBirthdayEntry(const AddressRecord& record) {
  const RecKey addressKey = record.key;
  if (!IsRecordKeySet(addressKey) || record.birthday.year == 0) return 0;
  for (const LinkRecord& link : FindLinks({kAddressType, addressKey, kRepeatType, RecKey{}})) {
    const RecKey masterKey = link.targetKey;
    if (IsRecordKeySet(masterKey) && IsBirthdayMaster(ReadStoredRecord(kRepeatType, masterKey))) return 1;
  }
  return 0;
}

int CBirthdaySync::DeleteBirthdayEntries(const AddressRecord& record) {
  RecordChangeSet changes;
  if (!DeleteEntries(changes, record)) return 0;
  changes.Commit();
  RequestScheduleRedraw();
  return 1;
}

int CBirthdaySync::DeleteRepeatEntry(RecKey masterKey, const AddressRecord&) {
  RecordChangeSet changes;
  if (!DeleteRepeat(changes, masterKey)) return 0;
  changes.Commit();
  return 1;
}

int CBirthdaySync::ReplaceBirthdayEntry(const AddressRecord& record) {
  RecordChangeSet changes;
  if (!DeleteEntries(changes, record) || !AddEntry(changes, record)) return 0;
  changes.Commit();
  RequestScheduleRedraw();
  return 1;
}

int CBirthdaySync::WriteLinkPair(int16_t ownerType, const AddressRecord& record, int16_t targetType, RecKey masterKey) {
  RecordChangeSet changes;
  if (!::WriteLinkPair(changes, uint16_t(ownerType), record.key, uint16_t(targetType), masterKey)) return 0;
  changes.Commit();
  return 1;
}
