// CRecordUtil: look-ups in the data-file preferences, the date-range query and the to-do texts.
#include "schedule/records/record_util.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/calendar_days.h"
#include "platform/base/clock.h"
#include "platform/base/global_memory.h"
#include "platform/base/mbchar.h"
#include "platform/base/mbstring.h"
#include "platform/base/string_functions.h"
#include "platform/ui/device_context.h"
#include "schedule/records/dated_text.h"
#include "util/records/repeat_rule.h"

namespace {

// Persons lie in one block of fixed 32-byte slots with no separators, so the person at position 3
// starts at byte 96.
constexpr int kPersonBytes = 32;
constexpr uint16_t kPersonalShown = 0x0001;
constexpr uint16_t kCompanyShown = 0x0010;
constexpr uint16_t kGroupsShown = 0x0100;
// The date a to-do without a due-to date counts as.
constexpr RecordDate kOpenEnd = {2031, 12, 31};

// Gives null while no preferences are loaded, so each caller in this file tests the pointer before
// reading a field.
DataPrefs* Prefs() { return static_cast<DataPrefs*>(GetDataPrefsPtr()); }

// The entries of a block of a table, no more than the block holds.
template <typename Entry>
std::vector<Entry> TableEntries(HGLOBAL block, size_t count) {
  // The entries are copied out so that the block is unlocked again before the caller looks at
  // them; pointers into the result say nothing about the table itself, and changing an entry does
  // not change the preferences.
  std::vector<Entry> entries;
  if (block == 0 || count == 0) return entries;
  // GlobalSize can report more than was asked for at allocation, so it serves only as an upper
  // bound: the stored count still decides, unless it claims more entries than the block can hold.
  SIZE_T available = GlobalSize(block) / sizeof(Entry);
  if (count > available) count = available;
  if (const auto* data = static_cast<const Entry*>(GlobalLock(block))) {
    entries.assign(data, data + count);
    GlobalUnlock(block);
  }
  return entries;
}

// An unknown kind or absent preferences give an empty list, which the look-ups built on this turn
// into their own "not found" result.
std::vector<CategoryEntry> Categories(int kind) {
  const DataPrefs* prefs = Prefs();
  if (prefs == nullptr) return {};
  switch (kind) {
    case kScheduleKind:
      return TableEntries<CategoryEntry>(prefs->scheduleCategories, prefs->scheduleCategoryCount);
    case kPeriodKind:
      return TableEntries<CategoryEntry>(prefs->periodCategories, prefs->periodCategoryCount);
    case kToDoKind:
      return TableEntries<CategoryEntry>(prefs->todoCategories, prefs->todoCategoryCount);
    default:
      return {};
  }
}

std::vector<DivisionInf> Divisions() {
  const DataPrefs* prefs = Prefs();
  return prefs != nullptr ? TableEntries<DivisionInf>(prefs->divisions, prefs->divisionCount) : std::vector<DivisionInf>();
}

// A name that fills its whole field has no terminator, so the length is measured within the
// field's size rather than with strlen.
CString NameOf(const char* text, size_t size) { return CString(text, static_cast<int>(strnlen(text, size))); }

bool SameYearAndMonth(const RecordDate& a, const RecordDate& b) { return a.year == b.year && a.month == b.month; }

CString Dated(const RecordDate& date, const char* format) {
  return CDatedText(date.year, date.month, date.day, 0, 0, 0, -1, 0).FormatEraDate(format);
}

// A later date of the same to-do in the shortest form that the first date makes clear.
CString FollowingDate(const RecordDate& date, const RecordDate& first, bool full) {
  // The year is compared along with the month, so a date in May of the next year does not shrink
  // to a bare day. After 3 May, 7 May of that year becomes "7日", 2 June becomes "6月2日", and a date
  // in another year is written whole.
  if (!full && SameYearAndMonth(date, first)) return Dated(date, "%#d日");
  if (!full && date.year == first.year) return Dated(date, "%#m月%#d日");
  return Dated(date, "%y年%#m月%#d日");
}

bool ShortToDoDates() {
  const DataPrefs* prefs = Prefs();
  return prefs != nullptr && prefs->homeWords[1] != 0;
}

}  // namespace

// Hands out the preferences' own handle rather than a copy, so the caller must not free it. Both
// outputs are cleared first, which leaves 0 and 0 for an unknown kind or absent preferences.
HGLOBAL CRecordUtil::GetCategoryTable(int kind, HGLOBAL* block, uint16_t* count) const {
  const DataPrefs* prefs = Prefs();
  *block = 0;
  *count = 0;
  if (prefs == nullptr) return 0;
  if (kind == kScheduleKind) *block = prefs->scheduleCategories, *count = prefs->scheduleCategoryCount;
  if (kind == kPeriodKind) *block = prefs->periodCategories, *count = prefs->periodCategoryCount;
  if (kind == kToDoKind) *block = prefs->todoCategories, *count = prefs->todoCategoryCount;
  return *block;
}

