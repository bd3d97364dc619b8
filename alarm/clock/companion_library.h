// The companion library vrnalrm2, loaded from the program's folder for as long as this object
// lives: its countries, cities and their zones, its dial pictures and its about box template.
// A missing library, or one without an export, leaves the lists empty.
#pragma once

#include <vector>

#include "alarm/companion/world_cities.h"
#include "platform/afx/afx.h"

inline constexpr char kCompanionLibrary[] = "VRNALRM2.DLL";

class CompanionLibrary {
 public:
  CompanionLibrary();
  ~CompanionLibrary();
  CompanionLibrary(const CompanionLibrary&) = delete;
  CompanionLibrary& operator=(const CompanionLibrary&) = delete;

  HMODULE Module() const { return m_module; }
  // The records up to the end record (at most a table's worth, should one have none).
  const std::vector<CountryInf>& Countries() const { return m_countries; }
  const std::vector<CityInf>& Cities() const { return m_cities; }
  const CityInf* FindCity(uint16_t cityId) const;
  const CityInf* FindCityByName(const char* name) const;
  // The city's zone, or empty.
  const char* CityZone(uint16_t cityId) const;
  // A bitmap of the library (0 when it has none), which the caller deletes.
  HBITMAP LoadBitmap(int id) const;

 private:
  HMODULE m_module = 0;
  GetCityTimeZoneProc m_zone = nullptr;
  std::vector<CountryInf> m_countries;
  std::vector<CityInf> m_cities;
};
