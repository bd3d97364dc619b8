/*
 * Builds the 40-byte find key from two dates and the preferences; without preferences the reads
 * give 0, so secret to-dos are left out and showHidden is 0.
 */
#include "schedule/frame/todo_range_query.h"

#include <cstring>

#include "data/settings/prefs_handles.h"
#include "schedule/frame/screen_prefs.h"

ToDoRangeQuery MakeToDoRangeQuery(const RecordDate& from, const RecordDate& to) {
  ToDoRangeQuery query{};
  const void* prefs = GetDataPrefsPtr();
  query.from = from;
  query.to = to;
  std::memset(query.allBytes, 0xFF, sizeof query.allBytes);
  query.ones[0] = query.ones[1] = query.ones[2] = 1;
  query.leaveOutSecret = ReadPrefs(prefs, screen_prefs::kShowSecret) == 0 ? 1 : 0;
  query.showHidden = ReadPrefs(prefs, screen_prefs::kShowHiddenToDos);
  return query;
}
