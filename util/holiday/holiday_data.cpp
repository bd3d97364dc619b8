/*
 * Loads, holds and saves the holiday rules and the yearly day-off records. `rules_` and
 * `soundNames_` run parallel by index, while `loadedKeys_` keeps the keys of the stored rules, so
 * that a save knows what to replace after rules were edited or removed. LoadRules and
 * LoadYearRecords fill gaps from the preferences. SaveRules writes the new rules before it deletes
 * the old ones, and works on copies until the changes are committed.
 */
#include "util/holiday/holiday_data.h"

#include <algorithm>
#include <cstring>

#include "data/core/zeroed_record.h"
#include "data/server/record_keys.h"
#include "data/server/net_state.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "platform/ui/message_loop.h"
#include "util/holiday/holiday_rules.h"
#include "util/main_window_box.h"
#include "util/module_messages.h"
#include "util/record_change_set.h"

namespace {

#pragma pack(push, 1)
// Find keys of the holiday records: the rules (RTYP_FND) and the year record of a year (MMDD_FND).
struct RuleFindKey {
  uint16_t kind;
  uint32_t hideSecret;
};
struct YearFindKey {
  uint16_t kind;
  uint32_t year;
};
#pragma pack(pop)
// The find keys are passed as untyped memory, so their layout must be exact: without the packing,
// two padding bytes after `kind` would make them 8 bytes long.
static_assert(sizeof(RuleFindKey) == 6 && sizeof(YearFindKey) == 6);

const DataPrefs* DataPreferences() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }
const AppPrefs* AppPreferences() { return static_cast<const AppPrefs*>(GetAppPrefsPtr()); }

// Runs the record calls of a load and puts back whether the holiday records count as changed,
// so that loading never makes a file ask to be saved, nor hides a change made before it.
class KeepChangedState {
 public:
  KeepChangedState() : changed_(GetFileDirty(kHolidayType)) {}
  ~KeepChangedState() { SetFileDirty(kHolidayType, changed_); }
  KeepChangedState(const KeepChangedState&) = delete;
  KeepChangedState& operator=(const KeepChangedState&) = delete;

 private:
  BOOL changed_;
};

// The holiday records a find returns, of the kind the find asks for, checked against the count
// before they are copied.
template <class Record>
std::vector<Record> FindHolidayRecords(int16_t findType, const void* key) {
  // Equal sizes let one count check and one copy serve both rule and year records.
  static_assert(sizeof(Record) == sizeof(HolidayRecord));
  std::vector<Record> records;
  int16_t count = 0;
  HGLOBAL block = FindDBRecord(kHolidayType, findType, key, &count, 0, 0, 0);
  if (block == 0) return records;
  SIZE_T size = GlobalSize(block);
  // A count larger than the block can hold gives an empty result, not a partial one. The block
  // belongs to this function and is freed either way.
  if (count > 0 && size / sizeof(Record) >= static_cast<SIZE_T>(count)) {
    if (const auto* data = static_cast<const char*>(GlobalLock(block))) {
      records.resize(static_cast<size_t>(count));
      std::memcpy(records.data(), data, records.size() * sizeof(Record));
      GlobalUnlock(block);
    }
  }
  GlobalFree(block);
  return records;
}

bool YearRecordExists(int year) {
  YearFindKey key{kHolidayYearRecord, static_cast<uint32_t>(year)};
  return !FindHolidayRecords<HolidayYearRecord>(MMDD_FND, &key).empty();
}

HolidayYearRecord BuildYearRecord(int year, const AppPrefs* app) {
  HolidayYearRecord record = ZeroedRecord<HolidayYearRecord>();
  record.kind = kHolidayYearRecord;
  record.date = static_cast<uint32_t>(year);
  uint16_t daysOff = app != nullptr ? app->weeklyHolidays : 0;
  record.year.weeklyDaysOff = daysOff;
  for (int month = 1; month <= 12; ++month) {
    int32_t first = DayNumberOf(year, month, 1);
    // Bit w - 1 of `daysOff` stands for weekday number w, and bit d - 1 of the month's mask for
    // day d. If bit 0 is set and a 31-day month starts on weekday 1, days 1, 8, 15, 22 and 29 give
    // 0x10204081.
    for (int day = 1; day <= DaysInMonth(year, month); ++day)
      if (daysOff & (1u << (DayOfWeekOf(first + day - 1) - 1))) record.year.monthMasks[month - 1] |= 1u << (day - 1);
  }
  // A built year takes the substitute days as the preferences have them (on by default): with
  // none, a new file would show no substitute holiday until the user ticked every year.
  if (app != nullptr && app->substituteHoliday != 0) record.year.flags = kYearSubstituteDays;
  return record;
}