CString CRecordUtil::GetCategoryName(int kind, DWORD id) const {
  for (const CategoryEntry& entry : Categories(kind))
    if (entry.key == id) return NameOf(entry.name, sizeof entry.name);
  return CString();
}

CString CRecordUtil::GetCategoryNameAt(int kind, int index) const {
  std::vector<CategoryEntry> entries = Categories(kind);
  if (index < 0 || static_cast<size_t>(index) >= entries.size()) return CString();
  return NameOf(entries[static_cast<size_t>(index)].name, sizeof entries[0].name);
}

// `colour` is written only when the category is found, so a caller can preset a default and ignore
// the result.
BOOL CRecordUtil::GetCategoryColor(int kind, DWORD id, COLORREF* colour) const {
  for (const CategoryEntry& entry : Categories(kind)) {
    if (entry.key != id) continue;
    *colour = entry.colour;
    return TRUE;
  }
  return FALSE;
}

BOOL CRecordUtil::GetCategoryColorAt(int kind, int index, COLORREF* colour) const {
  std::vector<CategoryEntry> entries = Categories(kind);
  if (index < 0 || static_cast<size_t>(index) >= entries.size()) return FALSE;
  *colour = entries[static_cast<size_t>(index)].colour;
  return TRUE;
}

DWORD CRecordUtil::FindCategoryByName(int kind, const char* name, DWORD server) const {
  for (const CategoryEntry& entry : Categories(kind)) {
    CString entryName = NameOf(entry.name, sizeof entry.name);
    // The top byte of a category key is its server number and 0 means local: key 0x02000005
    // belongs to server 2. The comparison is exact, letter case included.
    if ((entry.key >> 24) == server &&
        _mbscmp(reinterpret_cast<const unsigned char*>(static_cast<const char*>(entryName)),
                reinterpret_cast<const unsigned char*>(name)) == 0)
      return entry.key;
  }
  return 0;
}

int CRecordUtil::FindCategoryIndex(int kind, DWORD id, int mode) const {
  // With a server id 0x02000005 whose name the local category 0x00000007 also bears, the search
  // below runs for 7. When the name is unknown or no local category has it, the id stays as it is
  // and the server category's own position is returned.
  if (mode == 1 && IsServerCategory(id)) {
    CString name = GetCategoryName(kind, id);
    if (!name.IsEmpty()) {
      DWORD local = FindCategoryByName(kind, name, 0);
      if (local != 0) id = local;
    }
  }
  std::vector<CategoryEntry> entries = Categories(kind);
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].key == id) return static_cast<int>(i);
  return -1;
}

int CRecordUtil::FindOrAddPerson(const char* name) const {
  DataPrefs* prefs = Prefs();
  if (prefs == nullptr || name == nullptr || name[0] == '\0') return -1;
  size_t count = prefs->personCount;
  if (prefs->persons != 0) {
    // The stored count is cut to what the block holds, so the loop cannot read past its end; a new
    // person then goes in right after the slots counted here.
    SIZE_T available = GlobalSize(prefs->persons) / kPersonBytes;
    if (count > available) count = available;
    const char* persons = static_cast<const char*>(GlobalLock(prefs->persons));
    for (size_t i = 0; persons != nullptr && i < count; ++i) {
      // The extra zero byte ends a name that fills all 32 bytes of its slot, which lstrcmpiA
      // needs.
      char person[kPersonBytes + 1] = {};
      std::memcpy(person, persons + i * kPersonBytes, kPersonBytes);
      if (lstrcmpiA(person, name) == 0) {
        GlobalUnlock(prefs->persons);
        return static_cast<int>(i);
      }
    }
    if (persons != nullptr) GlobalUnlock(prefs->persons);
  } else {
    count = 0;
  }
  // The count is kept in 16 bits, so a further person beyond 65535 would wrap it to 0.
  if (count >= 0xFFFF) return -1;
  SIZE_T bytes = (count + 1) * kPersonBytes;
  // Growing may move the block and give another handle, which is why the handle is stored back
  // below. When it fails, the old block and count remain valid and untouched.
  HGLOBAL block = prefs->persons != 0 ? GlobalReAlloc(prefs->persons, bytes, GMEM_MOVEABLE | GMEM_ZEROINIT)
                                      : GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  if (block == 0) return -1;
  char* persons = static_cast<char*>(GlobalLock(block));
  if (persons == nullptr) return -1;
  // GMEM_ZEROINIT clears only the part added by growing, and the slot may lie in bytes the block
  // already had, so it is cleared here. Copying at most 31 bytes after that keeps its last byte
  // zero.
  std::memset(persons + count * kPersonBytes, 0, kPersonBytes);
  std::strncpy(persons + count * kPersonBytes, name, kPersonBytes - 1);
  GlobalUnlock(block);
  prefs->persons = block;
  prefs->personCount = static_cast<uint16_t>(count + 1);
  return static_cast<int>(count);
}

