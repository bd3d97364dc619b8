// Address to postal code: in every prefecture the address may belong to, the best string of
// each level is picked out of the text, and the match is relaxed level by level from the last
// until some entry matches.
#include <cstring>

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

int ListMatchingEntries(SearchList& list, const ZipKey key, uint32_t count) {
  int listed = 0;
  std::string item;
  const ZipEntry* entries = &CurrentEntry(0);
  for (uint32_t i = 0; i < count; ++i) {
    if (!EntryMatchesKey(entries[i], key) || !FormatZipEntry(i, &item)) continue;
    list.Add(item);
    ++listed;
  }
  return listed;
}

// The key of the text in the current block. A table's strings are searched from the index of
// the block's first entry that uses it, where the prefecture's strings begin; a table that no
// entry of the block uses gets 0, since no string found there could match.
void MakeKey(std::string* text, uint32_t count, ZipKey key) {
  const ZipDictionary& d = Dictionary();
  const ZipEntry* entries = &CurrentEntry(0);
  for (int j = 0; j < kZipStringTables; ++j) {
    key[j] = 0;
    uint32_t start = 0;
    bool used = false;
    for (uint32_t i = 0; i < count && !used; ++i) {
      if (uint16_t index = entries[i].index[j]; index != 0) {
        start = index - 1u;
        used = true;
      }
    }
    if (!used) continue;
    key[j] = uint16_t(FindEarliestTableString(*text, j, start, d.tables[j].count));
    if (key[j] != 0) RemoveTableString(text, j, key[j]);
  }
}

// Searches every candidate prefecture of the address; the text ends as the last candidate left
// it. Every prefecture is tested on the whole text, so that a name two prefectures share is
// searched in both.
int SearchAddress(SearchList& list, std::string* text) {
  DigitsToKanjiNumerals(text);
  const std::string saved = *text;
  int total = 0;
  for (int p = 0; p < kZipPrefectures; ++p) {
    if (!BeginsWithPrefectureString(saved, p)) continue;
    *text = saved;
    uint32_t count = 0;
    if (!LoadPrefectureBlock(p, &count)) break;
    ZipKey key;
    MakeKey(text, count, key);
    // Five tries: all levels, then without level 5, 4, 3 and 2 in turn.
    for (int dropped = kZipStringTables - 1; dropped >= 1; --dropped) {
      int listed = ListMatchingEntries(list, key, count);
      total += listed;
      if (listed > 0) break;
      key[dropped] = 0;
    }
  }
  return total;
}

bool AcceptableAddress(const char* address) {
  return address != nullptr && *address != '\0' && strnlen(address, kLongestAddressText + 1) <= kLongestAddressText;
}

}  // namespace

int AdrZip_Search_LB7(HWND list, char* address) {
  FitListHorizontalExtent(list, nullptr);
  if (!ZipDictionaryLoaded() || !AcceptableAddress(address)) return 0;
  SearchList items(list, false);
  items.Clear();
  std::string text = address;
  int total = SearchAddress(items, &text);
  // The caller's buffer holds 512 bytes; the text, at most 255 bytes with every digit
  // lengthened, fits.
  std::memcpy(address, text.c_str(), text.size() + 1);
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
