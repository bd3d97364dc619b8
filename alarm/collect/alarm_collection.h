// The collection of the day's alarms of one data file: the schedules, period schedules and
// to-dos whose alarm moment falls on the day, the repeating to-dos whose alarm span covers it
// and the holidays and anniversaries whose alarm rings on it. The file is opened through the
// data library for reading only; nothing in it is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "alarm/collect/alarm_scope.h"
#include "alarm/collect/category_table.h"
#include "alarm/collect/schedule_alarm_entry.h"
#include "platform/base/calendar_days.h"

// The tables that name the alarms and choose among them.
struct AlarmTables {
  CategoryTable schedules;
  CategoryTable periods;
  CategoryTable todos;
  AlarmScope scope;
};

// Removes from `list` the alarms of `path` (compared exactly) whose kind has a bit in `mask`,
// every kind with mask 0, keeping the order of the rest.
void DropAlarmsOf(std::vector<ScheduleAlarmEntry>* list, const std::string& path, uint32_t mask);
// Whether `list` holds an alarm of `path`.
bool HasAlarmsOf(const std::vector<ScheduleAlarmEntry>& list, const std::string& path);

// Reloads from the data-file preferences of the open file the category tables (with
// `categories`) and the group table with the scope words (with `groups`).
void LoadAlarmTables(AlarmTables* tables, bool categories, bool groups);

// Appends to `list` the alarms of `today` of the kinds in `mask` in the open data file, under
// `path`. Records are foreign input: a short record or one whose dates are no dates gives no
// alarm, and texts are cut at a character boundary to their fields.
void AppendDayAlarms(const std::string& path, uint32_t mask, const CalendarDate& today, const AlarmTables& tables,
                     std::vector<ScheduleAlarmEntry>* list);

// The collection for `path` (a full path with its extension): drops the old alarms of the
// kinds in `mask`; then, unless the mask is 0, opens the file, reloads the tables it gives
// (categories with mask kEveryKind or kDivisionChange, the groups with every mask but
// kDivisionChange), appends the day's alarms and closes it. False when the file cannot be
// opened (its old alarms are dropped all the same).
bool CollectDayAlarms(const std::string& path, uint32_t mask, const CalendarDate& today, AlarmTables* tables,
                      std::vector<ScheduleAlarmEntry>* list);
