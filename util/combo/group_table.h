// The division and group table of the data-file preferences: a count and a movable block of
// fixed 90-byte entries, read from the data file.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ui/ui_types.h"

// Places in the data-file preferences.
inline constexpr size_t kDataPrefsGroupCount = 3812;  // uint16
inline constexpr size_t kDataPrefsGroupTable = 3814;  // movable block handle

#pragma pack(push, 1)
struct DivisionInf {
  LONG id;
  BYTE reserved4[8];
  WORD deleted;  // 0: in use
  CHAR name[44];
  WORD password;  // non-zero: the group has a password
  BYTE reserved60[10];
  WORD colorSwitch;
  COLORREF color;
  BYTE selected;  // non-zero: the group is shown
  BYTE passwordKnown;
  LONG serverKey;  // 0: local
  BYTE reserved82[4];
  LONG serverStamp;
};
#pragma pack(pop)
static_assert(sizeof(DivisionInf) == 90);
static_assert(offsetof(DivisionInf, deleted) == 12 && offsetof(DivisionInf, name) == 14);
static_assert(offsetof(DivisionInf, password) == 58 && offsetof(DivisionInf, colorSwitch) == 70);
static_assert(offsetof(DivisionInf, color) == 72 && offsetof(DivisionInf, selected) == 76);
static_assert(offsetof(DivisionInf, serverKey) == 78 && offsetof(DivisionInf, serverStamp) == 86);

struct ListedGroup {
  LONG id;
  std::string name;  // code page 932
};

// The groups in use and shown (deleted word 0, selected byte non-zero), in table order, from
// the data-file preferences at `dataPrefs` (null: none). Only entries that lie wholly inside
// the table's block are read; a name without its NUL ends at the end of its field.
std::vector<ListedGroup> ListedGroups(const void* dataPrefs);