HolidayRecord RuleFromDefault(const HolidayRuleEntry& entry) {
  HolidayRecord rule = ZeroedRecord<HolidayRecord>();
  rule.kind = kHolidayRuleRecord;
  // Month in the upper half, day in the lower: 3 May is 0x00050003. The 16-bit casts keep a
  // negative day from spilling its sign into the month.
  rule.date = (static_cast<uint32_t>(static_cast<uint16_t>(entry.month)) << 16) | static_cast<uint16_t>(entry.day);
  std::memcpy(rule.rule.name, entry.name, sizeof entry.name);
  // A name that fills the entry's field has no terminator of its own, so one is set behind it.
  rule.rule.name[sizeof entry.name] = '\0';
  rule.rule.holiday = entry.dayOff != 0 ? 1 : 0;
  // Substitution is kept only for a rule that is itself a day off.
  rule.rule.substitute = rule.rule.holiday != 0 && entry.substitute != 0 ? 1 : 0;
  rule.rule.startYear = entry.firstYear;
  rule.rule.targetKind = entry.ruleKind;
  rule.rule.week = static_cast<uint16_t>(entry.nth);
  rule.rule.weekday = static_cast<uint16_t>(entry.weekday);
  rule.rule.equinox = static_cast<uint8_t>(entry.equinox);
  return rule;
}

bool IsSoundKeySet(RecKey key) { return key.word[0] != 0 || key.word[1] != 0; }

}  // namespace

void CHolidayData::LoadRules() {
  ClearRules();
  // The guard stands before the first record call, and its destructor puts the state back on both
  // ways out, after the defaults were written as well.
  KeepChangedState keep;
  const DataPrefs* prefs = DataPreferences();
  RuleFindKey key{kHolidayRuleRecord, prefs != nullptr && prefs->showSecret == 0 ? 1u : 0u};
  std::vector<HolidayRecord> stored = FindHolidayRecords<HolidayRecord>(RTYP_FND, &key);
  if (stored.empty()) {
    // Without a 1988 year record the file counts as not yet set up and gets the default rules;
    // with one, an empty list stays empty. LoadYearRecords creates missing year records, so
    // running it first can keep the defaults from being added.
    if (!YearRecordExists(1988)) AppendDefaultRules();
    return;
  }
  // Each rule adds one entry to all three lists, which keeps their indexes in step.
  for (const HolidayRecord& rule : stored) {
    rules_.push_back(rule);
    soundNames_.push_back(alarm_.ReadSoundFile(&rule.rule.soundKey));
    loadedKeys_.push_back(rule.key);
  }
}

// Unlike LoadRules, this passes 0 whatever the preference for secret records says, and it adds no
// defaults when nothing is found.
void CHolidayData::LoadStoredRules() {
  ClearRules();
  RuleFindKey key{kHolidayRuleRecord, 0};
  for (const HolidayRecord& rule : FindHolidayRecords<HolidayRecord>(RTYP_FND, &key)) {
    rules_.push_back(rule);
    soundNames_.push_back(alarm_.ReadSoundFile(&rule.rule.soundKey));
    loadedKeys_.push_back(rule.key);
  }
}

void CHolidayData::AppendDefaultRules() {
  const AppPrefs* app = AppPreferences();
  if (app == nullptr || app->holidays == 0 || app->holidayCount == 0) return;
  // The stored count is checked against the block before it is used as the range of the copy
  // below.
  if (GlobalSize(app->holidays) / sizeof(HolidayRuleEntry) < app->holidayCount) return;
  const auto* entries = static_cast<const HolidayRuleEntry*>(GlobalLock(app->holidays));
  if (entries == nullptr) return;
  // The copy lets the preferences block be unlocked before the record calls start.
  std::vector<HolidayRuleEntry> defaults(entries, entries + app->holidayCount);
  GlobalUnlock(app->holidays);
  for (const HolidayRuleEntry& entry : defaults) {
    HolidayRecord rule = RuleFromDefault(entry);
    // A default that gets no key is left out of the list altogether.
    if (!MakeNewRecKey(kHolidayType, &rule.key, 0, nullptr, nullptr)) continue;
    rule.key.word[0] = 0;
    // A default that cannot be stored is still shown; it is written when the rules are saved.
    bool written = WriteDBRecord(kHolidayType, &rule, sizeof rule) == kRecordDone;
    rules_.push_back(rule);
    soundNames_.emplace_back();
    // SaveRules reads the stored rules by these keys, so a default that was not written has no
    // entry here, and this list can be shorter than `rules_`.
    if (written) loadedKeys_.push_back(rule.key);
  }
}

