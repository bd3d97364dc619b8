// The column values of one record of each kind, indexed by field id, for the export lines; a
// record the export must not write (secret while secrets are hidden, of a division the user
// does not see, a holiday year record) gives none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "util/holiday/holiday_record.h"
#include "util/records/entry_records.h"

// Whether the user sees division `division`: personal, company, the shop, or a group shown.
bool IsDivisionAvailable(const DataPrefs* prefs, uint32_t division);

// The name of a division (GetDivisionName).
std::string DivisionNameOf(uint32_t division);

bool ScheduleValues(const ScheduleRecord& record, const DataPrefs* prefs, std::vector<std::string>* values);
bool PeriodScheduleValues(const PeriodScheduleRecord& record, const DataPrefs* prefs, std::vector<std::string>* values);
bool ToDoValues(const ToDoRecord& record, const DataPrefs* prefs, std::vector<std::string>* values);
bool AnniversaryValues(const HolidayRecord& record, const DataPrefs* prefs, std::vector<std::string>* values);
