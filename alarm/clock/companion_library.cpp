/*
 * Loads the companion library once in the constructor and copies its two tables into vectors, so
 * the lookups search those copies. Zones and bitmaps are still asked of the loaded module at each
 * call, which is why it stays loaded until the destructor.
 */
#include "alarm/clock/companion_library.h"

#include <cstring>

#include "platform/base/modules.h"
#include "platform/ui/resource_bitmaps.h"
#include "util/program_library.h"

namespace {

// More records than any table holds: a table without its end record is cut here.
constexpr size_t kMaxRecords = 1000;

template <typename Record, typename Id>
std::vector<Record> ReadTable(const Record* table, Id Record::*id) {
  std::vector<Record> records;
  if (table == nullptr) return records;
  // The first id at or above kEndOfCityTable ends the table and is not copied.
  for (size_t n = 0; n < kMaxRecords && table[n].*id < kEndOfCityTable; ++n) {
    Record record = table[n];
    // The terminator goes into the copy, so FindCityByName can compare names with strcmp even when
    // a name fills its field.
    record.name[sizeof record.name - 1] = '\0';
    records.push_back(record);
  }
  return records;
}

}  // namespace

CompanionLibrary::CompanionLibrary() {
  m_module = LoadProgramLibrary(kCompanionLibrary);
  if (m_module == 0) return;
  auto countries = reinterpret_cast<GetCountryInfProc>(::GetProcAddress(m_module, "GetCountryInf"));
  auto cities = reinterpret_cast<GetCityInfProc>(::GetProcAddress(m_module, "GetCityInf"));
  m_zone = reinterpret_cast<GetCityTimeZoneProc>(::GetProcAddress(m_module, "GetCityTimeZone"));
  if (countries != nullptr) m_countries = ReadTable(countries(), &CountryInf::countryId);
  if (cities != nullptr) m_cities = ReadTable(cities(), &CityInf::cityId);
}

CompanionLibrary::~CompanionLibrary() {
  // m_zone points into the module and must not be called after this.
  if (m_module != 0) ::FreeLibrary(m_module);
}

const CityInf* CompanionLibrary::FindCity(uint16_t cityId) const {
  for (const CityInf& city : m_cities)
    if (city.cityId == cityId) return &city;
  return nullptr;
}

const CityInf* CompanionLibrary::FindCityByName(const char* name) const {
  for (const CityInf& city : m_cities)
    if (std::strcmp(city.name, name) == 0) return &city;
  return nullptr;
}

const char* CompanionLibrary::CityZone(uint16_t cityId) const {
  if (m_zone == nullptr) return "";
  const char* zone = m_zone(cityId);
  return zone != nullptr ? zone : "";
}

HBITMAP CompanionLibrary::LoadBitmap(int id) const {
  // Without this test a null instance would make LoadBitmapA look among the system's predefined
  // bitmaps.
  if (m_module == 0) return 0;
  return ::LoadBitmapA(HINSTANCE(m_module), MAKEINTRESOURCEA(id));
}
