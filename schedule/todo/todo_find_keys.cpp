/*
 * Turns the stored to-do settings into a filter, and the filter into the packed keys that the
 * record searches take. The filter is read first, and both keys are then built from it. The to-do
 * list loader builds the first key and lends its division list to the second.
 */
#include "schedule/todo/todo_find_keys.h"

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "schedule/records/record_util.h"
#include "util/records/repeat_rule.h"
#include "util/records/entry_records.h"

ToDoFilter CurrentToDoFilter() {
  ToDoFilter filter;
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return filter;
  // A stored value above the last known state, such as 7, falls back to the current to-dos.
  filter.state = prefs->todoListSettings[1] <= kAllToDos ? prefs->todoListSettings[1] : kCurrentToDos;
  filter.kind = prefs->todoListSettings[2] <= kRepeatingKind ? prefs->todoListSettings[2] : kEveryKind;
  filter.hidden = prefs->todoListSettings[3] != 0;
  filter.category = prefs->todoSetting;
  filter.leaveOutSecret = prefs->showSecret == 0;
  return filter;
}

ToDoFindKey MakeToDoFindKey(const ToDoFilter& filter, const RecordDate& today) {
  ToDoFindKey key{};
  if (filter.state == kCurrentToDos) {
    key.from = key.to = today;
  } else {
    key.from = {0, 0, 0};
    key.to = kNoRecordDate;
  }
  key.divisions = CRecordUtil().GetVisibleToDoDivisions();
  key.category = filter.category;
  switch (filter.state) {
    // Unfinished takes in the overdue to-dos too, so two flags are set here.
    case kUnfinishedToDos: key.normal = 1, key.finished = 0, key.overdue = 1; break;
    case kFinishedToDos: key.normal = 0, key.finished = 1, key.overdue = 0; break;
    case kOverdueToDos: key.normal = 0, key.finished = 0, key.overdue = 1; break;
    default: key.normal = key.finished = key.overdue = 1;
  }
  key.leaveOutSecret = filter.leaveOutSecret ? 1 : 0;
  key.hidden = filter.hidden ? 1 : 0;
  return key;
}

// The handle is stored as given, so it must outlive the search and be freed once.
DailyToDoFindKey MakeDailyToDoFindKey(const ToDoFilter& filter, HGLOBAL divisions) {
  return {kRepeatOfToDos, int16_t(kRepeatDailyToDo), divisions, filter.category, filter.leaveOutSecret ? 1 : 0};
}
