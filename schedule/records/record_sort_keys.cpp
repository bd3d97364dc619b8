// CRecordUtil: the sort keys of the lists, the to-do made from a repeating to-do's master, and
// the lines with group headings of the sorting list boxes.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/afx/control_classes.h"
#include "platform/base/calendar_days.h"
#include "platform/base/global_memory.h"
#include "schedule/records/record_util.h"

namespace {

// Can be null; the key functions then use order 0.
const DataPrefs* Prefs() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }

// The record number that ends every key: the key's second word as a signed number.
int RecordNumber(RecKey key) { return static_cast<int32_t>(key.word[1]); }

std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printed(const char* format, ...) {
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  return text;
}

// Year first and zero-filled, so text order is date order: 5 April 2024 gives 20240405.
std::string DateText(const RecordDate& date) { return Printed("%04d%02d%02d", date.year, date.month, date.day); }

RecordDate Later(const RecordDate& a, const RecordDate& b) { return CompareRecordDates(a, b) >= 0 ? a : b; }
RecordDate Earlier(const RecordDate& a, const RecordDate& b) { return CompareRecordDates(a, b) <= 0 ? a : b; }

// `length` is the size of the whole master with its subject and must reach at least to the
// subject's offset, or the subtraction below wraps round. The to-do must already have room for the
// subject.
void CopyMasterToToDo(const RepeatRecord* master, size_t length, ToDoRecord* todo) {
  todo->key = master->key;
  todo->secret = master->secret;
  todo->pdaOrigin = master->pdaOrigin;
  todo->division = master->division;
  todo->dueFrom = master->firstDate;
  todo->dueTo = master->secondDate;
  todo->startTime = master->startTime;
  todo->endTime = master->endTime;
  todo->group = master->group;
  todo->priority = master->priority;
  todo->finished = master->zero62;
  todo->hideWhenOverdue = master->hideWhenOverdue;
  todo->hideWhenFinished = master->hideWhenFinished;
  std::memcpy(todo->person, master->person, sizeof todo->person);
  todo->person[sizeof todo->person - 1] = '\0';
  todo->alarmOn = master->alarmOn;
  todo->alarmUnit = master->alarmUnit;
  todo->alarmAmount = master->alarmAmount;
  todo->soundKey = master->soundKey;
  size_t subject = length - offsetof(RepeatRecord, subject);
  std::memcpy(todo->subject, master->subject, strnlen(master->subject, subject));
}

size_t SubjectLength(const RepeatRecord* master, size_t length) {
  return strnlen(master->subject, length - offsetof(RepeatRecord, subject));
}

}  // namespace

// Builds a key whose text order is the list order: the kind, a 0, the parts in the chosen order,
// then the record number. The parts have fixed widths (24 for the dates, 5 for the category, 255
// for the subject), so with one order a part starts at the same column in each key. 5 April 2024
// from 9:30 to 10:00 gives the dates part 202404050930202404051000.
CString CRecordUtil::FormatSortKey(int order, int kind, RecKey key, const RecordDate& from,
                                   const RecordDate& to, const RecordTime& start, const RecordTime& end,
                                   int categoryIndex, const char* subject) const {
  const std::string dates = Printed("%04d%02d%02d%02d%02d%04d%02d%02d%02d%02d", from.year, from.month, from.day,
                                    start.hour, start.minute, to.year, to.month, to.day, end.hour, end.minute);
  const std::string category = Printed("%05d", categoryIndex);
  const std::string text = Printed("%-255.255s", subject != nullptr ? subject : "");
  std::string parts;
  switch (order) {
    case 0: parts = dates + category + text; break;
    case 1: parts = dates + text + category; break;
    case 2: parts = category + dates + text; break;
    case 3: parts = category + text + dates; break;
    case 4: parts = text + category + dates; break;
    case 5: parts = text + dates + category; break;
    default: parts = dates; break;
  }
  // The record number tells apart records that agree in everything else.
  return CString(Printed("%01d%01d", kind, 0) + parts + Printed("%09d", RecordNumber(key)));
}

