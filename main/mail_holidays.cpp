/*
 * Converts holiday items from the exchange layout and takes the results into the data file.
 * Convert checks and copies for both IsSoundMailHoliday, which leaves the division table as it is,
 * and ReadMailHoliday, which may add a division to it. A MailHolidayIntake loads the file's rules
 * when it is made and adds to that list what it writes, while years are looked up in the file as
 * they come. The merge answer is kept in the object, so one intake has to serve the whole mail.
 */
#include "main/mail_holidays.h"

#include <cstring>
#include <string>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/division_table.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "main/mail_data_block.h"
#include "platform/base/global_memory.h"
#include "platform/ui/message_box.h"
#include "util/records/found_records.h"

namespace {

constexpr DWORD kNameBytes = 32;
constexpr DWORD kExchangeDivisionAt = 14;
// The file's year body from 38 to 349, and the word at 350, as a replacing mail brings them.
constexpr size_t kYearBodyAt = 38;
constexpr size_t kYearBodyBytes = 312;
constexpr size_t kYearTailAt = 350;

constexpr char kMergeQuestion[] =
    "休日ﾃﾞｰﾀをﾒｰﾙ受信しました。現在の休日情報を結合しますか？\n\n"
    "「はい」を選択すると、現在の休日情報と受信した休日ﾃﾞｰﾀを結合します。\n\n"
    "「いいえ」を選択すると、現在の休日情報と受信した休日ﾃﾞｰﾀを置き換えます。\n\n"
    "「キャンセル」を選択すると、受信した休日ﾃﾞｰﾀを無視します。\n\n";

#pragma pack(push, 1)
struct RuleFindKey {
  uint16_t kind;
  uint16_t zero;
};
struct YearFindKey {
  uint16_t kind;
  uint32_t year;
};
#pragma pack(pop)
// Packing puts the year directly after the kind, at offset 2; with the usual alignment the key
// would have a gap and take 8 bytes.
static_assert(sizeof(RuleFindKey) == 4 && sizeof(YearFindKey) == 6);

bool Terminated(const BYTE* text, DWORD size) { return std::memchr(text, '\0', size) != nullptr; }

// The division a name stands for: the two built in, a listed group, or none (0) for "".
DWORD DivisionNamed(const char* name, bool add) {
  // 0 is returned for an empty name and also for one that was not found, so Convert tells the two
  // apart by the name's first byte.
  if (name[0] == '\0') return 0;
  char own[64];
  for (int builtIn : {1, 2}) {
    GetDivisionName(builtIn, own);
    if (std::strcmp(own, name) == 0) return DWORD(builtIn);
  }
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  // The count is held against the block's real size, so the loop cannot run past its end.
  if (prefs != nullptr && prefs->divisions != 0 &&
      GlobalSize(prefs->divisions) >= prefs->divisionCount * sizeof(DivisionInf)) {
    const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
    DWORD found = 0;
    for (uint16_t i = 0; entries != nullptr && i < prefs->divisionCount && found == 0; ++i) {
      if (entries[i].state != 1 && strncmp(entries[i].name, name, sizeof entries[i].name) == 0) found = entries[i].key;
    }
    if (entries != nullptr) GlobalUnlock(prefs->divisions);
    if (found != 0) return found;
  }
  return add ? DWORD(AddDivisionInf(name, FALSE)) : 0;
}

bool Convert(const std::vector<BYTE>& item, HolidayRecord* record, bool add) {
  if (item.size() != kMailHolidayBytes) return false;
  const BYTE* ex = item.data();
  uint16_t kind;
  std::memcpy(&kind, ex + 8, sizeof kind);
  if (kind != kHolidayYearRecord && kind != kHolidayRuleRecord) return false;
  if (!Terminated(ex + kExchangeDivisionAt, kNameBytes)) return false;
  // The rule's name is the first field of the body.
  if (kind == kHolidayRuleRecord && !Terminated(ex + 66, kNameBytes)) return false;
  // The 32-byte division name at 14 becomes a 4-byte key, so the later fields move down by 28: 46
  // goes to 18 and 66 to 38. File bytes 28 and 29 stay zero. From 66 the item has 380 - 66 = 314
  // bytes left, so HolidayRecord must not grow past 38 + 314 = 352 bytes.
  BYTE file[sizeof(HolidayRecord)] = {};
  std::memcpy(file + 8, ex + 8, 6);
  std::memcpy(file + 18, ex + 46, 10);
  std::memcpy(file + 30, ex + 58, 4);
  std::memcpy(file + 34, ex + 62, 4);
  std::memcpy(file + 38, ex + 66, sizeof file - 38);
  DWORD division = DivisionNamed(reinterpret_cast<const char*>(ex + kExchangeDivisionAt), add);
  // A mere check lets an unknown division pass with key 0; when adding, a name that got no key
  // refuses the item.
  if (add && division == 0 && ex[kExchangeDivisionAt] != '\0') return false;
  std::memcpy(file + 14, &division, sizeof division);
  std::memcpy(record, file, sizeof file);
  return true;
}

bool SameRule(const HolidayRecord& a, const HolidayRecord& b) {
  return a.date == b.date && strncmp(a.rule.name, b.rule.name, sizeof a.rule.name) == 0 &&
         a.rule.targetKind == b.rule.targetKind && a.rule.week == b.rule.week && a.rule.weekday == b.rule.weekday &&
         a.rule.equinox == b.rule.equinox;
}

bool Add(HolidayRecord& record) {
  // The new key also goes into the caller's record, so TakeRule can list the rule just as it was
  // written.
  RecKey key{};
  if (!MakeNewRecKey(int16_t(kHolidayType), &key, int(record.division), nullptr, nullptr)) return false;
  record.key = key;
  return WriteDBRecord(int16_t(kHolidayType), &record, sizeof record) == kRecordDone;
}

}  // namespace

