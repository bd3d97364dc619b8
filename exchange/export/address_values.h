// The column values of one address, indexed by field id: its own fields, its joint names, its
// issue history of five years and its telephone numbers by type. An address the user may not
// see (secret while secrets are hidden, of a division not shown) gives none.
#pragma once

#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "exchange/tables/field_tables.h"
#include "util/records/address_record.h"

bool AddressValues(const AddressRecord& record, const DataPrefs* prefs, const ExchangeFieldTableSet& tables,
                   std::vector<std::string>* values);

// Every number of the telephone type `key` among the eight slots of one side, in slot order,
// joined by "|".
std::string TelNumbers(const char (*phones)[kPhoneWidth], const int32_t* types, DWORD key);
