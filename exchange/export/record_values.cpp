/*
 * Turns schedules, period schedules, to-dos and anniversaries into lists of texts whose position
 * is the field id. Each builder tests first whether the record may be written and leaves `values`
 * as it was when it returns false. The division name and visibility helpers also serve the address
 * and memo exports, so a change to them reaches those too.
 */
#include "exchange/export/record_values.h"

#include <cstring>

#include "data/store/division_table.h"
#include "exchange/tables/value_texts.h"
#include "platform/base/global_memory.h"
#include "util/records/group_names.h"

namespace {

std::string DivisionName(uint32_t division) { return DivisionNameOf(division); }

// A failed lookup gives an empty column. The kind picks the set of groups: 0 for schedules, 1 for
// period schedules, 2 for to-dos.
std::string GroupName(int kind, uint32_t key) {
  char name[64] = "";
  if (U_GetGroupName(kind, int(key), name) < 0) return std::string();
  return name;
}

// A text field of a record, up to its NUL or the field's end.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

bool Hidden(uint8_t secret, const DataPrefs* prefs) { return secret != 0 && (prefs == nullptr || prefs->showSecret == 0); }

// Empty only when both words are unset; a time with just one of them unset still goes to
// FormatTimeText.
std::string TimeOrEmpty(const RecordTime& time) {
  return time.hour == kNoDateWord && time.minute == kNoDateWord ? std::string() : FormatTimeText(time);
}

}  // namespace

std::string DivisionNameOf(uint32_t division) {
  char name[64] = "";
  GetDivisionName(int(division), name);
  return name;
}

bool IsDivisionAvailable(const DataPrefs* prefs, uint32_t division) {
  // These divisions need no prefs, so they stay visible even when prefs is null.
  if (division <= 2) return true;
  if (prefs == nullptr || prefs->divisionCount == 0 || prefs->divisions == 0) return false;
  const auto* entries = static_cast<const DivisionInf*>(GlobalLock(prefs->divisions));
  if (entries == nullptr) return false;
  bool available = false;
  // An entry with the right key but onServer other than 1 doesn't end the search; a later entry
  // with the same key can still match.
  for (int i = 0; i < prefs->divisionCount && !available; ++i) {
    available = entries[i].key == division && entries[i].onServer == 1;
  }
  GlobalUnlock(prefs->divisions);
  return available;
}

// The order of the list is the numbering of the fields: the subject is id 6 here, 4 for a period
// schedule and 12 for a to-do. A value put in between would shift every id behind it.
bool ScheduleValues(const ScheduleRecord& record, const DataPrefs* prefs, std::vector<std::string>* values) {
  if (Hidden(record.secret, prefs) || !IsDivisionAvailable(prefs, record.division)) return false;
  // The subject runs on past the struct to its NUL; the caller's block holds it whole.
  *values = {DivisionName(record.division), std::to_string(record.secret), FormatDateText(record.date),
             TimeOrEmpty(record.startTime), TimeOrEmpty(record.endTime), GroupName(0, record.group),
             std::string(record.subject)};
  return true;
}

bool PeriodScheduleValues(const PeriodScheduleRecord& record, const DataPrefs* prefs,
                          std::vector<std::string>* values) {
  if (Hidden(record.secret, prefs) || !IsDivisionAvailable(prefs, record.division)) return false;
  *values = {DivisionName(record.division), std::to_string(record.secret),
             FormatPeriodText(record.startDate, record.endDate), GroupName(1, record.group),
             std::string(record.subject)};
  return true;
}

bool ToDoValues(const ToDoRecord& record, const DataPrefs* prefs, std::vector<std::string>* values) {
  if (Hidden(record.secret, prefs) || !IsDivisionAvailable(prefs, record.division)) return false;
  *values = {DivisionName(record.division),
             std::to_string(record.secret),
             FormatPeriodText(record.dueFrom, record.dueTo),
             FormatTimeText(record.startTime),
             FormatTimeText(record.endTime),
             GroupName(2, record.group),
             std::to_string(record.priority),
             FieldText(record.person),
             std::to_string(record.finished),
             FormatDateText(record.stateDate),
             std::to_string(record.hideWhenFinished),
             std::to_string(record.hideWhenOverdue),
             std::string(record.subject)};
  return true;
}

bool AnniversaryValues(const HolidayRecord& record, const DataPrefs* prefs, std::vector<std::string>* values) {
  // The kind is tested before record.rule is read, because only a rule record is exported from
  // that body.
  if (record.kind != kHolidayRuleRecord) return false;
  if (record.division > 2 && !IsDivisionAvailable(prefs, record.division)) return false;
  // Division 0 gets an empty name instead of a lookup. The start year is stored as an offset from
  // 2000, so 7 is written as "2007", and it appears only for the kRuleFixedThenNthWeekday kind;
  // the other kinds leave the column empty.
  const HolidayRuleBody& rule = record.rule;
  *values = {record.division == 0 ? std::string() : DivisionName(record.division),
             FormatAnniversaryDate(record.date, rule.equinox, false),
             FormatAnniversaryDate(record.date, rule.equinox, true),
             std::to_string(rule.holiday),
             std::to_string(rule.substitute),
             std::to_string(rule.targetKind),
             std::to_string(rule.week),
             std::to_string(rule.weekday),
             std::to_string(rule.equinox),
             FieldText(rule.name),
             rule.targetKind == kRuleFixedThenNthWeekday ? std::to_string(2000 + rule.startYear) : std::string()};
  return true;
}
