// Finding the parts of an address by the names in barxlat's string table (prefectures,
// counties, municipalities; address_part_ids.h), and splitting a town text of postal data into
// its town area and its parenthesised note. Texts are code page 932; positions count bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/types.h"
#include "postal/barxlat/address_parts.h"

class CAddressPartTables {
 public:
  // `resources`: the module whose string table holds the names (0: the program).
  explicit CAddressPartTables(HMODULE resources) : m_resources(resources) {}

  // The prefecture the text begins with: 0 found, 1 not (out empty). Only the start counts,
  // so a building named after another prefecture leaves the address as it is.
  int FindPrefecture(const std::string& text, std::string* out) const;
  // The first county or municipality in table order that the text holds at byte `position`:
  // 0 found, 1 not (out empty).
  int FindCounty(const std::string& text, std::string* out, size_t position) const;
  int FindCity(const std::string& text, std::string* out, size_t position) const;
  // The town area of a town text: without a leading "大字", up to its note, without "小字".
  int GetTownArea(const std::string& townText, std::string* area) const;
  // The note of a town text: what its first parenthesis holds (to the end when unclosed).
  int GetTownNote(const std::string& townText, std::string* note) const;
  // The text without its first "小字".
  static std::string RemoveKoaza(const std::string& text);

  // The parts of a full-width address by the tables alone: prefecture, county and municipality
  // one after the other from the start, the rest as the town area; other empty.
  AddressParts SplitByTables(const std::string& address) const;

  // A text of the string table by id, null when there is none.
  const char* String(unsigned id) const;

 private:
  // The names of a list in table order, and their places in it sorted by their first two bytes
  // (one-byte names by their byte), in table order among equal heads, so that a search tries
  // only the names that can match.
  struct NameList {
    unsigned first = 0;
    std::vector<std::string_view> names;
    std::vector<std::pair<uint16_t, uint32_t>> byHead;
  };

  int FindAt(unsigned first, const std::string& text, std::string* out, size_t position) const;
  // The list that begins at string `first`, read from the string table once.
  const NameList& List(unsigned first) const;
  HMODULE m_resources;
  mutable std::vector<NameList> m_lists;
};

// The text after a leading "大字".
std::string WithoutOaza(const std::string& text);
