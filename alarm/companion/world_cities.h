// The alarm program's companion library vrnalrm2: the about box's template (dialog 100,
// Japanese), the world clock's countries and cities, and the analog dial's pictures (bitmaps
// 155 background, 158 picture, 159 mask). The records are the library's fixed layouts; each
// table ends with a record whose id is kEndOfCityTable or more.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/base/types.h"

inline constexpr uint16_t kEndOfCityTable = 999;

#pragma pack(push, 1)
struct CountryInf {
  uint16_t countryId;
  char name[32];  // code page 932, NUL-terminated
};
struct CityInf {
  uint16_t cityId;
  uint16_t countryId;
  char name[32];  // code page 932, NUL-terminated
  uint16_t west;     // 1: the offsets are behind Japan time
  uint16_t hours;    // standard time's distance from Japan time (UTC+9)
  uint16_t minutes;
};
#pragma pack(pop)
static_assert(sizeof(CountryInf) == 34);
static_assert(sizeof(CityInf) == 42);
static_assert(offsetof(CityInf, name) == 4 && offsetof(CityInf, west) == 36 && offsetof(CityInf, minutes) == 40);

// The resources of the library.
inline constexpr int kAboutBoxTemplate = 100;
inline constexpr int kDialBackgroundBitmap = 155;
inline constexpr int kDialPictureBitmap = 158;
inline constexpr int kDialMaskBitmap = 159;
// The about box's texts: product, version, description, copyright.
inline constexpr int IDC_ABOUT_PRODUCT = 2708;
inline constexpr int IDC_ABOUT_VERSION = 1102;
inline constexpr int IDC_ABOUT_DESCRIPTION = 2707;
inline constexpr int IDC_ABOUT_COPYRIGHT = 2706;

extern "C" {
// The countries, ending with the end record.
VRN_API const CountryInf* GetCountryInf();
// The cities, ending with the end record.
VRN_API const CityInf* GetCityInf();
// The city's zone in the system's time-zone database ("Europe/London"), so that the clock
// follows the place's own summer-time dates; null for an id the table does not have.
VRN_API const char* GetCityTimeZone(uint16_t cityId);
}

// The exports' types, for the clock that binds them by name.
using GetCountryInfProc = const CountryInf* (*)();
using GetCityInfProc = const CityInf* (*)();
using GetCityTimeZoneProc = const char* (*)(uint16_t);