CString CRecordUtil::FormatScheduleSortKey(const ScheduleRecord* schedule) const {
  const DataPrefs* prefs = Prefs();
  int order = prefs != nullptr ? prefs->words114[0] : 0;
  return FormatSortKey(order, kScheduleKind, schedule->key, schedule->date, schedule->date,
                       schedule->startTime, schedule->endTime, FindCategoryIndex(kScheduleKind, schedule->group, 1),
                       schedule->subject);
}

CString CRecordUtil::FormatPeriodSortKey(const PeriodScheduleRecord* period) const {
  const DataPrefs* prefs = Prefs();
  int order = prefs != nullptr ? prefs->words114[0] : 0;
  // The key has columns for times but a period passes none, so midnight fills both and keeps the
  // dates part at its width.
  const RecordTime midnight{0, 0};
  return FormatSortKey(order, kPeriodKind, period->key, period->startDate, period->endDate,
                       midnight, midnight, FindCategoryIndex(kPeriodKind, period->group, 1), period->subject);
}

CString CRecordUtil::FormatToDoSortKey(const ToDoRecord* todo, int categoryMode, int order) const {
  RecordDate first = todo->dueFrom;
  RecordDate last = todo->dueTo;
  // A finished to-do ends on its state date, and starts there too if that is before the due range.
  // With a range of 10 to 20 May, finishing on 15 May gives 10 to 15 May, and on 8 May gives 8 May
  // for both.
  if (todo->finished != 0) {
    last = todo->stateDate;
    if (CompareRecordDates(todo->stateDate, todo->dueFrom) < 0) first = todo->stateDate;
  }
  // An open to-do with no due date gets the highest date text, so it follows the dated ones.
  std::string due = !HasDate(todo->dueTo) && todo->finished == 0 ? "99999999" : DateText(last);
  std::string start = DateText(first);
  // Without a start time both texts end in 9999, behind the timed to-dos of the same day, and an
  // end time is ignored.
  if (!HasTime(todo->startTime)) {
    due += "9999";
    start += "9999";
  } else {
    due += Printed("%02d%02d", todo->endTime.hour, todo->endTime.minute);
    start += Printed("%02d%02d", todo->startTime.hour, todo->startTime.minute);
  }
  // Adding 1 turns an index of -1 into 00000 instead of a text with a minus sign.
  int category = FindCategoryIndex(kToDoKind, todo->group, categoryMode) + 1;
  int person = FindOrAddPerson(todo->person) + 1;
  return FormatToDoKeyText(todo->key, todo->division, todo->priority, todo->finished, due.c_str(), start.c_str(),
                           category, person, order);
}

// Arranges the same fields by `order`, with -1 for the stored order. `dueText` and `startText`
// need 12 digits each, and priority and finished one digit, or the later columns shift. In order
// 0, category 2, priority 1 and unfinished begin the key with 30000210, followed by the due text.
CString CRecordUtil::FormatToDoKeyText(RecKey key, DWORD division, int priority, int finished,
                                       const char* dueText, const char* startText, int categoryIndex,
                                       int personIndex, int order) const {
  if (order == -1) {
    const DataPrefs* prefs = Prefs();
    order = prefs != nullptr ? prefs->bytes550[1] : 0;
  }
  const int number = RecordNumber(key);
  switch (order) {
    case 0:
      return Printed("3%05d%01d%01d%s%s%05d%09d", categoryIndex, priority, finished, dueText, startText, personIndex,
                     number);
    case 1:
      return Printed("3%01d%01d%s%s%05d%05d%09d", priority, finished, dueText, startText, personIndex, categoryIndex,
                     number);
    case 2:
      return Printed("3%s%s%01d%01d%05d%05d%09d", dueText, startText, priority, finished, personIndex, categoryIndex,
                     number);
    case 3:
      return Printed("3%05d%01d%01d%s%s%05d%09d", personIndex, priority, finished, dueText, startText, categoryIndex,
                     number);
    default: {
      // The division's sort name is padded or cut to 32 bytes and followed by its order; the
      // division number after them keeps apart divisions that agree in both.
      std::string divisionText =
          Printed("%-32.32s%09d", static_cast<const char*>(GetDivisionSortName(division)), GetDivisionOrder(division));
      return Printed("3%s%09d%05d%01d%01d%s%s%05d%09d", divisionText.c_str(), static_cast<int>(division), personIndex,
                     priority, finished, dueText, startText, categoryIndex, number);
    }
  }
}

