// Texts of records for the right-button menus, built from the display switches of the data-file
// preferences.
#include "schedule/view/item_texts.h"

#include <cstdio>
#include <cstring>
#include <ctime>

#include "data/store/division_table.h"
#include "data/store/user_id_file.h"
#include "platform/afx/ctime.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/mbstring.h"
#include "schedule/records/dated_text.h"
#include "schedule/records/record_util.h"
#include "util/records/repeat_rule.h"
#include "schedule/view/view_messages.h"
#include "schedule/view/view_prefs.h"

namespace {

CString Dated(const RecordDate& date, const char* format) {
  return CDatedText(date.year, date.month, date.day, 0, 0, 0, -1, 0).FormatEraDate(format);
}

CString Today(const char* format) { return Dated(ToRecordDate(LocalDateOf(ClockSeconds())), format); }

// Both numbers are taken modulo 100 to keep them to two digits, and `after` follows directly: 9:05
// with "～" gives "09:05～".
CString TimeText(const RecordTime& time, const char* after) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d%s", time.hour % 100, time.minute % 100, after);
  return text;
}

// A period's end after its start, as short as the start makes clear.
CString EndDate(const RecordDate& end, const RecordDate& start) {
  // After a start of 3 May, an end of 7 May reads "7日 " and one of 2 June of the same year "6月2日
  // ". The days are not compared, so a one-day period still shows its end.
  if (end.year == start.year && end.month == start.month) return Dated(end, "%#d日 ");
  if (end.year == start.year) return Dated(end, "%#m月%#d日 ");
  return Dated(end, "%y年%#m月%#d日 ");
}

// Empty text stays empty, so a record without a category name or person leaves no bare "[]" in its
// line.
CString Bracketed(const CString& text) { return text.IsEmpty() ? CString() : "[" + text + "]"; }

CString Category(int kind, uint32_t id) { return Bracketed(CRecordUtil().GetCategoryName(kind, id)); }

// Bounded by the field's size, so a name that fills the field without a terminator is read no
// further.
CString Person(const char* person, size_t size) {
  return Bracketed(CString(person, static_cast<int>(strnlen(person, size))));
}

// The subject of a record that may lack its terminator: no further than the record goes.
CString Subject(const void* record, size_t length, size_t offset) {
  // This test also guards the unsigned subtraction below: with length 90 and offset 100 it would
  // wrap to a huge bound.
  if (length <= offset) return CString();
  const char* text = static_cast<const char*>(record) + offset;
  return CString(text, static_cast<int>(strnlen(text, length - offset)));
}

CString ToDoDates(const RecordDate& from, const RecordDate& to) {
  // With the due-date switch on, the start is left out and an entry without an end date adds
  // nothing. Otherwise "～" follows the start even when there is no end, which reads as an open
  // period.
  if (view_prefs::DueDateOnly()) return HasDate(to) ? Dated(to, "%y年%#m月%#d日 ") : CString();
  CString text = Dated(from, "%y年%#m月%#d日～");
  if (HasDate(to)) text += EndDate(to, from);
  return text;
}

CString HeadLines(DWORD division, int32_t updater, int32_t updateTime) {
  char name[64] = {};
  GetDivisionName(static_cast<int>(division), name);
  CString text = CString("[") + name + "]\r\n";
  if (IsServerDivision(static_cast<int>(division)) != 0) {
    char user[64] = {};
    GetLoginUserName(static_cast<int>(division), static_cast<DWORD>(updater), user);
    text += CString("[最終更新者　:") + user + "]\r\n";
  }
  text += "[最終更新日時:";
  // With an update time of 0 the brackets stay empty; formatting it would show the start of the
  // epoch in 1970.
  if (updateTime != 0) text += CTime(updateTime).Format("%Y年%#m月%#d日 %#H時%#M分%#S秒");
  text += "]\r\n";
  return text;
}

}  // namespace

int EndsWithChar(const CString& text, char c) {
  return !text.IsEmpty() && text.GetAt(text.GetLength() - 1) == c ? 1 : 0;
}

// Null gives an empty text. The scan stops at a line break or the terminator, so unlike Subject it
// needs terminated text.
CString FirstLineOf(const char* text) {
  if (text == nullptr) return CString();
  return CString(text, static_cast<int>(std::strcspn(text, "\r\n")));
}

// Walks from the start because a trail byte seen alone cannot be told from a single-byte
// character. With a limit of 256 and a lead byte at index 255, the two-byte step would reach 257,
// so the cut falls at 255.
CString CutToBytes(const CString& text, int bytes) {
  if (text.GetLength() <= bytes) return text;
  const auto* p = reinterpret_cast<const unsigned char*>(static_cast<const char*>(text));
  int end = 0;
  while (end < bytes) {
    int step = _ismbblead(p[end]) && p[end + 1] != '\0' ? 2 : 1;
    if (end + step > bytes) break;
    end += step;
  }
  return text.Left(end);
}

// A value other than 0, 1 and 2 falls to "[Ｃ] ", so the mark is never missing.
CString PriorityText(int priority) {
  switch (priority) {
    case 0: return "[緊] ";
    case 1: return "[Ａ] ";
    case 2: return "[Ｂ] ";
    default: return "[Ｃ] ";
  }
}

