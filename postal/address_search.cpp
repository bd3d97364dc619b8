// Address to postal code: in every prefecture the address may belong to, the text is read level
// by level, each level's string one that an entry agreeing with the levels before it uses, so
// that a level the block lacks leaves the match at the levels before it.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/ui/ui.h"
#include "postal/address_text.h"
#include "postal/postdic7.h"
#include "postal/search_list.h"
#include "postal/zip_dictionary.h"
#include "postal/zip_entry_format.h"

namespace {

// One 1-based string index per table; 0 matches any.
using ZipKey = uint16_t[kZipStringTables];

bool EntryMatchesKey(const ZipEntry& entry, const ZipKey key) {
  for (int j = 0; j < kZipStringTables; ++j) {
    if (key[j] != 0 && key[j] != entry.index[j]) return false;
  }
  return true;
}

// The entry's address as the searches match it: its strings' search forms joined.
std::string EntrySearchForm(const ZipEntry& entry) {
  std::string form;
  for (int j = 0; j < kZipStringTables; ++j) {
    if (entry.index[j] != 0) form += Dictionary().tables[j].SearchForm(entry.index[j] - 1u);
  }
  return form;
}

// Lists the entries that match the key, those whose address is the whole text first (a whole
// municipality before its towns, when the text names the municipality alone).
int ListMatchingEntries(SearchList& list, const ZipKey key, uint32_t count, const std::string& whole) {
  std::vector<std::string> exact, others;
  std::string item;
  const ZipEntry* entries = &CurrentEntry(0);
  auto take = [&](uint32_t i) {
    if (!EntryMatchesKey(entries[i], key) || !FormatZipEntry(i, &item)) return;
    (EntrySearchForm(entries[i]) == whole ? exact : others).push_back(item);
  };
  // Only the entries that use the key's rarest string can match: they are tried in block
  // order; a key without strings tries every entry.
  using Users = std::vector<std::pair<uint16_t, uint32_t>>;
  bool narrowed = false;
  Users::const_iterator from, to;
  for (int j = 0; j < kZipStringTables; ++j) {
    if (key[j] == 0) continue;
    const Users& users = CurrentStringUsers().byString[j];
    auto [first, last] = std::equal_range(users.begin(), users.end(), std::make_pair(key[j], uint32_t(0)),
                                          [](const auto& a, const auto& b) { return a.first < b.first; });
    if (!narrowed || last - first < to - from) from = first, to = last;
    narrowed = true;
  }
  if (narrowed) {
    for (auto it = from; it != to; ++it) take(it->second);
  } else {
    for (uint32_t i = 0; i < count; ++i) take(i);
  }
  for (const std::string& listed : exact) list.Add(listed);
  for (const std::string& listed : others) list.Add(listed);
  return int(exact.size() + others.size());
}

// Takes the strings of table `table` that an entry of the block agreeing with the key's levels
// before it uses.
TableStringFilter UsedAfter(const ZipKey key, int table) {
  return [key, table](uint32_t index) {
    const auto& users = CurrentStringUsers().byString[table];
    auto from = std::lower_bound(users.begin(), users.end(), std::make_pair(uint16_t(index + 1), uint32_t(0)));
    for (auto it = from; it != users.end() && it->first == index + 1; ++it) {
      const ZipEntry& entry = CurrentEntry(it->second);
      bool agrees = true;
      for (int j = 0; j < table && agrees; ++j) agrees = key[j] == 0 || key[j] == entry.index[j];
      if (agrees) return true;
    }
    return false;
  };
}

// The key of the text read from its start, level by level: the longest string that an entry
// agreeing with the levels read so far uses and that stands where the last one ended; a level
// the text leaves out stays 0. The text keeps what follows. False when no level was read.
bool ReadKeyFromStart(std::string* text, ZipKey key) {
  size_t at = 0;
  for (int j = 0; j < kZipStringTables; ++j) {
    size_t length = 0;
    key[j] = uint16_t(LongestTableStringAt(*text, at, j, UsedAfter(key, j), &length,
                                           &CurrentStringUsers().usedByHead[j]));
    at += length;
  }
  text->erase(0, at);
  return at > 0;
}

// The key of a text that does not begin with a level (a note before the address): for each
// table, the string of the entries agreeing with the levels found so far that occurs earliest
// anywhere in the text, removed from it; 0 when none does.
void FindKeyAnywhere(std::string* text, ZipKey key) {
  for (int j = 0; j < kZipStringTables; ++j) {
    key[j] = uint16_t(FindEarliestTableString(*text, j, UsedAfter(key, j)));
    if (key[j] != 0) RemoveTableString(text, j, key[j]);
  }
}

// Searches every candidate prefecture of the address; the text ends as the last candidate left
// it. Every prefecture is tested on the whole text, so that a name two prefectures share is
// searched in both.
int SearchAddress(SearchList& list, std::string* text) {
  DigitsToKanjiNumerals(text);
  const std::string saved = *text;
  const uint64_t prefectures = PrefecturesBegunBy(saved);
  int total = 0;
  for (int p = 0; p < kZipPrefectures; ++p) {
    if ((prefectures >> p & 1) == 0) continue;
    *text = saved;
    uint32_t count = 0;
    if (!LoadPrefectureBlock(p, &count)) break;
    // Each level is taken only where an entry agreeing with the levels before it uses it, so
    // some entry matches the key: a town the block lacks leaves the key at its municipality.
    ZipKey key = {};
    if (!ReadKeyFromStart(text, key)) FindKeyAnywhere(text, key);
    total += ListMatchingEntries(list, key, count, saved);
  }
  return total;
}

bool AcceptableAddress(const char* address) {
  return address != nullptr && *address != '\0' && strnlen(address, kLongestAddressText + 1) <= kLongestAddressText;
}

}  // namespace

