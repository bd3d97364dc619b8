// The string table of barxlat that names the parts of an address: each list is walked from its
// first id upwards and ends at the row kEndOfList. The lists of prefectures, counties and
// municipalities are made at build time from the national postal-code table.
#pragma once

// Prefectures by their national codes: 8000 + code (北海道 8001 ... 沖縄県 8047).
inline constexpr unsigned kFirstPrefectureString = 8001;
// Counties, each ending in "郡"; the same name may occur for two prefectures.
inline constexpr unsigned kFirstCountyString = 9001;
// Municipalities by prefecture in code order; a designated city's wards, written with the
// city's name, come before the city itself, so that the ward is found first.
inline constexpr unsigned kFirstMunicipalityString = 10001;
// The ids each list must end before (its kEndOfList row included).
inline constexpr unsigned kPrefectureStringsEnd = kFirstCountyString - 1;
inline constexpr unsigned kCountyStringsEnd = kFirstMunicipalityString - 1;
inline constexpr unsigned kMunicipalityStringsEnd = 14000;
// The town-area texts by which postal data marks a code that covers a whole municipality.
inline constexpr unsigned kWholeMunicipalityString = 14000;
inline constexpr unsigned kOtherTownsString = 14001;

inline constexpr char kEndOfList[] = "**END**";
