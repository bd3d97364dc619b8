#include "util/records/group_names.h"

#include "data/core/record_type_numbers.h"
#include "data/settings/group_table.h"

namespace {

// The record type whose records carry the kind's category keys; 0 for other kinds.
int DataTypeOfKind(int kind) {
  switch (kind) {
    case 0:
      return kScheduleType;
    case 1:
      return kPeriodScheduleType;
    case 2:
      return kTodoType;
    case 3:
      return kAddressType;
    default:
      return 0;
  }
}

}  // namespace

VRN_API int U_GetGroupName(int kind, int key, char* name) {
  int type = DataTypeOfKind(kind);
  if (type == 0) return -1;
  return GetGroupName(type, static_cast<DWORD>(key), name) ? key : -1;
}

VRN_API int U_CheckGroupTable(int kind, const char* name) {
  int type = DataTypeOfKind(kind);
  if (type == 0) return -1;
  if (name == nullptr || *name == '\0') return 0;
  return static_cast<int>(GetGroupKey(type, name));
}
