// The keys the to-do screens find their records with: the to-dos and masters of a state
// (find type 3) and the daily repeating to-dos' masters (find type 4).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/types.h"
#include "util/record_dates.h"

#pragma pack(push, 1)
struct ToDoFindKey {
  RecordDate from;
  RecordDate to;
  HGLOBAL divisions;  // the shown divisions' ids, ended by 0
  int32_t category;   // -1 every category
  int32_t normal;     // unfinished and not overdue
  int32_t finished;
  int32_t overdue;
  int32_t leaveOutSecret;
  int32_t hidden;
};
static_assert(sizeof(ToDoFindKey) == 40);
static_assert(offsetof(ToDoFindKey, divisions) == 12 && offsetof(ToDoFindKey, normal) == 20);
static_assert(offsetof(ToDoFindKey, leaveOutSecret) == 32 && offsetof(ToDoFindKey, hidden) == 36);

struct DailyToDoFindKey {
  uint16_t entryKind;   // 2: to-dos
  int16_t repeatKind;   // 5: daily
  HGLOBAL divisions;
  int32_t category;
  int32_t leaveOutSecret;
};
static_assert(sizeof(DailyToDoFindKey) == 16);
#pragma pack(pop)

// The state filters of the to-do screen (DataPrefs +846).
inline constexpr int kCurrentToDos = 0;
inline constexpr int kUnfinishedToDos = 1;
inline constexpr int kFinishedToDos = 2;
inline constexpr int kOverdueToDos = 3;
inline constexpr int kAllToDos = 4;
// The kind filters (+848).
inline constexpr int kEveryKind = 0;
inline constexpr int kOneTimeKind = 1;
inline constexpr int kRepeatingKind = 2;

// What the data-file preferences select on the to-do screen.
struct ToDoFilter {
  int state = kCurrentToDos;
  int kind = kEveryKind;
  int category = -1;
  bool hidden = false;
  bool leaveOutSecret = true;
};
ToDoFilter CurrentToDoFilter();

// The find key of a filter on `today`; its division list is made anew for the caller to free.
ToDoFindKey MakeToDoFindKey(const ToDoFilter& filter, const RecordDate& today);
DailyToDoFindKey MakeDailyToDoFindKey(const ToDoFilter& filter, HGLOBAL divisions);