int AdrZip_Search_LB7(HWND list, char* address) {
  SearchList items(list, false);
  int total = 0;
  if (ZipDictionaryLoaded() && AcceptableAddress(address)) {
    items.Clear();
    std::string text = address;
    total = SearchAddress(items, &text);
    // The caller's buffer holds 512 bytes; the text, at most 255 bytes with every digit
    // lengthened, fits.
    std::memcpy(address, text.c_str(), text.size() + 1);
  }
  // The extent is set once, to the client width when nothing was listed.
  items.FitExtent();
  return total;
}

int GetAdrs_LB7(HWND list, HWND addressEdit, HWND codeEdit) {
  std::string item;
  if (!SelectedItemText(list, false, &item)) return 0;
  SetWindowTextA(codeEdit, ItemCode(item).c_str());
  std::string place = item.size() > kItemAddressStart ? item.substr(kItemAddressStart) : std::string();
  if (size_t blanks = place.find("  "); blanks != std::string::npos) place.replace(blanks, 2, "\r\n");
  SetWindowTextA(addressEdit, place.c_str());
  SendMessageA(addressEdit, EM_SETSEL, 0, -1);
  return 1;
}

int AdrZip_Search_CB7(HWND combo, char* address) {
  if (!ZipDictionaryLoaded() || !AcceptableAddress(address)) return 0;
  HCURSOR previous = SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_WAIT)));
  char kept[512] = {};
  GetWindowTextA(combo, kept, sizeof kept);
  SearchList items(combo, true);
  items.Clear();
  std::string text = address;
  int total = SearchAddress(items, &text);
  std::memcpy(address, text.c_str(), text.size() + 1);
  SetWindowTextA(combo, kept);
  SetCursor(previous);
  return total;
}

int GetAdrs_CB7(HWND combo, HWND codeEdit) {
  std::string item;
  if (!SelectedItemText(combo, true, &item)) return 0;
  SetWindowTextA(codeEdit, ItemCode(item).c_str());
  SetWindowTextA(combo, item.size() > kItemAddressStart ? item.c_str() + kItemAddressStart : "");
  return 1;
}