void CHolidayData::LoadYearRecords() {
  ClearYearRecords();
  KeepChangedState keep;
  const AppPrefs* app = AppPreferences();
  // One record is added per year, in ascending order and without gaps, because GetYear finds a
  // year by its distance from the first.
  for (int year = kFirstHolidayYear; year <= kLastHolidayYear; ++year) {
    YearFindKey key{kHolidayYearRecord, static_cast<uint32_t>(year)};
    std::vector<HolidayYearRecord> found = FindHolidayRecords<HolidayYearRecord>(MMDD_FND, &key);
    if (!found.empty()) {
      // If several records exist for a year, the first one found is used.
      years_.push_back(found.front());
      continue;
    }
    HolidayYearRecord record = BuildYearRecord(year, app);
    if (MakeNewRecKey(kHolidayType, &record.key, 0, nullptr, nullptr)) {
      record.key.word[0] = 0;
      // A year that cannot be written keeps no key: saving the year records writes it then.
      if (WriteDBRecord(kHolidayType, &record, sizeof record) != kRecordDone) record.key = RecKey{{0, 0}};
    }
    years_.push_back(record);
  }
}

// The pointer leads into `years_`, so the next LoadYearRecords invalidates it. Null comes back for
// a year outside the range or before anything is loaded.
HolidayYearRecord* CHolidayData::GetYear(int year) {
  size_t index = static_cast<size_t>(year - kFirstHolidayYear);
  return year >= kFirstHolidayYear && index < years_.size() ? &years_[index] : nullptr;
}

// The pointer leads into `rules_`; adding or removing a rule, loading or saving can invalidate it.
HolidayRecord* CHolidayData::GetRule(int i) {
  return i >= 0 && static_cast<size_t>(i) < rules_.size() ? &rules_[static_cast<size_t>(i)] : nullptr;
}

// The result is 0 both for a null rule and for a rule that has no day in that year.
time_t CHolidayData::GetRuleDate(const HolidayRecord* rule, int year) const {
  int32_t day;
  if (rule == nullptr || !RuleDayInYear(*rule, year, &day)) return 0;
  return LocalMidnightOf(DateOfDayNumber(day));
}

void CHolidayData::MarkRuleDays(DWORD masks[12], int year, DWORD division, BOOL substitute) const {
  MarkHolidayDays(rules_.data(), rules_.size(), masks, year, division, substitute != 0);
}

LawHoliday CHolidayData::LawHolidayOn(int32_t dayNumber, DWORD division) const {
  // The leading `::` picks the free function; without it the name would find this member, which
  // does not take these arguments.
  return ::LawHolidayOn(rules_.data(), rules_.size(), dayNumber, division);
}

// A non-zero second key word marks a record that is already stored and is rewritten in place; the
// others get a key and are written as new. A failure does not stop the loop, but makes the result
// FALSE.
BOOL CHolidayData::SaveYearRecords() {
  BOOL all = TRUE;
  for (HolidayYearRecord& record : years_) {
    if (record.key.word[1] != 0) {
      // The call stands left of `&&` so that it runs even after an earlier record has failed.
      all = RewriteDBRecord(kHolidayType, &record, sizeof record) == kRecordDone && all;
      continue;
    }
    RecKey key{};
    if (!MakeNewRecKey(kHolidayType, &key, 0, nullptr, nullptr)) {
      all = FALSE;
      continue;
    }
    record.key = RecKey{{0, key.word[1]}};
    if (WriteDBRecord(kHolidayType, &record, sizeof record) != kRecordDone) {
      // Taking the key back makes the next save write the record as new again, instead of
      // rewriting one that was not stored.
      record.key = RecKey{{0, 0}};
      all = FALSE;
    }
  }
  return all;
}

// A division without a server number may always be changed. One on a server needs a connection,
// and that server must be the login server of the preferences.
bool CHolidayData::MayChangeDivision(DWORD division, bool connected) const {
  DWORD server = GetDivisionServer(division);
  if (server == 0) return true;
  const DataPrefs* prefs = DataPreferences();
  return connected && prefs != nullptr && server == static_cast<DWORD>(prefs->loginServer);
}