StoredEntry CRecordUtil::RepeatToToDoRecord(const RepeatRecord* master, size_t length) const {
  if (master == nullptr || length < sizeof(RepeatRecord)) return StoredEntry();
  size_t subject = SubjectLength(master, length);
  StoredEntry todo(kTodoType, "");
  std::string text(master->subject, subject);
  // The subject goes in first, as it gives the entry the room that CopyMasterToToDo writes into.
  todo.SetSubject(text.c_str());
  CopyMasterToToDo(master, length, todo.As<ToDoRecord>());
  return todo;
}

HGLOBAL CRecordUtil::RepeatToToDoRecordInRange(const RepeatRecord* master, size_t length, time_t from,
                                               time_t to) const {
  StoredEntry todo = RepeatToToDoRecord(master, length);
  if (todo.empty()) return 0;
  ToDoRecord* record = todo.As<ToDoRecord>();
  // The due dates copied from the master give way to the overlap of its range with the one asked
  // for: 1 to 31 May, asked for 10 May to 5 June, gives 10 to 31 May.
  record->dueFrom = Later(master->rangeStart, ToRecordDate(LocalDateOf(from)));
  record->dueTo = Earlier(master->rangeEnd, ToRecordDate(LocalDateOf(to)));
  // The caller owns the returned block and frees it with GlobalFree; 0 means failure.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, todo.size());
  if (block == 0) return 0;
  void* bytes = GlobalLock(block);
  if (bytes == nullptr) {
    GlobalFree(block);
    return 0;
  }
  std::memcpy(bytes, todo.data(), todo.size());
  GlobalUnlock(block);
  return block;
}

CString CRecordUtil::FormatRepeatToDoSortKey(const RepeatRecord* master, int categoryMode, int order) const {
  // `master` must not be null here, as its subject is measured to rebuild the record length.
  StoredEntry todo = RepeatToToDoRecord(master, sizeof(RepeatRecord) + strnlen(master->subject, kMaxSubjectBytes));
  if (todo.empty()) return CString();
  return FormatToDoSortKey(todo.As<ToDoRecord>(), categoryMode, order);
}

// `category` and `person` must be the numbers printed in the key `text`, or the heading stands
// apart from its group.
void CRecordUtil::AddSortedListLine(void* itemData, CListBox* list, const char* text, int category,
                                    int person) const {
  const DataPrefs* prefs = Prefs();
  if (prefs != nullptr) {
    int order = prefs->bytes550[0];
    int group = -1;
    if (order == 0 && prefs->listSwitches[1] != 0) group = category;
    if (order == 3 && prefs->listSwitches[7] != 0) group = person;
    if (group >= 0) {
      // The heading is a prefix of the keys of its group, so the sorting list puts it above them.
      std::string heading = Printed("3%05d", group);
      // FindString matches prefixes, so a line of the group already in the list also counts as
      // found. That is why the heading is added before the group's first line.
      if (list->FindString(-1, heading.c_str()) < 0) list->AddString(heading.c_str());
    }
  }
  // A sorting list chooses the position itself, so the item data goes to the index AddString
  // returns; a negative one means the line was not added.
  int line = list->AddString(text);
  if (line >= 0) list->SetItemData(line, reinterpret_cast<DWORD_PTR>(itemData));
}
