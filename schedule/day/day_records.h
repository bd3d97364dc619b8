// What the day screen's lists and planner share: the schedule font, reading a date's records,
// a schedule's head text and whether its end has passed.
#pragma once

#include <ctime>
#include <vector>

#include "platform/afx/ctime.h"

#include "platform/afx/afx.h"
#include "util/records/entry_records.h"

// The schedule font of the preferences, struck out and slanted as asked.
void CreateScheduleFont(CFont* font, bool strikeOut = false, bool italic = false);
// A font of `points` points in the face of one of the preferences' schedule fonts.
void CreateFaceFont(CFont* font, int faceIndex, int points, bool bold);

// The records of `type` on the module's current date (or `date`), of the shown divisions, in
// the order the data library gives them; the caller owns the blocks.
std::vector<HGLOBAL> ReadDayRecords(int type, CTime date);

// The to-dos that the lists of `date` show: those due on it (on today a timed one from its
// start on), then on today the masters of the daily repeating to-dos within their time of the
// day. The minutes at which that changes are marked in `minuteMarks` (kMinuteMarkWords + 1
// dwords). The caller owns the blocks.
struct DayToDo {
  HGLOBAL record;
  bool repeatMaster;  // a RepeatRecord, listed with "R"
};
std::vector<DayToDo> ReadDayToDos(CTime date, uint32_t* minuteMarks);

// "[" PDA mark "]" and the mark character, as the lines and blocks start.
CString RecordHeadMarks(uint8_t pdaOrigin, uint16_t markWord);
// The moment a schedule ends (its end time, else its start, else the day's last second),
// limited to the day.
CTime ScheduleEnd(const ScheduleRecord* schedule);
// The past-entry styles of the preferences: grey, strikeout, italic.
struct PastStyle {
  bool grey;
  bool strikeOut;
  bool italic;
};
PastStyle PastEntryStyle();
