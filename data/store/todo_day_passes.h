// The day passes of a to-do find by date: a find for today runs the class-0 to-dos due up to
// today, then the class-1 ones, then the class-2 ones of today; a day before today one pass of
// class 2; a day after today three passes of classes 0, 1 and 2 for that day. The values are
// process-wide and carry a search from call to call.
#pragma once

#include "platform/base/types.h"

inline constexpr int16_t kDayUnset = 0;
inline constexpr int16_t kDayToday = 1;
inline constexpr int16_t kDayBefore = 2;
inline constexpr int16_t kDayAfter = 3;

struct TodoDayPasses {
  int16_t relation;       // kDayUnset ... kDayAfter
  int16_t pass;           // 1 to 3, 0 while no search runs
  int16_t rangeRelation;  // the values the current range was set for
  int16_t rangePass;
};

// The process's pass values.
TodoDayPasses& TodoPasses();
// All four values back to 0.
void ResetTodoPasses();
// A new to-do find by date: the range is set again, a relation and pass already set stay.
void RestartTodoPasses();
// The day relation of a date as a pass relation (kDayToday, kDayBefore or kDayAfter).
int16_t DayRelationOf(const void* date);
// The number of passes of a relation (0 for kDayUnset).
int TodoPassCount(int16_t relation);
// The class (first word of KeyDate) a pass runs over.
int16_t TodoPassClass(int16_t relation, int16_t pass);
// Whether the range of the current pass is yet to be set.
bool TodoPassRangePending();
