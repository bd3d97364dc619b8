// The schedule module's toolbox for records: categories, persons and divisions looked up in
// the data-file preferences, the date-range query of the screens, the date texts of to-dos,
// and the sort keys by which the lists of the screens and printouts order their lines. It
// holds no state of its own.
#pragma once

#include <cstdint>

#include "platform/afx/cstring.h"
#include "platform/base/types.h"
#include "platform/ui/ui_types.h"
#include "util/records/entry_records.h"
#include "util/records/stored_entry.h"

class CListBox;

// Category kinds.
inline constexpr int kScheduleKind = 1;
inline constexpr int kPeriodKind = 2;
inline constexpr int kToDoKind = 3;

#pragma pack(push, 1)
// The key of a find of the entries of a date range (find type 1).
struct RecordQuery {
  RecordDate from;
  RecordDate to;  // every word 0xFFFF: no end
  RecordTime startTime;
  RecordTime endTime;
  HGLOBAL divisions;  // zero-terminated 32-bit division ids; 0 for every division
  uint32_t leaveOutSecret;
};
// The key of a find of the to-dos due on one day (find type 1 on to-dos).
struct ToDoDayQuery {
  RecordDate date;
  HGLOBAL divisions;  // as in RecordQuery
  uint32_t leaveOutSecret;
};
#pragma pack(pop)
static_assert(sizeof(ToDoDayQuery) == 14);
static_assert(sizeof(RecordQuery) == 28);
static_assert(offsetof(RecordQuery, startTime) == 12 && offsetof(RecordQuery, divisions) == 20);

class CRecordUtil {
 public:
  virtual ~CRecordUtil() = default;

  // Categories of a kind (1 schedule, 2 period schedule, 3 to-do).
  HGLOBAL GetCategoryTable(int kind, HGLOBAL* block, uint16_t* count) const;
  CString GetCategoryName(int kind, DWORD id) const;
  CString GetCategoryNameAt(int kind, int index) const;
  BOOL GetCategoryColor(int kind, DWORD id, COLORREF* colour) const;
  BOOL GetCategoryColorAt(int kind, int index, COLORREF* colour) const;
  // The first category of that server number and exactly that name; 0 for none.
  DWORD FindCategoryByName(int kind, const char* name, DWORD server) const;
  static BOOL IsServerCategory(DWORD id) { return id > 0xFFFFFF ? TRUE : FALSE; }
  // The position of a category in its table, -1 when missing; with mode 1 a server category
  // whose name a local category has counts as that local one.
  int FindCategoryIndex(int kind, DWORD id, int mode) const;

  // The position of a person in the to-do persons (letter case aside), appended when missing;
  // -1 for an empty name or when memory runs out.
  int FindOrAddPerson(const char* name) const;

  // The text and rank that order divisions in the to-do keys.
  CString GetDivisionSortName(DWORD division) const;
  int GetDivisionOrder(DWORD division) const;
  // The colour of a group division whose colour is set.
  BOOL GetGroupColor(DWORD division, COLORREF* colour) const;
  // A new movable block of the shown divisions' ids ended by 0; the caller frees it.
  HGLOBAL GetVisibleDivisions() const;
  // The same from the to-do screen's own switches (DataPrefs +842, +843).
  HGLOBAL GetVisibleToDoDivisions() const;
  // The query of the entries from the day of `from` to the day of `to`, of the shown
  // divisions, secret ones left out as the preferences say; the caller frees its divisions.
  void InitRecordQuery(RecordQuery* query, time_t from, time_t to) const;

  // The texts of a to-do's dates and times in lists and printouts.
  CString FormatToDoDates(const ToDoRecord* todo) const;
  CString FormatRepeatToDoDates(const RepeatRecord* master) const;
  static CString FormatTimeRange(const RecordTime& start, const RecordTime& end);

  // Makes the text of a device context readable on its background.
  static void EnsureTextContrast(HDC dc);
  // Mode 0: "\n" (backslash, n) to CR LF; 1: CR LF to "\n"; 2: CR LF to two blanks. In place,
  // from the start, never matching at a second byte of a double-byte character.
  static void ConvertLineBreaks(int mode, char* text);

  // Sort keys (fixed-width texts whose order is the display order).
  CString FormatSortKey(int order, int kind, RecKey key, const RecordDate& from, const RecordDate& to,
                        const RecordTime& start, const RecordTime& end, int categoryIndex, const char* subject) const;
  CString FormatScheduleSortKey(const ScheduleRecord* schedule) const;
  CString FormatPeriodSortKey(const PeriodScheduleRecord* period) const;
  // `order` -1 takes the to-do order of the to-do screen from the preferences.
  CString FormatToDoSortKey(const ToDoRecord* todo, int categoryMode, int order = -1) const;
  CString FormatToDoKeyText(RecKey key, DWORD division, int priority, int finished, const char* dueText,
                            const char* startText, int categoryIndex, int personIndex, int order = -1) const;
  CString FormatRepeatToDoSortKey(const RepeatRecord* master, int categoryMode, int order = -1) const;
  // A to-do made from a repeating to-do's master for listing it; empty for a master that is
  // too short.
  StoredEntry RepeatToToDoRecord(const RepeatRecord* master, size_t length) const;
  // The same in a new movable block, its dates the part of the master's range within `from`
  // to `to`; 0 when it cannot be made.
  HGLOBAL RepeatToToDoRecordInRange(const RepeatRecord* master, size_t length, time_t from, time_t to) const;
  // Adds a line to a sorting list box, with the heading of its category or person group above
  // it when the preferences' to-do order of the screens has headings and the group has none
  // yet; the line's item data is `itemData`.
  void AddSortedListLine(void* itemData, CListBox* list, const char* text, int category, int person) const;

 private:
  // The division list of switches laid out as at +106: 0x01 personal, 0x10 company, 0x100
  // the selected groups.
  HGLOBAL DivisionListOf(uint16_t shown) const;
};
