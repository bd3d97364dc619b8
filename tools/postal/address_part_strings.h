// The names barxlat finds the parts of an address by, made from the national postal-code
// table: prefectures, counties and municipalities as rows of its string table.
#pragma once

#include <string>
#include <vector>

#include "tools/postal/postal_table.h"

struct AddressPartString {
  unsigned id;
  std::string text;  // code page 932
};

struct AddressPartCounts {
  size_t counties = 0;
  size_t municipalities = 0;
};

// The rows of the three lists, each ended by "**END**": the 47 prefectures from 8001; from 9001
// the counties, by prefecture in code order and within one in the order the table first names
// them (a county of the same name in two prefectures is listed for each); from 10001 the
// municipalities, by prefecture in code order, a designated city's wards (written with the
// city's name) followed by the city before the prefecture's other municipalities, a town or
// village of a county without the county. False with `error` when a list outgrows its ids.
bool BuildAddressPartStrings(const std::vector<PostalRow>& rows, std::vector<AddressPartString>* strings,
                             AddressPartCounts* counts, std::string* error);
// A C++ source that registers the rows as string resources of the module it is built into.
std::string AddressPartStringsSource(const std::vector<AddressPartString>& strings);
