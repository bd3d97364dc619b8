// Fills the record list boxes of the screens: the period schedules of a date range, today's
// daily repeating to-dos, the "L" mark of lines whose record has links, and the divisions to
// show. Each line's item data is the record's movable block as the data library gave it.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/afx/afx.h"

// Minutes of the day are marked in 45 dwords, bit n of the whole for minute n.
inline constexpr int kMinuteMarkWords = 1440 / 32;

class CLiveLinks;

class CRecordListLoader {
 public:
  virtual ~CRecordListLoader() = default;

  // Empties the list and adds every period schedule from the day of `from` to the day of `to`
  // of the shown divisions, secret ones left out as the preferences say.
  void LoadPeriodSchedules(CListBox* list, CTime from, CTime to);
  // Adds the daily repeating to-dos due now to a grouped to-do list, when `date` is today; the
  // minutes at which the list must be loaded again (a start or an end still to come) are marked
  // in `minuteMarks` (kMinuteMarkWords dwords).
  void LoadRepeatingToDos(CListBox* list, CTime date, HGLOBAL divisions, int hideSecret, uint32_t* minuteMarks);
  // Adds the line of a daily repeating to-do's master (the list owns it from then on).
  void AddRepeatingToDoLine(CListBox* list, HGLOBAL master);
  // The masters of those daily repeating to-dos, in the data library's order; the caller owns
  // the blocks.
  std::vector<HGLOBAL> ReadRepeatingToDos(CTime date, HGLOBAL divisions, int hideSecret, uint32_t* minuteMarks);
  // Appends "L" to the line text of every record whose record has a link to a document or to
  // a record that can still be read; `links` when given answers for several lists at once.
  void MarkLinkedLines(CListBox* list, CLiveLinks* links = nullptr);
  // A new movable block of the division ids to show, ended by 0; the caller frees it.
  HGLOBAL MakeDivisionList();
};

struct RepeatRecord;
// Whether a daily to-do's master is listed at `now`: within its range, and, when it has times,
// from its start to the end of its end minute; marks the minute of its start and the minute
// after its end while they are still to come.
bool DailyToDoListedAt(const RepeatRecord* master, time_t now, uint32_t* minuteMarks);

// Marks minute `minute` of the day (0 to 1439; others are ignored).
void MarkMinute(uint32_t* minuteMarks, int minute);
bool IsMinuteMarked(const uint32_t* minuteMarks, int minute);
// Whether a marked minute of today has come (the lists load again then).
bool MarkedMinuteHasCome(const uint32_t* minuteMarks);
