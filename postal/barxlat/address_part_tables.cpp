#include "postal/barxlat/address_part_tables.h"

#include <algorithm>
#include <cstring>

#include "postal/text_characters.h"
#include "platform/base/resources.h"
#include "postal/barxlat/address_part_ids.h"

namespace {

constexpr char kOaza[] = "大字";
constexpr char kKoaza[] = "小字";

bool StartsWith(const std::string& text, size_t position, const char* head) {
  size_t length = std::strlen(head);
  return position <= text.size() && text.compare(position, length, head) == 0 &&
         text.size() - position >= length;
}

// The byte offset of the first of the characters at a character boundary, npos when none.
size_t FindCharacter(const std::string& text, size_t from, std::initializer_list<const char*> characters) {
  for (size_t at = from; at < text.size(); at += CharacterLengthAt(text, at)) {
    for (const char* character : characters) {
      if (StartsWith(text, at, character)) return at;
    }
  }
  return std::string::npos;
}

}  // namespace

std::string WithoutOaza(const std::string& text) {
  return StartsWith(text, 0, kOaza) ? text.substr(std::strlen(kOaza)) : text;
}

const char* CAddressPartTables::String(unsigned id) const { return FindModuleString(m_resources, id); }

int CAddressPartTables::FindPrefecture(const std::string& text, std::string* out) const {
  return FindAt(kFirstPrefectureString, text, out, 0);
}

int CAddressPartTables::FindCounty(const std::string& text, std::string* out, size_t position) const {
  return FindAt(kFirstCountyString, text, out, position);
}

int CAddressPartTables::FindCity(const std::string& text, std::string* out, size_t position) const {
  return FindAt(kFirstMunicipalityString, text, out, position);
}

namespace {

uint16_t Head(const char* text, size_t length) {
  auto first = static_cast<unsigned char>(text[0]);
  return uint16_t(first << 8 | (length > 1 ? static_cast<unsigned char>(text[1]) : 0));
}

}  // namespace

const CAddressPartTables::NameList& CAddressPartTables::List(unsigned first) const {
  for (const NameList& list : m_lists) {
    if (list.first == first) return list;
  }
  NameList list;
  list.first = first;
  // A table without its end row ends where its ids do.
  for (const char* name : FindModuleStringRun(m_resources, first)) {
    if (std::strcmp(name, kEndOfList) == 0) break;
    size_t length = std::strlen(name);
    if (length > 0) list.byHead.emplace_back(Head(name, length), uint32_t(list.names.size()));
    list.names.emplace_back(name, length);
  }
  // By head, table order kept among equal heads: a stable sort by each byte in turn, as a list
  // is made each time the library is loaded.
  std::vector<std::pair<uint16_t, uint32_t>> sorted(list.byHead.size());
  for (int shift : {0, 8}) {
    size_t starts[257] = {};
    for (const auto& entry : list.byHead) ++starts[((entry.first >> shift) & 0xFF) + 1];
    for (size_t b = 1; b < 257; ++b) starts[b] += starts[b - 1];
    for (const auto& entry : list.byHead) sorted[starts[(entry.first >> shift) & 0xFF]++] = entry;
    list.byHead.swap(sorted);
  }
  m_lists.push_back(std::move(list));
  return m_lists.back();
}

int CAddressPartTables::FindAt(unsigned first, const std::string& text, std::string* out, size_t position) const {
  out->clear();
  if (position >= text.size()) return 1;
  const NameList& list = List(first);
  // The first name in table order that the text holds there: of the one-byte names under the
  // text's byte and the longer ones under its first two bytes, the earlier match.
  std::string_view at = std::string_view(text).substr(position);
  uint32_t found = UINT32_MAX;
  for (uint16_t head : {Head(at.data(), 1), Head(at.data(), at.size())}) {
    auto it = std::lower_bound(list.byHead.begin(), list.byHead.end(), std::make_pair(head, uint32_t(0)));
    for (; it != list.byHead.end() && it->first == head; ++it) {
      uint32_t i = it->second;
      if (i >= found) break;
      if (at.substr(0, list.names[i].size()) == list.names[i]) {
        found = i;
        break;
      }
    }
  }
  if (found == UINT32_MAX) return 1;
  *out = std::string(list.names[found]);
  return 0;
}

int CAddressPartTables::GetTownArea(const std::string& townText, std::string* area) const {
  std::string text = WithoutOaza(townText);
  size_t note = FindCharacter(text, 0, {"（", "("});
  *area = RemoveKoaza(note == std::string::npos ? text : text.substr(0, note));
  return 0;
}

int CAddressPartTables::GetTownNote(const std::string& townText, std::string* note) const {
  note->clear();
  size_t open = FindCharacter(townText, 0, {"（", "("});
  if (open == std::string::npos) return 0;
  size_t start = open + CharacterLengthAt(townText, open);
  size_t close = FindCharacter(townText, start, {"）", ")"});
  *note = townText.substr(start, close == std::string::npos ? std::string::npos : close - start);
  return 0;
}

std::string CAddressPartTables::RemoveKoaza(const std::string& text) {
  size_t at = FindCharacter(text, 0, {kKoaza});
  if (at == std::string::npos) return text;
  return text.substr(0, at) + text.substr(at + std::strlen(kKoaza));
}

AddressParts CAddressPartTables::SplitByTables(const std::string& address) const {
  AddressParts parts;
  FindPrefecture(address, &parts.prefecture);
  FindCounty(address, &parts.county, parts.prefecture.size());
  FindCity(address, &parts.municipality, parts.prefecture.size() + parts.county.size());
  size_t used = parts.prefecture.size() + parts.county.size() + parts.municipality.size();
  parts.town = RemoveKoaza(WithoutOaza(address.substr(used)));
  return parts;
}
