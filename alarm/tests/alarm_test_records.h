// Entries with alarms written into the open data file, for the alarm program's tests.
#pragma once

#include <cstdint>

#include "util/holiday/holiday_record.h"
#include "util/records/entry_records.h"

inline AlarmMoment Moment(RecordDate date, RecordTime time) { return {date, time}; }

// A sound-file record naming `path`; its key.
RecKey WriteSound(const char* path);
void WriteSchedule(RecordDate date, RecordTime start, RecordTime end, AlarmMoment alarm, const char* subject,
                   uint32_t division = 1, uint32_t category = 0, RecKey sound = {});
void WritePeriod(RecordDate from, RecordDate to, AlarmMoment alarm, const char* subject);
void WriteToDo(RecordDate due, AlarmMoment alarm, const char* subject, uint32_t division = 1);
void WriteToDoMaster(RecordDate first, RecordDate second, RecordTime start, int16_t daysBefore, const char* subject);
// A holiday rule of `month`/`day` whose alarm rings `daysBefore` days before it.
HolidayRecord Rule(const char* name, int month, int day, int16_t daysBefore);
void WriteRule(HolidayRecord rule);

#include <functional>
#include <string>

struct AlermPrefs;
// The alarm program's stored settings changed by `change` (its start-up file, say) as that
// program's data library keeps them; false when they could not be read or stored.
bool ChangeAlarmSettings(const std::function<void(AlermPrefs*)>& change);

// Makes a new data file as the main program does, has `fill` write into it, saves it at
// `stem` (a path without extension) and ends the data library; the saved file's path.
std::string SaveNewDataFile(const std::string& stem, const std::function<void()>& fill);
