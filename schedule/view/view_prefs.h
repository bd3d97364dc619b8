// The switches of the data-file preferences that the shared view parts read, by what they
// mean. Every one reads 0 while no data file is open.
#pragma once

#include <cstddef>

#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"

static_assert(offsetof(DataPrefs, homeWords) == 170);
static_assert(offsetof(DataPrefs, calendarColours) + 4 * sizeof(ColourSetting) == 218);
static_assert(offsetof(DataPrefs, scheduleFonts) + 2 * sizeof(FontSetting) == 330);
static_assert(offsetof(DataPrefs, scheduleFonts) + 3 * sizeof(FontSetting) == 372);
static_assert(offsetof(DataPrefs, longs498) == 498 && offsetof(DataPrefs, listSwitches) == 524);
static_assert(offsetof(DataPrefs, bytes550) == 550 && offsetof(DataPrefs, todoListSettings) == 844);

namespace view_prefs {

inline const DataPrefs* Prefs() { return static_cast<const DataPrefs*>(GetDataPrefsPtr()); }

// Functions of the main screens, and the schedule views of +108.
inline constexpr int kScheduleScreens = 1;
inline constexpr int kToDoScreen = 2;
inline constexpr int kMonthView = 2;
inline constexpr int kYearPlanner = 3;
// To-do orders of the schedule screens' lists (+550) that group lines under headings.
inline constexpr int kByCategory = 0;
inline constexpr int kByPerson = 3;

inline int ActiveFunction() { return Prefs() != nullptr ? Prefs()->activeFunction : 0; }
inline int ScheduleView() { return Prefs() != nullptr ? Prefs()->scheduleView : 0; }
// 1: the to-do screen shows its table form.
inline int ToDoForm() { return Prefs() != nullptr ? Prefs()->todoListSettings[0] : 0; }
inline bool SecretShown() { return Prefs() != nullptr && Prefs()->showSecret != 0; }
// Time texts show the start time only.
inline bool StartTimeOnly() { return Prefs() != nullptr && Prefs()->homeWords[0] != 0; }
// To-do date texts show the due date only.
inline bool DueDateOnly() { return Prefs() != nullptr && Prefs()->homeWords[1] != 0; }

// What the item list menu shows of a schedule.
inline bool ItemShowsTime() { return Prefs() != nullptr && Prefs()->longs498[0] != 0; }
inline bool ItemShowsCategory() { return Prefs() != nullptr && Prefs()->longs498[1] != 0; }
inline bool ItemShowsSubject() { return Prefs() != nullptr && Prefs()->longs498[2] != 0; }

// What the to-do lines of the schedule screens show.
inline bool ToDoShowsCategory() { return Prefs() != nullptr && Prefs()->listSwitches[1] != 0; }
inline bool ToDoShowsPriority() { return Prefs() != nullptr && Prefs()->listSwitches[3] != 0; }
inline bool ToDoShowsDates() { return Prefs() != nullptr && Prefs()->listSwitches[5] != 0; }
inline bool ToDoShowsPerson() { return Prefs() != nullptr && Prefs()->listSwitches[7] != 0; }
inline bool ToDoShowsSubject() { return Prefs() != nullptr && Prefs()->listSwitches[9] != 0; }
inline int ToDoOrder() { return Prefs() != nullptr ? Prefs()->bytes550[0] : -1; }

// The schedule font and the to-do font; the styles of finished and overdue to-dos.
inline const FontSetting* ScheduleFont() { return Prefs() != nullptr ? &Prefs()->scheduleFonts[2] : nullptr; }
inline const FontSetting* ToDoFont() { return Prefs() != nullptr ? &Prefs()->scheduleFonts[3] : nullptr; }
inline const ColourSetting* FinishedStyle() { return Prefs() != nullptr ? &Prefs()->calendarColours[4] : nullptr; }
inline const ColourSetting* OverdueStyle() { return Prefs() != nullptr ? &Prefs()->calendarColours[5] : nullptr; }

}  // namespace view_prefs
