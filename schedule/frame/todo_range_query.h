// The key of a find of the to-dos of a date range (find type 9): every kind and state, secret
// ones and hidden ones as the data-file preferences show them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/record_dates.h"

#pragma pack(push, 1)
struct ToDoRangeQuery {
  RecordDate from;
  RecordDate to;
  int32_t zero;
  uint8_t allBytes[4];
  int32_t ones[3];  // unfinished, finished and overdue to-dos
  int32_t leaveOutSecret;
  int32_t showHidden;
};
#pragma pack(pop)
static_assert(sizeof(ToDoRangeQuery) == 40);
static_assert(offsetof(ToDoRangeQuery, ones) == 20 && offsetof(ToDoRangeQuery, leaveOutSecret) == 32);

ToDoRangeQuery MakeToDoRangeQuery(const RecordDate& from, const RecordDate& to);