bool IsSoundMailHoliday(const std::vector<BYTE>& item) {
  HolidayRecord record;
  return Convert(item, &record, false);
}

bool ReadMailHoliday(const std::vector<BYTE>& item, HolidayRecord* record) { return Convert(item, record, true); }

MailHolidayIntake::MailHolidayIntake(HWND owner) : owner_(owner) {
  RuleFindKey key{kHolidayRuleRecord, 0};
  for (const RecordBytes& found : FindAllRecords(int16_t(kHolidayType), RTYP_FND, &key)) {
    // A shorter record is passed over, since the copy below takes a whole HolidayRecord.
    if (found.size() < sizeof(HolidayRecord)) continue;
    HolidayRecord rule;
    std::memcpy(&rule, found.data(), sizeof rule);
    rules_.push_back(rule);
  }
}

void MailHolidayIntake::Take(HolidayRecord record) {
  if (record.kind == kHolidayRuleRecord) TakeRule(record);
  else TakeYear(record);
}

void MailHolidayIntake::TakeRule(HolidayRecord& rule) {
  // Rules written earlier from the same mail are in the list too, so a repeated one is dropped.
  for (const HolidayRecord& own : rules_)
    if (SameRule(own, rule)) return;
  if (Add(rule)) rules_.push_back(rule);
}

void MailHolidayIntake::TakeYear(HolidayRecord& year) {
  if (answer_ == 0) answer_ = ::MessageBoxA(owner_, kMergeQuestion, "ﾒｰﾙ受信", MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer_ == IDCANCEL) return;
  YearFindKey key{kHolidayYearRecord, year.date};
  std::vector<RecordBytes> found = FindAllRecords(int16_t(kHolidayType), MMDD_FND, &key);
  if (found.empty() || found[0].size() < sizeof(HolidayRecord)) {
    Add(year);
    return;
  }
  HolidayRecord own;
  std::memcpy(&own, found[0].data(), sizeof own);
  if (answer_ == IDYES) {
    // A bit set in either record stays set: 0101 and 0011 give 0111.
    own.year.weeklyDaysOff |= year.year.weeklyDaysOff;
    for (int month = 0; month < 12; ++month) own.year.monthMasks[month] |= year.year.monthMasks[month];
  } else {
    auto* bytes = reinterpret_cast<BYTE*>(&own);
    const auto* received = reinterpret_cast<const BYTE*>(&year);
    // Bytes 38 to 351 come from the mail; bytes 0 to 37, with the division at 14, stay the file's
    // own.
    std::memcpy(bytes + kYearBodyAt, received + kYearBodyAt, kYearBodyBytes);
    std::memcpy(bytes + kYearTailAt, received + kYearTailAt, 2);
  }
  RewriteDBRecord(int16_t(kHolidayType), &own, sizeof own);
}
