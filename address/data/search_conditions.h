// The search-condition block the search dialogs fill and the evaluators read: the simple
// search uses row 1 only; the detailed search two item rows, an issue-history, a log and a
// joint-name condition.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/types.h"

inline constexpr uint16_t kSimpleSearch = 1;
inline constexpr uint16_t kDetailedSearch = 2;

// Match modes of the rows and the joint-name condition.
inline constexpr uint16_t kContains = 1;
inline constexpr uint16_t kDoesNotContain = 2;
inline constexpr uint16_t kEquals = 3;
inline constexpr uint16_t kDoesNotEqual = 4;
inline constexpr uint16_t kGreaterThan = 5;
inline constexpr uint16_t kLessThan = 6;

inline constexpr uint16_t kAnd = 1;
inline constexpr uint16_t kOr = 2;

#pragma pack(push, 1)
struct SearchConditionRow {
  int32_t used;
  char itemLabel[256];  // a work-phone item's label is "会社" and the type's name
  uint16_t itemId;
  char value[256];
  uint16_t matchMode;
  uint16_t connector;
  HGLOBAL groupKeys;  // 5001 only: int32 keys of the chosen groups
  int16_t groupKeyCount;  // -1: no list
};
static_assert(sizeof(SearchConditionRow) == 528);

struct HistoryCondition {
  int32_t used;
  uint16_t selector;  // 8 x year group + item
  char value[256];    // "受", "出", "　" or another mark
  uint16_t matchMode;  // 3 is, 4 is not
  uint16_t connector;
  uint16_t historyKind;  // 0 both marks, 1 the issued one, 2 the received one
};
static_assert(sizeof(HistoryCondition) == 268);

struct LogCondition {
  int32_t used;
  char value[256];
  uint16_t matchMode;  // 1 found, 2 not found
  uint16_t connector;
};
static_assert(sizeof(LogCondition) == 264);

struct JointNameCondition {
  int32_t used;
  uint16_t itemId;
  char value[256];
  uint16_t matchMode;
};
static_assert(sizeof(JointNameCondition) == 264);

struct SearchConditions {
  uint16_t searchKind;
  SearchConditionRow row1;
  SearchConditionRow row2;
  HistoryCondition history;
  LogCondition logText;
  JointNameCondition jointName;
};
static_assert(sizeof(SearchConditions) == 1854);
static_assert(offsetof(SearchConditions, row2) == 530 && offsetof(SearchConditions, history) == 1058);
#pragma pack(pop)