// On success the member lists hold what was saved, plus the rules whose removal was refused;
// `keptRules` gets the number of those. An early FALSE leaves the member lists unchanged and skips
// the commit.
BOOL CHolidayData::SaveRules(int* keptRules) {
  if (keptRules != nullptr) *keptRules = 0;
  HWND frame = TopLevelAboveMainWindow();
  bool connected = frame != 0 && SendMessageA(frame, WM_MAIN_GETSERVERID, 0, 0) != 0;

  // The stored rules this save replaces.
  std::vector<HolidayRecord> old;
  // Whole keys: a server's rule may keep its number in the first word alone.
  for (const RecKey& loaded : loadedKeys_) {
    std::vector<char> bytes = ReadStoredRecord(kHolidayType, loaded);
    // A key whose record is gone or too short is passed over, so there is nothing to delete for
    // it.
    if (bytes.size() < sizeof(HolidayRecord)) continue;
    HolidayRecord stored;
    std::memcpy(&stored, bytes.data(), sizeof stored);
    if (MayChangeDivision(stored.division, connected)) old.push_back(stored);
  }

  RecordChangeSet changes;
  std::vector<HolidayRecord> saved = rules_;
  std::vector<RecKey> keptSounds;
  for (size_t i = 0; i < saved.size(); ++i) {
    HolidayRecord& rule = saved[i];
    // Such a rule is not written again and keeps its key; the same test above keeps stored rules
    // of such divisions out of `old`, so they are not deleted either.
    if (!MayChangeDivision(rule.division, connected)) continue;
    // A sound that changed gets a record of its own, so that the old rules' sound stays as it
    // was until the old rules are gone.
    CString name = i < soundNames_.size() ? soundNames_[i] : CString();
    if (name.IsEmpty()) {
      rule.rule.soundKey = RecKey{{0, 0}};
    } else if (!IsSoundKeySet(rule.rule.soundKey) || alarm_.ReadSoundFile(&rule.rule.soundKey) != name) {
      SoundFileRecord sound{};
      // The record starts zeroed and one byte is held back, so a path that is too long is cut but
      // still terminated.
      std::strncpy(sound.path, name, sizeof sound.path - 1);
      if (!MakeNewRecKey(kSoundType, &sound.key, static_cast<int>(rule.division), nullptr, nullptr) ||
          changes.Write(kSoundType, &sound, sizeof sound) != kRecordDone)
        return FALSE;
      rule.rule.soundKey = sound.key;
    }
    if (IsSoundKeySet(rule.rule.soundKey)) keptSounds.push_back(rule.rule.soundKey);
    // Each rule written gets a new key, even an unedited one, so old and new records stand side by
    // side until the deletions below.
    if (!MakeNewRecKey(kHolidayType, &rule.key, static_cast<int>(rule.division), nullptr, nullptr))
      return FALSE;
    rule.key.word[0] = 0;
    // Week and weekday left over from another kind of rule are not stored with a fixed date.
    if (rule.rule.targetKind == kRuleFixedDate) rule.rule.week = rule.rule.weekday = 0;
    if (changes.Write(kHolidayType, &rule, sizeof rule) != kRecordDone) return FALSE;
  }

  std::vector<CString> savedSounds = soundNames_;
  // The sound list may differ in length from the rules. It is levelled here, before refused
  // removals are appended to both lists, so that the indexes still match.
  savedSounds.resize(saved.size());
  int refused = 0;
  for (const HolidayRecord& stored : old) {
    // A rule still in the list is replaced, so its deletion asks nothing; one the user removed
    // is asked for as the message mode says. A removal the user refuses keeps that rule, in
    // the store and in the list, and the save goes on with the other edits.
    bool replaced = std::any_of(rules_.begin(), rules_.end(), [&](const HolidayRecord& rule) {
      // This must look in `rules_`, which still has the keys from loading; the rules in `saved`
      // already carry new ones and would not match.
      return rule.key.word[0] == stored.key.word[0] && rule.key.word[1] == stored.key.word[1];
    });
    int mode = replaced ? SetMessageEnable(0) : GetMessageEnable();
    int result = changes.Delete(kHolidayType, stored.key);
    // The message mode is put back straight after the call, so the silence lasts for this one
    // deletion.
    if (replaced) SetMessageEnable(mode);
    if (result == kDeleteCancelled && !replaced) {
      // The refused rule goes back with its stored key, which enters `loadedKeys_` below, so that
      // the next save finds it again.
      saved.push_back(stored);
      savedSounds.push_back(alarm_.ReadSoundFile(&stored.rule.soundKey));
      if (IsSoundKeySet(stored.rule.soundKey)) keptSounds.push_back(stored.rule.soundKey);
      ++refused;
      continue;
    }
    // A replaced rule that could not be deleted would stand beside its new copy, so even a
    // cancelled deletion fails the save here.
    if (result == kDeleteFailed || result == kDeleteCancelled) return FALSE;
  }
  // The commit comes after the last step that can still end the save with FALSE.
  changes.Commit();

  // Sound-file records that no saved rule names any more; one left behind is only unused.
  for (const HolidayRecord& stored : old) {
    const RecKey sound = stored.rule.soundKey;
    if (!IsSoundKeySet(sound)) continue;
    bool kept = false;
    // A rule with an unchanged sound still names the old sound record, so that record must survive
    // although the old rule is gone.
    for (const RecKey& key : keptSounds) kept = kept || (key.word[0] == sound.word[0] && key.word[1] == sound.word[1]);
    if (!kept) DeleteDBRecord(kSoundType, &sound);
  }

  rules_ = saved;
  soundNames_ = savedSounds;
  loadedKeys_.clear();
  // With the keys renewed, a second save replaces the records just written and not the ones
  // already deleted.
  for (const HolidayRecord& rule : rules_) loadedKeys_.push_back(rule.key);
  if (keptRules != nullptr) *keptRules = refused;
  return TRUE;
}