CString CRecordUtil::GetDivisionSortName(DWORD division) const {
  // The personal and company texts are crosswise to the divisions' names: they only order keys.
  if (division == 0 || division == 0xFFFFFF) return "社名・店名";
  if (division == 1) return "会社";
  if (division == 2) return "個人";
  for (const DivisionInf& entry : Divisions())
    if (entry.key == division) return NameOf(entry.name, sizeof entry.name);
  return CString();
}

// Ranks 0 to 2 are taken by the fixed divisions, so groups start at 3 in table order: the second
// group of the table ranks 4. A division that is not in the table gives -1.
int CRecordUtil::GetDivisionOrder(DWORD division) const {
  if (division == 2) return 0;
  if (division == 1) return 1;
  if (division == 0 || division == 0xFFFFFF) return 2;
  std::vector<DivisionInf> entries = Divisions();
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].key == division) return static_cast<int>(i) + 3;
  return -1;
}

BOOL CRecordUtil::GetGroupColor(DWORD division, COLORREF* colour) const {
  for (const DivisionInf& entry : Divisions()) {
    // `value70` tells whether the group has a colour at all; without this test a group with none
    // would report whatever `value72` holds.
    if (entry.key != division || entry.value70 == 0) continue;
    *colour = static_cast<COLORREF>(entry.value72);
    return TRUE;
  }
  return FALSE;
}

HGLOBAL CRecordUtil::GetVisibleDivisions() const {
  const DataPrefs* prefs = Prefs();
  return DivisionListOf(prefs != nullptr ? prefs->scheduleDivisionFlags : 0);
}

HGLOBAL CRecordUtil::GetVisibleToDoDivisions() const {
  const DataPrefs* prefs = Prefs();
  return DivisionListOf(prefs != nullptr ? prefs->todoDivisionFlags : 0);
}

// Builds the ids in a vector first because the number of selected groups is not known beforehand.
// With switches 0x0101 and one selected group of key 5 the block holds 1, 5, 0; with no switch set
// it holds just the closing 0.
HGLOBAL CRecordUtil::DivisionListOf(uint16_t shown) const {
  std::vector<DWORD> ids;
  if (shown & kPersonalShown) ids.push_back(1);
  if (shown & kCompanyShown) ids.push_back(2);
  if (shown & kGroupsShown)
    for (const DivisionInf& entry : Divisions())
      if (entry.state == 0 && entry.onServer == 1) ids.push_back(DWORD{entry.key});
  ids.push_back(0);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, ids.size() * sizeof(DWORD));
  if (block == 0) return 0;
  std::memcpy(GlobalLock(block), ids.data(), ids.size() * sizeof(DWORD));
  GlobalUnlock(block);
  return block;
}

void CRecordUtil::InitRecordQuery(RecordQuery* query, time_t from, time_t to) const {
  // Clearing the whole query also leaves both times zero, since only the dates, divisions and
  // secret switch are filled in below.
  std::memset(query, 0, sizeof *query);
  // Only the local calendar day is kept: a `from` of 23:50 on 3 May asks for entries from 3 May
  // on, whatever their time.
  query->from = ToRecordDate(LocalDateOf(from));
  query->to = ToRecordDate(LocalDateOf(to));
  query->divisions = GetVisibleDivisions();
  const DataPrefs* prefs = Prefs();
  query->leaveOutSecret = prefs != nullptr && prefs->showSecret == 0 ? 1 : 0;
}

CString CRecordUtil::FormatTimeRange(const RecordTime& start, const RecordTime& end) {
  if (!HasTime(start)) return CString();
  char text[64];
  int length = std::snprintf(text, sizeof text, " %02d時%02d分～", start.hour, start.minute);
  // The end hour is left out when it equals the start hour: 9:00 to 9:30 gives " 09時00分～30分", and
  // 9:00 to 10:30 gives " 09時00分～10時30分".
  if (end.hour != start.hour) length += std::snprintf(text + length, sizeof text - length, "%02d時", end.hour);
  std::snprintf(text + length, sizeof text - length, "%02d分", end.minute);
  return text;
}

