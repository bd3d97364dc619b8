// What the tests of address records share: an era table of their own in the application
// preferences, phone types, classifications and groups in the data-file preferences, and
// records to work on.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "util/records/address_record.h"

// Puts the eras into the application preferences while it lives; the table before comes back.
class EraTableScope {
 public:
  explicit EraTableScope(std::initializer_list<EraEntry> eras);
  ~EraTableScope();
  EraTableScope(const EraTableScope&) = delete;
  EraTableScope& operator=(const EraTableScope&) = delete;

 private:
  uint16_t count_;
  HGLOBAL block_;
};

// Shōwa from 1926-12-25 and Heisei from 1989-01-08.
EraEntry Era(int16_t year, int16_t month, int16_t day, const char* name, char letter);
inline EraEntry Showa() { return Era(1926, 12, 25, "昭和", 'S'); }
inline EraEntry Heisei() { return Era(1989, 1, 8, "平成", 'H'); }

DataPrefs& Prefs();
// Replace tables of the data-file preferences by new blocks of the entries.
void SetPhoneTypes(const std::vector<TelTypeItem>& types);
void SetClassNames(const std::vector<ClassNameRecord>& classes);
void SetGroups(const std::vector<DivisionInf>& groups);
TelTypeItem PhoneType(DWORD key, const char* name, uint16_t kind);
ClassNameRecord ClassName(DWORD id, const char* name);
// A group that the lists show.
DivisionInf Group(DWORD key, const char* name);

// A record of a division with a name and reading.
AddressRecord Address(DWORD division, const char* name, const char* reading = "");
// A record of the form with every field filled.
AddressRecord FullAddress(int16_t form);
