#include "data/store/find_key_filter.h"

#include <cstring>

#include "data/core/file_error.h"
#include "data/engine/logical_file.h"
#include "data/engine/records.h"
#include "data/store/find_conditions.h"
#include "data/store/find_keys.h"

namespace {

constexpr int kDateBytes = 6;
// The end date follows the start date in the key.
constexpr int kEndDateInKey = kDateBytes;

// The pairs whose acceptance refuses a record that ends before the argument's first date,
// whatever else it holds.
bool DropsEndedRecords(int type, int findType) {
  return (type == 2 && findType == DATE_FND) || (type == 4 && findType == DATE_FND) ||
         (type == 4 && findType == TODO_FND) || (type == 3 && findType == kTodoRangeFind);
}

// The same comparison as the acceptance makes on the record's end date.
bool EndsOnOrAfter(const BYTE* key, int length, const BYTE* first) {
  return length < kEndDateInKey + kDateBytes || CompareDate(key + kEndDateInKey, first) >= 0;
}

}  // namespace

int SetFindKeyFilter(int type, int findType, SHORT slot, const void* argument) {
  if (argument == nullptr || !DropsEndedRecords(type, findType)) return 1;
  IsamKeyFilter filter;
  filter.accepts = EndsOnOrAfter;
  std::memcpy(filter.data, argument, kDateBytes);
  if (IsamGetFile(slot) == nullptr || IsamSetKeyFilter(filter) != 0) {
    SetFileError(IsamErrorCode());
    return 0;
  }
  return 1;
}
