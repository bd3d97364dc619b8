/*
 * Turns the rows of the national table into numbered strings and then into C++ source text. The
 * rows are first sorted into one group per prefecture, which drops repeats while keeping the order
 * of first appearance. The groups are then joined in prefecture order into three lists, each
 * numbered from its own first id. The source writer takes the finished strings and relies on their
 * ids as they stand.
 */
#include "tools/postal/address_part_strings.h"

#include <cstdio>
#include <set>
#include <utility>

#include "postal/barxlat/address_part_ids.h"
#include "tools/postal/municipality_levels.h"
#include "tools/postal/prefecture_names.h"

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// One prefecture's municipalities in the order of the string table.
struct PrefectureNames {
  std::vector<std::string> counties;
  std::vector<std::pair<std::string, std::vector<std::string>>> designatedCities;  // city, its wards
  std::vector<std::string> others;
  // Holds the whole text before it is split, so the further rows of a municipality are passed over
  // without splitting them again.
  std::set<std::string> seen;  // every municipality text listed so far
};

// A linear search instead of a set, because the list has to keep the order of first appearance.
void AddOnce(std::vector<std::string>* list, const std::string& text) {
  for (const std::string& listed : *list) {
    if (listed == text) return;
  }
  list->push_back(text);
}

bool AddList(unsigned first, unsigned end, const std::vector<std::string>& texts, const char* what,
             std::vector<AddressPartString>* strings, std::string* error) {
  // The end mark needs an id below `end` too: with first 10 and end 13, two texts take 10 and 11
  // and the mark 12, while three texts are refused.
  if (first + texts.size() >= end) {
    *error = std::string("too many ") + what + ": " + std::to_string(texts.size());
    return false;
  }
  unsigned id = first;
  for (const std::string& text : texts) strings->push_back({id++, text});
  strings->push_back({id, kEndOfList});
  return true;
}

}  // namespace

bool BuildAddressPartStrings(const std::vector<PostalRow>& rows, std::vector<AddressPartString>* strings,
                             AddressPartCounts* counts, std::string* error) {
  // Indexed by the prefecture's number, which starts at 1, so element 0 stays empty.
  PrefectureNames prefectures[kPrefectureNumbers + 1];
  const std::string city = "市";
  const std::string county = "郡";
  for (const PostalRow& row : rows) {
    if (row.prefecture < 1 || row.prefecture > kPrefectureNumbers) {
      *error = "prefecture out of range: " + std::to_string(row.prefecture);
      return false;
    }
    PrefectureNames& names = prefectures[row.prefecture];
    if (!names.seen.insert(row.municipality).second) continue;
    MunicipalityLevels levels = SplitMunicipality(row.municipality);
    if (levels.level2.empty()) {
      AddOnce(&names.others, levels.level1);
    } else if (EndsWith(levels.level1, county)) {
      AddOnce(&names.counties, levels.level1);
      // Towns of the same name in two counties of one prefecture become one entry, since the
      // county is left off.
      AddOnce(&names.others, levels.level2);
    } else if (EndsWith(levels.level1, city)) {
      auto at = names.designatedCities.begin();
      while (at != names.designatedCities.end() && at->first != levels.level1) ++at;
      if (at == names.designatedCities.end()) at = names.designatedCities.insert(at, {levels.level1, {}});
      // Needs no check for repeats, as `seen` lets each full text through once. The ward keeps its
      // city's name: 札幌市中央区, not 中央区.
      at->second.push_back(row.municipality);
    } else {
      AddOnce(&names.others, row.municipality);
    }
  }
  std::vector<std::string> prefectureList, countyList, municipalityList;
  for (int number = 1; number <= kPrefectureNumbers; ++number) {
    prefectureList.push_back(PrefectureName(number));
    const PrefectureNames& names = prefectures[number];
    countyList.insert(countyList.end(), names.counties.begin(), names.counties.end());
    for (const auto& [cityName, wards] : names.designatedCities) {
      municipalityList.insert(municipalityList.end(), wards.begin(), wards.end());
      municipalityList.push_back(cityName);
    }
    for (const std::string& other : names.others) {
      // A city whose wards are listed already stands after them.
      bool listed = false;
      for (const auto& designated : names.designatedCities) listed = listed || designated.first == other;
      if (!listed) municipalityList.push_back(other);
    }
  }
  // A prefecture out of range returns before this and leaves `strings` as it was; a list that is
  // too long leaves the lists added before it.
  strings->clear();
  if (!AddList(kFirstPrefectureString, kPrefectureStringsEnd, prefectureList, "prefectures", strings, error) ||
      !AddList(kFirstCountyString, kCountyStringsEnd, countyList, "counties", strings, error) ||
      !AddList(kFirstMunicipalityString, kMunicipalityStringsEnd, municipalityList, "municipalities", strings,
               error)) {
    return false;
  }
  // The end marks are not counted.
  counts->counties = countyList.size();
  counts->municipalities = municipalityList.size();
  return true;
}

std::string AddressPartStringsSource(const std::vector<AddressPartString>& strings) {
  std::string source =
      "// Made by make_address_parts from the national postal-code table; not to be edited.\n"
      "#include \"platform/base/resources.h\"\n\n"
      "namespace {\n\n"
      "// The texts are code page 932 bytes, written as escapes so that no compiler setting\n"
      "// changes them.\n"
      "const ModuleResources kAddressPartStrings({}, {\n";
  char escape[8];
  for (const AddressPartString& string : strings) {
    source += "    {" + std::to_string(string.id) + ", \"";
    // Unsigned, so that a byte such as 0x8e prints as two digits and not sign-extended. Every byte
    // is escaped, even ASCII: a hex escape takes in all hex digits after it, and the next
    // backslash ends it.
    for (unsigned char byte : string.text) {
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      source += escape;
    }
    source += "\"},\n";
  }
  source += "});\n\n}  // namespace\n";
  return source;
}
