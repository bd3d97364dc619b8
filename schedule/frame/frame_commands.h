// The commands the host passes to the schedule module and the private messages it answers,
// with the tables that turn a schedule or to-do view into its command.
#pragma once

#include <cstdint>

#include "platform/base/types.h"
#include "schedule/view/view_messages.h"

inline constexpr UINT kReloadCommand = 32772;
inline constexpr UINT kInitialViewCommand = 32776;
inline constexpr UINT kDayView = 32777;
inline constexpr UINT kFileNewCommand = 32778;
inline constexpr UINT kFileOpenCommand = 32779;
inline constexpr UINT kSaveCommand = 32780;
inline constexpr UINT kSaveAsCommand = 32781;
inline constexpr UINT kDayPlannerView = 32783;
inline constexpr UINT kWeekView = 32784;
inline constexpr UINT kWeekPlannerView = 32785;
inline constexpr UINT kMonthView = 32786;
inline constexpr UINT kYearPlannerView = 32787;
inline constexpr UINT kYearCalendarView = 32788;
inline constexpr UINT kToDoAllView = 32789;
inline constexpr UINT kToDoUnfinishedView = 32790;
inline constexpr UINT kToDoFinishedView = 32791;
inline constexpr UINT kToDoOverdueView = 32792;
inline constexpr UINT kToDoCurrentView = 32942;
// The view commands of the frame's range handler (32776 and 32942 have their own entries).
inline constexpr UINT kFirstViewCommand = 32783;
inline constexpr UINT kLastViewCommand = 32794;

// Display settings.
inline constexpr UINT kCompanyDataCommand = 32795;
inline constexpr UINT kPersonalDataCommand = 32796;
inline constexpr UINT kShowSchedulesCommand = 32834;
inline constexpr UINT kShowPeriodsCommand = 32835;
inline constexpr UINT kShowToDosCommand = 32836;
inline constexpr UINT kOneTimeToDosCommand = 32896;
inline constexpr UINT kRepeatingToDosCommand = 32897;
inline constexpr UINT kAllToDosCommand = 32898;
inline constexpr UINT kShowHiddenToDosCommand = 32965;
inline constexpr UINT kYearDetailCommand = 33001;
inline constexpr UINT kYearSummaryCommand = 33002;
inline constexpr UINT kFirstListOrderCommand = 33004;
inline constexpr UINT kLastListOrderCommand = 33009;
inline constexpr UINT kToDoListCommand = 33014;
inline constexpr UINT kToDoTableCommand = 33015;

// Printing: the print dialog of the screen group and the paper dialog.
inline constexpr UINT kPrintCommand = 32892;
inline constexpr UINT kPaperCommand = 32889;
inline constexpr UINT kFindCommand = 32822;
// The display options dialog for the schedule screens and for the to-do screen.
inline constexpr UINT kScheduleOptionsCommand = 32837;
inline constexpr UINT kToDoOptionsCommand = 32899;

inline constexpr UINT kUndoCommand = 32814;
inline constexpr UINT kCutCommand = 32815;
inline constexpr UINT kCopyCommand = 32816;
inline constexpr UINT kPasteCommand = 32817;
inline constexpr UINT kDeleteCommand = 32820;
// The change of the selected to-do (the others are the views' own ids).
inline constexpr UINT kToDoChangeCommand = 32894;

// Date navigation.
inline constexpr UINT kPreviousDay = 32826;
inline constexpr UINT kPreviousWeek = 32827;
inline constexpr UINT kPreviousMonth = 32828;
inline constexpr UINT kPreviousYear = 32829;
inline constexpr UINT kNextDay = 32830;
inline constexpr UINT kNextWeek = 32831;
inline constexpr UINT kNextMonth = 32832;
inline constexpr UINT kNextYear = 32833;
inline constexpr UINT kTodayCommand = 32943;
// Moves the current panel makes itself: by the chosen number of months, by half a month.
inline constexpr UINT kMonthsBackCommand = 33010;
inline constexpr UINT kHalfMonthBackCommand = 33011;
inline constexpr UINT kMonthsForwardCommand = 33012;
inline constexpr UINT kHalfMonthForwardCommand = 33013;
// The host's jump dialog, and its new entry for the split partner: always offered.
inline constexpr UINT kJumpCommand = 32821;
inline constexpr UINT kSplitPartnerEntryCommand = 122;
// The host changed which divisions' data is shown.
inline constexpr UINT kGroupDataCommand = 32948;
inline constexpr UINT kSecretCommand = 32797;

// Links to a schedule, a to-do, an address, a memo and a document, from the schedule screens
// and from the to-do panel.
inline constexpr UINT kFirstLinkCommand = 32844;
inline constexpr UINT kLastLinkCommand = 32848;
inline constexpr UINT kFirstToDoLinkCommand = 32904;
inline constexpr UINT kLastToDoLinkCommand = 32908;
// Following a link of the selected record and removing its links, from the schedule screens
// and from the to-do panel.
inline constexpr UINT kLinkJumpCommand = 32849;
inline constexpr UINT kLinkRemoveCommand = 32850;
inline constexpr UINT kToDoLinkJumpCommand = 32902;
inline constexpr UINT kToDoLinkRemoveCommand = 32909;
// The schedules and period schedules, or the to-dos, of a date range deleted in bulk.
inline constexpr UINT kScheduleDeleteCommand = 32840;
inline constexpr UINT kToDoDeleteCommand = 32901;
// The days off, holidays and anniversaries.
inline constexpr UINT kHolidaySettingsCommand = 32839;
// The categories (and, from the to-do screen, the persons in charge).
inline constexpr UINT kCategorySettingsCommand = 32838;
inline constexpr UINT kToDoCategorySettingsCommand = 32900;
inline constexpr UINT kDeskMemoCommand = 32939;
inline constexpr UINT kToggleMarksCommand = 32970;
inline constexpr UINT kClearMarksCommand = 32971;
inline constexpr UINT kClearToDoMarksCommand = 32973;
inline constexpr UINT kToggleToDoMarksCommand = 32972;
inline constexpr UINT kDeskMailCommand = 32979;
// The stamp window: made and shown, shown again, hidden.
inline constexpr UINT kStampWindowCommand = 32841;
// The list of repeating schedules, made on first use and then activated.
inline constexpr UINT kRepeatListCommand = 32842;
inline constexpr UINT kShowStampWindowCommand = 35000;
inline constexpr UINT kHideStampWindowCommand = 35001;

// The host's 0x40E, which only the schedule module answers.
inline constexpr UINT WM_MODULE_GETHOLIDAYMASKS = 0x040E;

// The command of a schedule view (DataPrefs +108) and of a to-do view (+846); a view out of
// range gives the first one.
UINT ScheduleViewCommand(unsigned view);
UINT ToDoViewCommand(unsigned view);
