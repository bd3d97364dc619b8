// Makes the postal dictionary file zipdic7.dat from the national table.
#pragma once

#include <string>
#include <vector>

#include "postal/zip_dictionary_format.h"
#include "tools/postal/postal_table.h"

// What went into a dictionary.
struct ZipDictionaryCounts {
  uint32_t strings[kZipStringTables] = {};
  uint32_t prefectureStrings[kZipPrefectures] = {};
  uint32_t entries = 0;
};

// Builds the file: table 0 holds the 47 prefecture names; level 1 the county, city or ward,
// level 2 the county's town or the designated city's ward, level 3 nothing (so a designated
// city's split never takes in a town area), and the town areas go to level 4 for prefectures
// 1 to 23 and level 5 for the others, as one table cannot index them all. Strings are written
// prefecture by prefecture, each once per prefecture, in the order of the prefecture's entries,
// so that a prefecture's strings begin where its first entry's strings do. A per-prefecture
// table holds the prefecture's name, its municipalities and its county towns without their
// county. The code-group ranges cover the entries in code order; the prefecture ranges cover a
// second copy of them in prefecture order, since a prefecture's codes are not contiguous.
// False with `error` when a table would exceed kZipMostStrings strings.
bool BuildZipDictionary(const std::vector<PostalRow>& rows, std::string* file,
                        ZipDictionaryCounts* counts, std::string* error);