// No sound name is added with the rule; the caller has to pair this with AddSoundName to keep the
// two lists parallel.
void CHolidayData::AddRule(const HolidayRecord& rule) { rules_.push_back(rule); }

void CHolidayData::SetRule(int i, const HolidayRecord& rule) {
  if (HolidayRecord* slot = GetRule(i)) *slot = rule;
}

// The sound name at the same index needs RemoveSoundName as well, or the later names move to the
// wrong rules. `loadedKeys_` keeps the key, which is how SaveRules learns that a stored rule was
// removed.
void CHolidayData::RemoveRule(int i) {
  if (i >= 0 && static_cast<size_t>(i) < rules_.size()) rules_.erase(rules_.begin() + i);
}

void CHolidayData::AddSoundName(const char* name) { soundNames_.emplace_back(name); }

void CHolidayData::SetSoundName(int i, const char* name) {
  if (i >= 0 && static_cast<size_t>(i) < soundNames_.size()) soundNames_[static_cast<size_t>(i)] = name;
}

// An index outside the list gives an empty name, which SaveRules treats as a rule without sound.
CString CHolidayData::GetSoundName(int i) const {
  return i >= 0 && static_cast<size_t>(i) < soundNames_.size() ? soundNames_[static_cast<size_t>(i)] : CString();
}

void CHolidayData::RemoveSoundName(int i) {
  if (i >= 0 && static_cast<size_t>(i) < soundNames_.size()) soundNames_.erase(soundNames_.begin() + i);
}

void CHolidayData::ClearRules() {
  rules_.clear();
  soundNames_.clear();
  loadedKeys_.clear();
}

DWORD CHolidayData::GetDivisionServer(DWORD division) const {
  const DataPrefs* prefs = DataPreferences();
  if (prefs == nullptr || prefs->divisions == 0 || prefs->divisionCount == 0) return 0;
  SIZE_T available = GlobalSize(prefs->divisions) / sizeof(DivisionInf);
  // The smaller of the stored count and the number of entries the block can hold limits the
  // search.
  size_t count = available < prefs->divisionCount ? available : prefs->divisionCount;
  const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
  DWORD server = 0;
  for (size_t i = 0; entries != nullptr && i < count; ++i) {
    // A matching entry without a server number does not end the search, so a later entry for the
    // same division can still answer. The result 0 means that the division has no server.
    if (entries[i].key == division && entries[i].serverNumber != 0) {
      server = entries[i].serverNumber;
      break;
    }
  }
  if (entries != nullptr) GlobalUnlock(prefs->divisions);
  return server;
}

// Compares the second key word alone and answers 1 when no rule in the list has it. The list is
// the edited one, so a rule removed but not yet saved already counts as dropped.
int CHolidayData::IsRuleDropped(DWORD serial) const {
  for (const HolidayRecord& rule : rules_)
    if (rule.key.word[1] == serial) return 0;
  return 1;
}
