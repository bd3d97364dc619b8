#include "schedule/day/day_records.h"

#include <algorithm>
#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/pda_marks.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "schedule/records/record_util.h"
#include "schedule/view/record_list_loader.h"
#include "schedule/view/view_prefs.h"
#include "util/vrnutl.h"

namespace {

void CreateFromSetting(CFont* font, const FontSetting* setting, int points, bool bold, bool strikeOut, bool italic) {
  LOGFONTA log{};
  if (points <= 0) points = setting != nullptr && setting->points > 0 && setting->points < 200 ? setting->points : 9;
  log.lfHeight = points * 10;
  log.lfCharSet = SHIFTJIS_CHARSET;
  log.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  log.lfItalic = italic ? 1 : 0;
  log.lfStrikeOut = strikeOut ? 1 : 0;
  const char* face = setting != nullptr && setting->faceName[0] != '\0' ? setting->faceName : "ＭＳ Ｐゴシック";
  std::memcpy(log.lfFaceName, face, strnlen(face, sizeof log.lfFaceName - 1));
  font->CreatePointFontIndirect(&log);
}

}  // namespace

void CreateScheduleFont(CFont* font, bool strikeOut, bool italic) {
  CreateFromSetting(font, view_prefs::ScheduleFont(), 0, false, strikeOut, italic);
}

void CreateFaceFont(CFont* font, int faceIndex, int points, bool bold) {
  const DataPrefs* prefs = view_prefs::Prefs();
  CreateFromSetting(font, prefs != nullptr ? &prefs->scheduleFonts[faceIndex] : nullptr, points, bold, false, false);
}

std::vector<HGLOBAL> ReadDayRecords(int type, CTime date) {
  std::vector<HGLOBAL> records;
  CRecordUtil util;
  RecordQuery query{};
  util.InitRecordQuery(&query, date.GetTime(), date.GetTime());
  // To-dos are found by the one day they are due on or before.
  ToDoDayQuery todos{query.from, query.divisions, query.leaveOutSecret};
  const void* key = type == kTodoType ? static_cast<const void*>(&todos) : static_cast<const void*>(&query);
  int16_t count = 0;
  for (HGLOBAL block = FindDBRecord(int16_t(type), DATE_FND, key, &count, 0, 0, 0); block != 0;
       block = FindDBRecord(int16_t(type), NEXT_FND, key, &count, 0, 0, 0)) {
    records.push_back(block);
  }
  if (query.divisions != 0) GlobalFree(query.divisions);
  return records;
}

std::vector<DayToDo> ReadDayToDos(CTime date, uint32_t* minuteMarks) {
  std::vector<DayToDo> todos;
  CTime now = CTime::GetCurrentTime();
  bool today = now.GetYear() == date.GetYear() && now.GetMonth() == date.GetMonth() && now.GetDay() == date.GetDay();
  int present = now.GetHour() * 60 + now.GetMinute();
  for (HGLOBAL record : ReadDayRecords(kTodoType, date)) {
    bool listed = false;
    {
      LockedBlock block(record);
      if (const auto* todo = block.As<ToDoRecord>(); todo != nullptr) {
        listed = true;
        if (today && HasTime(todo->startTime)) {
          // A timed to-do of today shows from its start; the list looks again at its edges.
          int start = std::min<int>(todo->startTime.hour, 23) * 60 + std::min<int>(todo->startTime.minute, 59);
          int end = HasTime(todo->endTime) ? std::min<int>(todo->endTime.hour, 23) * 60 + std::min<int>(todo->endTime.minute, 59) + 1
                                           : start;
          if (start > present) MarkMinute(minuteMarks, start);
          if (end > present) MarkMinute(minuteMarks, end);
          listed = start <= present;
        }
      }
    }
    if (listed) {
      todos.push_back({record, false});
    } else {
      GlobalFree(record);
    }
  }
  if (today) {
    CRecordListLoader loader;
    HGLOBAL divisions = loader.MakeDivisionList();
    for (HGLOBAL master : loader.ReadRepeatingToDos(date, divisions, view_prefs::SecretShown() ? 0 : 1, minuteMarks)) {
      todos.push_back({master, true});
    }
    if (divisions != 0) GlobalFree(divisions);
  }
  return todos;
}

CString RecordHeadMarks(uint8_t pdaOrigin, uint16_t markWord) {
  CString text;
  if (char mark = GetPDAMark(pdaOrigin); mark != 0) {
    text += "[";
    text += mark;
    text += "]";
  }
  if (markWord != 0) SetMarkData(&text);
  return text;
}

CTime ScheduleEnd(const ScheduleRecord* schedule) {
  RecordTime end = HasTime(schedule->endTime) ? schedule->endTime : schedule->startTime;
  int hour = HasTime(end) ? std::min<int>(end.hour, 23) : 23;
  int minute = HasTime(end) ? std::min<int>(end.minute, 59) : 59;
  int year = std::clamp<int>(schedule->date.year, 1970, 2037);
  int month = std::clamp<int>(schedule->date.month, 1, 12);
  int day = std::clamp<int>(schedule->date.day, 1, 31);
  return CTime(year, month, day, hour, minute, 59);
}

PastStyle PastEntryStyle() {
  const DataPrefs* prefs = view_prefs::Prefs();
  if (prefs == nullptr) return {false, false, false};
  return {prefs->longs234[0] != 0, prefs->longs234[1] != 0, prefs->longs234[2] != 0};
}
