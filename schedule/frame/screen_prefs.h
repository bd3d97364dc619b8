// The fields of the data-file and application preferences that select and lay out the
// schedule screens, by their offsets in the stored records. Each is read and written through a
// copy, so that no misaligned access is made; without an open data file reads give 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/settings/prefs_handles.h"

template <class T>
struct ScreenPrefsField {
  size_t offset;
};

template <class T>
T ReadPrefs(const void* prefs, ScreenPrefsField<T> field) {
  T value{};
  if (prefs != nullptr) std::memcpy(&value, static_cast<const char*>(prefs) + field.offset, sizeof value);
  return value;
}
template <class T, class V>
void WritePrefs(void* prefs, ScreenPrefsField<T> field, V value) {
  if (prefs == nullptr) return;
  T stored = static_cast<T>(value);
  std::memcpy(static_cast<char*>(prefs) + field.offset, &stored, sizeof stored);
}

// The data-file preferences (`DataPrefs`).
namespace screen_prefs {
inline constexpr ScreenPrefsField<int32_t> kToDoKeyCounter{12};
inline constexpr ScreenPrefsField<int32_t> kRepeatKeyCounter{16};
inline constexpr ScreenPrefsField<int32_t> kHolidayKeyCounter{20};
inline constexpr ScreenPrefsField<int32_t> kShowSecret{84};
// 0 initial screen, 1 schedule, 2 to-do, 3 address book, 4 memo pad.
inline constexpr ScreenPrefsField<uint16_t> kActiveFunction{100};
inline constexpr ScreenPrefsField<uint16_t> kInitialSplitKind{102};
inline constexpr ScreenPrefsField<uint8_t> kDivisionSwitches{106};  // 0x01 personal, 0x10 company
inline constexpr ScreenPrefsField<uint8_t> kGroupSwitch{107};       // 0x01 group data shown
// 0 day, 1 week, 2 month, 3 year planner, 4 year calendar, 5 day planner, 6 week planner.
inline constexpr ScreenPrefsField<uint16_t> kScheduleView{108};
inline constexpr ScreenPrefsField<uint16_t> kYearPlannerFormat{110};
inline constexpr ScreenPrefsField<uint16_t> kYearMonthCount{112};
inline constexpr ScreenPrefsField<uint16_t> kListOrder{114};
// Show switches of schedules, period schedules and to-dos, four bytes apart.
inline constexpr ScreenPrefsField<int32_t> kWeekShowSchedules{118};
inline constexpr ScreenPrefsField<int32_t> kMonthShowSchedules{130};
inline constexpr ScreenPrefsField<int32_t> kOverlapCheck{546};
// The to-do screen's order (the schedule screens' own is the byte before).
inline constexpr ScreenPrefsField<uint8_t> kToDoOrder{551};
inline constexpr ScreenPrefsField<uint16_t> kScheduleSplitKind{838};
inline constexpr ScreenPrefsField<uint16_t> kScheduleSplitPercent{840};
inline constexpr ScreenPrefsField<uint16_t> kToDoForm{844};
inline constexpr ScreenPrefsField<uint16_t> kToDoView{846};
inline constexpr ScreenPrefsField<uint16_t> kToDoKindFilter{848};
inline constexpr ScreenPrefsField<uint16_t> kShowHiddenToDos{850};
inline constexpr ScreenPrefsField<int32_t> kToDoCategoryFilter{886};
inline constexpr ScreenPrefsField<uint16_t> kToDoSplitKind{1116};
inline constexpr ScreenPrefsField<uint16_t> kToDoSplitPercent{1118};
inline constexpr ScreenPrefsField<uint16_t> kAddressSplitKind{2816};
inline constexpr ScreenPrefsField<uint16_t> kAddressSplitPercent{2818};
inline constexpr ScreenPrefsField<uint16_t> kMemoSplitKind{3744};
inline constexpr ScreenPrefsField<uint16_t> kMemoSplitPercent{3746};
}  // namespace screen_prefs

// The application preferences (`AppPrefs`): the margins around the screens.
namespace screen_app_prefs {
inline constexpr ScreenPrefsField<int32_t> kMarginLeft{3639};
inline constexpr ScreenPrefsField<int32_t> kMarginTop{3643};
inline constexpr ScreenPrefsField<int32_t> kMarginRight{3647};
inline constexpr ScreenPrefsField<int32_t> kMarginBottom{3651};
}  // namespace screen_app_prefs

// Active functions.
inline constexpr int kInitialFunction = 0;
inline constexpr int kScheduleFunction = 1;
inline constexpr int kToDoFunction = 2;
inline constexpr int kAddressFunction = 3;
inline constexpr int kMemoFunction = 4;

// Split kinds.
inline constexpr int kNoSplit = 0;
inline constexpr int kDaySplit = 1;
inline constexpr int kToDoSplit = 2;
