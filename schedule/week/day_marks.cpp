/*
 * Works out, for a run of consecutive days, which are holidays, which holiday rules name them and
 * which stamps they carry. ReadDayMarks steps through the days with AddDays and fills one DayMarks
 * for each, for the divisions that ShownDivisions gives. Masks and rule dates are made at the
 * first day met of a year and kept in two maps, so a range crossing one New Year builds them
 * twice.
 */
#include "schedule/week/day_marks.h"

#include <cstring>
#include <map>

#include "platform/base/global_memory.h"
#include "schedule/module/sched_app.h"
#include "schedule/view/record_list_loader.h"
#include "util/holiday/holiday_data.h"
#include "util/holiday/holiday_record.h"

namespace {

// The shown divisions, 0 (every division) first.
std::vector<DWORD> ShownDivisions() {
  std::vector<DWORD> divisions{0};
  HGLOBAL list = CRecordListLoader().MakeDivisionList();
  if (list == 0) return divisions;
  size_t count = GlobalSize(list) / sizeof(DWORD);
  const auto* ids = static_cast<const DWORD*>(GlobalLock(list));
  // The list ends at its first zero or at the end of the block; a failed lock leaves only division
  // 0.
  for (size_t i = 0; ids != nullptr && i < count && ids[i] != 0; ++i) divisions.push_back(ids[i]);
  GlobalUnlock(list);
  GlobalFree(list);
  return divisions;
}

struct YearMasks {
  DWORD masks[12] = {};
};

}  // namespace

// From midnight of a 25-hour day, 24 hours lead only to 23:00 of the same day, while 36 hours lead
// to 11:00 of the next, which DayStart turns back into midnight.
CTime AddDays(CTime date, int days) {
  // Through noon, so that a change of clock time on the way cannot slip a day.
  CTime noon = CTime(date.GetTime()) + CTimeSpan(days, 12, 0, 0);
  return DayStart(noon.GetYear(), noon.GetMonth(), noon.GetDay());
}

std::vector<DayMarks> ReadDayMarks(CTime first, int count) {
  std::vector<DayMarks> marks(size_t(count > 0 ? count : 0));
  CHolidayData& holidays = SchedApp().m_holidays;
  std::vector<DWORD> divisions = ShownDivisions();
  std::map<int, YearMasks> years;
  std::map<int, std::vector<time_t>> ruleDates;
  for (int i = 0; i < count; ++i) {
    CTime day = AddDays(first, i);
    int year = day.GetYear();
    auto found = years.find(year);
    if (found == years.end()) {
      YearMasks masks;
      if (HolidayYearRecord* record = holidays.GetYear(year); record != nullptr) {
        std::memcpy(masks.masks, record->year.monthMasks, sizeof masks.masks);
        BOOL substitute = (record->year.flags & 1) != 0 ? TRUE : FALSE;
        // The rule days go into the copy, so the holiday record keeps its own masks; starting at 1
        // leaves out the leading 0.
        for (size_t d = 1; d < divisions.size(); ++d) holidays.MarkRuleDays(masks.masks, year, divisions[d], substitute);
      }
      found = years.emplace(year, masks).first;
    }
    marks[size_t(i)].holiday = (found->second.masks[day.GetMonth() - 1] & (1u << (day.GetDay() - 1))) != 0;
    // The rules' dates of the year, made once for all its days.
    auto dates = ruleDates.find(year);
    if (dates == ruleDates.end()) {
      std::vector<time_t> ofYear;
      for (int r = 0; r < holidays.GetRuleCount(); ++r) {
        const HolidayRecord* rule = holidays.GetRule(r);
        // A missing rule still takes a slot, so that index r means the same rule here and in the
        // loop below.
        ofYear.push_back(rule != nullptr ? holidays.GetRuleDate(rule, year) : 0);
      }
      dates = ruleDates.emplace(year, std::move(ofYear)).first;
    }
    for (int r = 0; r < holidays.GetRuleCount() && r < int(dates->second.size()); ++r) {
      const HolidayRecord* rule = holidays.GetRule(r);
      if (rule == nullptr) continue;
      bool shown = false;
      for (DWORD division : divisions) shown = shown || rule->division == division;
      if (!shown || dates->second[size_t(r)] != day.GetTime()) continue;
      // The extra zero byte ends a name that fills its whole field.
      char name[sizeof rule->rule.name + 1] = {};
      std::memcpy(name, rule->rule.name, sizeof rule->rule.name);
      marks[size_t(i)].names += " ";
      marks[size_t(i)].names += name;
    }
    DayStampsRecord stamps{};
    if (FindDayStamps({uint16_t(year), uint16_t(day.GetMonth()), uint16_t(day.GetDay())}, &stamps)) {
      std::memcpy(marks[size_t(i)].stamps, stamps.slots, sizeof stamps.slots);
    }
  }
  return marks;
}
