// The hits of a search of schedules, period schedules and to-dos, and the conditions of the
// search or narrowing that made them. The find dialog fills it; the results window shows it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/record_dates.h"

// Kinds of hits; in the conditions they are bits (1 << (kind - 1)).
inline constexpr uint16_t kScheduleHit = 1;
inline constexpr uint16_t kPeriodHit = 2;
inline constexpr uint16_t kToDoHit = 3;
// Division bits of the conditions.
inline constexpr int32_t kPersonalBit = 1 << 1;
inline constexpr int32_t kCompanyBit = 1 << 2;
inline constexpr int32_t kGroupBit = 1 << 3;

struct CHitEntry {
  uint16_t kind = 0;
  RecKey key{};
  RecordDate startDate{};
  RecordDate endDate{};  // year 0xFFFF: no end date
  int32_t division = 0;
  int32_t unfinished = 0;
  int32_t finished = 0;
  int32_t expired = 0;
  std::string categoryName;
  std::string subject;
  int32_t ticked = 0;
};

#pragma pack(push, 1)
// The find key of schedules and period schedules by category (find type 2).
struct CategoryQuery {
  RecordDate startDate;
  RecordDate endDate;
  HGLOBAL divisions;   // zero-terminated 32-bit division ids
  int32_t categoryId;  // -1: any category
  int32_t leaveOutSecret;
};
// The find key of to-dos of a range in chosen states (find type 9).
struct ToDoStateQuery {
  RecordDate startDate;
  RecordDate endDate;
  HGLOBAL divisions;
  int32_t categoryId;
  int32_t unfinished;
  int32_t finished;
  int32_t expired;
  int32_t leaveOutSecret;
  int32_t showHidden;
};
#pragma pack(pop)
static_assert(sizeof(CategoryQuery) == 24);
static_assert(offsetof(CategoryQuery, divisions) == 12 && offsetof(CategoryQuery, leaveOutSecret) == 20);
static_assert(sizeof(ToDoStateQuery) == 40);
static_assert(offsetof(ToDoStateQuery, unfinished) == 20 && offsetof(ToDoStateQuery, showHidden) == 36);

class CHitList {
 public:
  CHitList() = default;
  CHitList(const CHitList&) = delete;
  CHitList& operator=(const CHitList&) = delete;
  ~CHitList() { DeleteAll(); }

  int GetCount() const { return int(m_hits.size()); }
  CHitEntry* GetAt(int index) const { return m_hits[size_t(index)]; }
  void SetAt(int index, CHitEntry* entry) { m_hits[size_t(index)] = entry; }
  // Takes ownership of `entry`.
  void Add(CHitEntry* entry) { m_hits.push_back(entry); }
  // Deletes the entry; an index past the end is ignored.
  void RemoveAt(int index);
  // Deletes every entry; the conditions stay.
  void DeleteAll();

  // Append a hit for every record of the type that the data store finds for the query and
  // whose subject holds `text`.
  void SearchSchedules(const CategoryQuery& query, int findType, const char* text);
  void SearchPeriods(const CategoryQuery& query, int findType, const char* text);
  void SearchToDos(const ToDoStateQuery& query, const char* text);

  // True when `text` is empty or occurs in `subject` as it stands (no folding of case, width
  // or kana); a match never starts on the second byte of a double-byte character.
  static bool MatchText(const char* text, const char* subject);

  // The conditions of the last search or narrowing: the kind is a bit set of targets, the
  // division a bit set of the division boxes, the subject the search text.
  CHitEntry m_conditions;

 private:
  void SearchType(int16_t type, int findType, const void* query, const char* text);
  std::vector<CHitEntry*> m_hits;
};

// The division list of a search as a new movable block (the caller frees it): 2 when
// `company` and company data is shown, 1 when `personal` and personal data is shown, then
// with `group` and group data shown every division entry in use, shown and chosen in
// `chosen` (one byte per entry; missing bytes count as not chosen); ended by 0.
HGLOBAL MakeSearchDivisionList(bool personal, bool company, bool group, const std::vector<uint8_t>& chosen);