// Each part brings its own closing blank or brackets, so parts switched off leave no gap. The cut
// comes after all parts are joined, so an overlong line loses the tail of its subject first.
CString ScheduleItemLine(const ScheduleRecord* schedule, bool timedList) {
  CString line;
  if (view_prefs::ItemShowsTime() && (timedList || HasTime(schedule->startTime))) {
    line += TimeText(schedule->startTime, "～");
    // An entry from 9:00 to 10:30 reads "09:00～10:30 ", or "09:00～ " with the start-only switch.
    if (!view_prefs::StartTimeOnly()) line += TimeText(schedule->endTime, "");
    line += " ";
  }
  if (view_prefs::ItemShowsCategory()) line += Category(kScheduleItem, schedule->group);
  if (view_prefs::ItemShowsSubject()) line += FirstLineOf(schedule->subject);
  return CutToBytes(line, kItemLineBytes);
}

CString ToDoItemLine(const ToDoRecord* todo) {
  CString line;
  if (view_prefs::ToDoShowsPriority()) line += PriorityText(todo->priority);
  if (view_prefs::ToDoShowsDates()) line += ToDoDates(todo->dueFrom, todo->dueTo);
  if (view_prefs::ToDoShowsCategory()) line += Category(kToDoItem, todo->group);
  if (view_prefs::ToDoShowsPerson()) line += Person(todo->person, sizeof todo->person);
  if (view_prefs::ToDoShowsSubject()) line += FirstLineOf(todo->subject);
  return CutToBytes(line, kItemLineBytes);
}

// The dates come from today, not from the master: the period form names the current day as both
// start and end. The category is looked up under the to-do kind, as for a plain to-do.
CString RepeatToDoItemLine(const RepeatRecord* master) {
  CString line;
  if (view_prefs::ToDoShowsPriority()) line += PriorityText(master->priority);
  if (view_prefs::ToDoShowsDates())
    line += Today(view_prefs::DueDateOnly() ? "%y年%#m月%#d日 " : "%y年%#m月%#d日～%#d日 ");
  if (view_prefs::ToDoShowsCategory()) line += Category(kToDoItem, master->group);
  if (view_prefs::ToDoShowsPerson()) line += Person(master->person, sizeof master->person);
  if (view_prefs::ToDoShowsSubject()) line += FirstLineOf(master->subject);
  return CutToBytes(line, kItemLineBytes);
}

// Each kind is checked against its struct's size before its fixed fields are read. The subject is
// read by the block's length instead and keeps its line breaks, unlike the one-line texts above.
CString DetailText(int kind, const void* record, size_t length) {
  CString text;
  switch (kind) {
    case kScheduleItem: {
      if (length < sizeof(ScheduleRecord)) return CString();
      const auto* r = static_cast<const ScheduleRecord*>(record);
      text = HeadLines(r->division, r->trailer.updateUser, r->trailer.updateTime);
      text += Dated(r->date, "%y年%#m月%#d日 ");
      if (HasTime(r->startTime)) text += TimeText(r->startTime, "～") + TimeText(r->endTime, " ");
      text += Category(kScheduleItem, r->group);
      return text + "\r\n" + Subject(record, length, offsetof(ScheduleRecord, subject));
    }
    case kPeriodItem: {
      if (length < sizeof(PeriodScheduleRecord)) return CString();
      const auto* r = static_cast<const PeriodScheduleRecord*>(record);
      text = HeadLines(r->division, r->trailer.updateUser, r->trailer.updateTime);
      text += Dated(r->startDate, "%y年%#m月%#d日～") + EndDate(r->endDate, r->startDate);
      text += Category(kPeriodItem, r->group);
      return text + "\r\n" + Subject(record, length, offsetof(PeriodScheduleRecord, subject));
    }
    case kToDoItem: {
      if (length < sizeof(ToDoRecord)) return CString();
      const auto* r = static_cast<const ToDoRecord*>(record);
      text = HeadLines(r->division, r->trailer.updateUser, r->trailer.updateTime);
      text += PriorityText(r->priority) + Dated(r->dueFrom, "%y年%#m月%#d日～");
      if (HasDate(r->dueTo)) text += EndDate(r->dueTo, r->dueFrom);
      text += Category(kToDoItem, r->group) + Person(r->person, sizeof r->person);
      return text + "\r\n" + Subject(record, length, offsetof(ToDoRecord, subject));
    }
    case kRepeatToDoItem: {
      if (length < sizeof(RepeatRecord)) return CString();
      const auto* r = static_cast<const RepeatRecord*>(record);
      text = HeadLines(r->division, r->trailer.updateUser, r->trailer.updateTime);
      text += PriorityText(r->priority);
      // A daily repeat is described by the current day, the other repeat kinds by the dates stored
      // in the record, without an end when there is none.
      if (r->repeatKind == kRepeatDailyToDo) {
        text += Today("%y年%#m月%#d日～%#d日 ");
      } else {
        text += Dated(r->firstDate, "%y年%#m月%#d日～");
        if (HasDate(r->secondDate)) text += EndDate(r->secondDate, r->firstDate);
      }
      text += Category(kToDoItem, r->group) + Person(r->person, sizeof r->person);
      return text + "\r\n" + Subject(record, length, offsetof(RepeatRecord, subject));
    }
    default:
      return CString();
  }
}
