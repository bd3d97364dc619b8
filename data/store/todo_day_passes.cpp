#include "data/store/todo_day_passes.h"

#include "data/store/find_conditions.h"

namespace {

TodoDayPasses Passes;

}  // namespace

TodoDayPasses& TodoPasses() { return Passes; }

void ResetTodoPasses() { Passes = {}; }

void RestartTodoPasses() {
  Passes.rangeRelation = 0;
  Passes.rangePass = 0;
  if (Passes.pass == 0) Passes.pass = 1;
}

int16_t DayRelationOf(const void* date) {
  int relation = CompareWithToday(date);
  return relation == 0 ? kDayToday : relation < 0 ? kDayBefore : kDayAfter;
}

int TodoPassCount(int16_t relation) {
  switch (relation) {
    case kDayToday:
    case kDayAfter:
      return 3;
    case kDayBefore:
      return 1;
    default:
      return 0;
  }
}

int16_t TodoPassClass(int16_t relation, int16_t pass) {
  if (relation == kDayBefore) return 2;
  return static_cast<int16_t>(pass - 1);
}

bool TodoPassRangePending() {
  return Passes.rangeRelation != Passes.relation || Passes.rangePass != Passes.pass;
}