// Equal first and last dates mark a one-day to-do, and only then is the time range added. A
// missing due-to date is replaced by the open end for the comparisons, while the record itself is
// left alone.
CString CRecordUtil::FormatToDoDates(const ToDoRecord* todo) const {
  const RecordDate from = todo->dueFrom;
  const RecordDate to = HasDate(todo->dueTo) ? todo->dueTo : kOpenEnd;
  const bool shortDates = ShortToDoDates();
  CString text;
  if (todo->finished != 0) {
    const RecordDate finish = todo->stateDate;
    // A to-do finished on or before its first day shows the finish date alone, since a range from
    // the later date back to it would make no sense.
    if (CompareRecordDates(finish, from) <= 0) {
      text = Dated(finish, "%y年%#m月%#d日(終了日)");
    } else if (shortDates) {
      if (CompareRecordDates(from, to) != 0) text = "～";
      text += Dated(finish, "%y年%#m月%#d日(終了日)");
    } else {
      text = Dated(from, "%y年%#m月%#d日～") + FollowingDate(finish, from, false) + "(終了日)";
    }
    if (CompareRecordDates(from, to) == 0) text += FormatTimeRange(todo->startTime, todo->endTime);
    return text;
  }
  // The short form drops the first date of a range, so 3 to 7 May is "～" and the full last date;
  // the long form is the full first date, "～" and "7日". That is why `shortDates` is passed on
  // below as `full`: without a first date in the text, the last one cannot be abbreviated.
  if (!shortDates || CompareRecordDates(from, to) == 0) text = Dated(from, "%y年%#m月%#d日");
  if (!HasDate(todo->dueTo)) {
    if (!shortDates) text += "～";
    return text;
  }
  if (CompareRecordDates(from, to) != 0) return text + "～" + FollowingDate(to, from, shortDates);
  return text + FormatTimeRange(todo->startTime, todo->endTime);
}

CString CRecordUtil::FormatRepeatToDoDates(const RepeatRecord* master) const {
  // The caller passes no record length, so it is worked out from the fixed part plus the subject,
  // measured up to its longest allowed size.
  StoredEntry todo = RepeatToToDoRecord(master, sizeof(RepeatRecord) + strnlen(master->subject, kMaxSubjectBytes));
  if (todo.empty()) return CString();
  // A daily to-do is shown as due today. Setting both dates alike also makes FormatToDoDates treat
  // it as a one-day to-do and add its times.
  if (master->repeatKind == kRepeatDailyToDo) {
    RecordDate today = ToRecordDate(LocalDateOf(ClockSeconds()));
    todo.As<ToDoRecord>()->dueFrom = today;
    todo.As<ToDoRecord>()->dueTo = today;
  }
  return FormatToDoDates(todo.As<ToDoRecord>());
}

void CRecordUtil::EnsureTextContrast(HDC dc) {
  COLORREF text = GetTextColor(dc);
  if (text == GetBkColor(dc)) SetTextColor(dc, text ^ 0xFFFFFF);
}

// Searched and replacing sequences are both two bytes long, so the text keeps its length and the
// buffer never needs to grow.
void CRecordUtil::ConvertLineBreaks(int mode, char* text) {
  static const char kEscape[2] = {'\\', 'n'};
  static const char kBreak[2] = {'\r', '\n'};
  static const char kBlanks[2] = {' ', ' '};
  const char* searched = mode == 0 ? kEscape : kBreak;
  const char* replaced = mode == 0 ? kBreak : mode == 1 ? kEscape : kBlanks;
  if (text == nullptr || mode < 0 || mode > 2) return;
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p != '\0';) {
    // Reading `p[1]` is fine even at the last character, where it is the terminator and matches
    // neither sequence.
    if (p[0] == static_cast<unsigned char>(searched[0]) && p[1] == static_cast<unsigned char>(searched[1])) {
      p[0] = static_cast<unsigned char>(replaced[0]);
      p[1] = static_cast<unsigned char>(replaced[1]);
      p += 2;
      continue;
    }
    // A double-byte character is stepped over whole because its second byte can equal a backslash:
    // in Shift-JIS "表" is 0x95 0x5C, and a following "n" would otherwise be taken for a line
    // break. A lead byte right before the terminator counts as one byte, so the loop cannot jump
    // past the end.
    p += _ismbblead(*p) && p[1] != '\0' ? 2 : 1;
  }
}
