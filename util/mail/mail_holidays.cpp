#include "util/mail/mail_holidays.h"

#include <cstring>
#include <utility>

#include "data/core/record_type_numbers.h"
#include "data/exchange_layouts.h"
#include "data/server/record_keys.h"
#include "data/store/find_keys.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"
#include "util/records/found_records.h"

namespace {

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
static_assert(sizeof(RuleFindKey) == 4 && sizeof(YearFindKey) == 6);

bool Terminated(const uint8_t* text, size_t size) { return std::memchr(text, '\0', size) != nullptr; }

bool SameRule(const HolidayRecord& a, const HolidayRecord& b) {
  return a.date == b.date && strncmp(a.rule.name, b.rule.name, sizeof a.rule.name) == 0 &&
         a.rule.targetKind == b.rule.targetKind && a.rule.week == b.rule.week && a.rule.weekday == b.rule.weekday &&
         a.rule.equinox == b.rule.equinox;
}

template <class Record>
bool Add(Record& record) {
  RecKey key{};
  if (!MakeNewRecKey(int16_t(kHolidayType), &key, int(record.division), nullptr, nullptr)) return false;
  record.key = key;
  return WriteDBRecord(int16_t(kHolidayType), &record, sizeof record) == kRecordDone;
}

}  // namespace

bool IsSoundMailHoliday(const std::vector<BYTE>& item) {
  ExchangeHolidayRecord read;
  if (item.size() != sizeof read) return false;
  std::memcpy(&read, item.data(), sizeof read);
  if (read.kind != kHolidayYearRecord && read.kind != kHolidayRuleRecord) return false;
  // The rule's name is the first field of the body.
  return read.kind == kHolidayYearRecord || Terminated(read.body, sizeof(HolidayRuleBody::name));
}

MailHolidayIntake::MailHolidayIntake(std::function<HolidayMergeAnswer()> ask) : ask_(std::move(ask)) {
  RuleFindKey key{kHolidayRuleRecord, 0};
  for (const RecordBytes& found : FindAllRecords(int16_t(kHolidayType), RTYP_FND, &key)) {
    if (found.size() < sizeof(HolidayRecord)) continue;
    HolidayRecord rule;
    std::memcpy(&rule, found.data(), sizeof rule);
    rules_.push_back(rule);
  }
}

void MailHolidayIntake::Take(const std::vector<BYTE>& converted) {
  if (converted.size() != sizeof(HolidayRecord)) return;
  uint16_t kind;
  std::memcpy(&kind, converted.data() + offsetof(HolidayRecord, kind), sizeof kind);
  if (kind == kHolidayRuleRecord) {
    HolidayRecord rule;
    std::memcpy(&rule, converted.data(), sizeof rule);
    TakeRule(rule);
  } else {
    HolidayYearRecord year;
    std::memcpy(&year, converted.data(), sizeof year);
    TakeYear(year);
  }
}

void MailHolidayIntake::TakeRule(HolidayRecord& rule) {
  for (const HolidayRecord& own : rules_)
    if (SameRule(own, rule)) return;
  if (Add(rule)) rules_.push_back(rule);
}

void MailHolidayIntake::TakeYear(HolidayYearRecord& year) {
  if (!asked_) {
    answer_ = ask_();
    asked_ = true;
  }
  if (answer_ == HolidayMergeAnswer::kIgnore) return;
  YearFindKey key{kHolidayYearRecord, year.date};
  std::vector<RecordBytes> found = FindAllRecords(int16_t(kHolidayType), MMDD_FND, &key);
  if (found.empty() || found[0].size() < sizeof(HolidayYearRecord)) {
    Add(year);
    return;
  }
  HolidayYearRecord own;
  std::memcpy(&own, found[0].data(), sizeof own);
  if (answer_ == HolidayMergeAnswer::kMerge) {
    own.year.weeklyDaysOff |= year.year.weeklyDaysOff;
    for (int month = 0; month < 12; ++month) own.year.monthMasks[month] |= year.year.monthMasks[month];
  } else {
    // A replacing mail brings the whole year body; the head stays the file's own.
    std::memcpy(&own.year, &year.year, sizeof own.year);
  }
  RewriteDBRecord(int16_t(kHolidayType), &own, sizeof own);
}
