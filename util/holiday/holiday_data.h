// The days off and the holiday and anniversary rules of the open data file, loaded into memory
// for the calendars of the schedule module and of the main program, edited by the holiday
// settings and written back.
#pragma once

#include <ctime>
#include <vector>

#include "platform/afx/cstring.h"
#include "platform/base/types.h"
#include "util/alarm/alarm_setting.h"
#include "util/holiday/holiday_record.h"
#include "util/holiday/holiday_rules.h"

class VRN_SHARED CHolidayData {
 public:
  CHolidayData() = default;
  CHolidayData(const CHolidayData&) = delete;
  CHolidayData& operator=(const CHolidayData&) = delete;

  // Replaces the rule list with the stored rules. A new data file (no rule and no year record
  // of 1988) is given the default rules of the application preferences, written at once.
  // Whether the file counts as changed stays as it was.
  void LoadRules();
  // Replaces the rule list with the stored rules, secret ones included, and writes nothing:
  // the load of a program that only reads the file (a new file then has no rules).
  void LoadStoredRules();
  // Replaces the year records with the stored ones of 1987 to 2032; a missing year is built
  // (its weekly days off from the application preferences, the substitute days on as they
  // say) and written. Whether the file counts as changed stays as it was.
  void LoadYearRecords();

  // The year record of 1987 to 2032 (null for another year or before loading). The pointer
  // stays valid until the year records are loaded or cleared again.
  HolidayYearRecord* GetYear(int year);
  int GetRuleCount() const { return static_cast<int>(rules_.size()); }
  // The i-th rule, null outside the list; valid until the list changes.
  HolidayRecord* GetRule(int i);

  // Local midnight of the rule's date in `year`, 0 when it has none.
  time_t GetRuleDate(const HolidayRecord* rule, int year) const;
  // ORs the holidays of the rules of `division` (0: every division) in `year` into the month
  // masks, with the substitute and citizens' holidays when `substitute` is not 0.
  void MarkRuleDays(DWORD masks[12], int year, DWORD division, BOOL substitute) const;
  // What the law makes of a day (its day number) that no rule of `division` marks: a
  // substitute day, a citizens' holiday or neither.
  LawHoliday LawHolidayOn(int32_t dayNumber, DWORD division) const;

  // Rewrites every year record in year order (a built one that could not be written is written
  // now). FALSE when a write failed; the other years are written all the same.
  BOOL SaveYearRecords();
  // Replaces the stored rules of the divisions this program may change by the rule list: the
  // new set is written before the old one is removed, and a failure at any step takes back the
  // steps before it, so that the stored rules are the old set or the new one, never a part of
  // either. Sound-file records the new set still names are kept. FALSE after such a failure.
  // A removed rule whose deletion the user refuses stays stored and comes back into the list
  // (at its end), the other edits being saved all the same; `keptRules` gets how many did.
  BOOL SaveRules(int* keptRules = nullptr);

  // Editing the rule list and the sound names parallel to it.
  void AddRule(const HolidayRecord& rule);
  void SetRule(int i, const HolidayRecord& rule);
  void RemoveRule(int i);
  void AddSoundName(const char* name);
  void SetSoundName(int i, const char* name);
  CString GetSoundName(int i) const;
  void RemoveSoundName(int i);
  int GetSoundNameCount() const { return static_cast<int>(soundNames_.size()); }

  void ClearYearRecords() { years_.clear(); }
  // Empties the rules, the sound names and the serials of the loaded rules.
  void ClearRules();

  // The server key of a division from the division table of the data-file preferences, 0 for
  // a local division, the built-in ones and an unknown one.
  DWORD GetDivisionServer(DWORD division) const;
  // 0 when a rule of the list carries `serial` as its second key word, else 1.
  int IsRuleDropped(DWORD serial) const;
  // Whether the save writes rules of the division: local ones, and a server's while logged in
  // (`connected`) to that server, the current server of the data-file preferences.
  bool MayChangeDivision(DWORD division, bool connected) const;

  // The alarm setting through which the rules' sounds are read and written.
  CAlarmSetting& GetAlarmSetting() { return alarm_; }

 private:
  void AppendDefaultRules();

  std::vector<RecKey> loadedKeys_;  // of the rules loaded or last saved
  CAlarmSetting alarm_;
  std::vector<HolidayYearRecord> years_;
  std::vector<HolidayRecord> rules_;
  std::vector<CString> soundNames_;
};
