// Postal code to address: the entries of one code group whose codes begin with the digits
// given, after the user's own entries for the code.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/ui/ui.h"
#include "postal/postdic7.h"
#include "postal/search_list.h"
#include "postal/user_dictionary.h"
#include "postal/zip_dictionary.h"
#include "postal/zip_entry_format.h"

namespace {

constexpr size_t kCodeDigits = 7;

struct CodeQuery {
  uint32_t value;  // the digits padded with zeros to seven
  uint32_t range;  // 10 to the power of the zeros added
};

// Removes the first hyphen from `code` in place and reads the digits left; false unless they
// are one to seven ASCII digits. The padding is made here, never in the caller's buffer.
bool ReadCodeQuery(char* code, CodeQuery* query) {
  if (char* hyphen = std::strchr(code, '-')) std::memmove(hyphen, hyphen + 1, std::strlen(hyphen));
  size_t length = std::strlen(code);
  if (length == 0 || length > kCodeDigits) return false;
  query->value = 0;
  query->range = 1;
  for (size_t i = 0; i < kCodeDigits; ++i) {
    char digit = i < length ? code[i] : '0';
    if (digit < '0' || digit > '9') return false;
    query->value = query->value * 10 + uint32_t(digit - '0');
    if (i >= length) query->range *= 10;
  }
  return true;
}

void AddUserItems(SearchList& list, const CodeQuery& query) {
  char prefix[32];
  if (query.value % 10000 == 0) {
    std::snprintf(prefix, sizeof prefix, "%3.3u      : ", query.value / 10000);
  } else {
    std::snprintf(prefix, sizeof prefix, "%3.3u-%4.4u : ", query.value / 10000, query.value % 10000);
  }
  for (const UserZipRecord& record : UserRecords()) {
    if (!UserRecordMatches(record, query.value)) continue;
    std::string item = prefix;
    item += record.address;
    BlankFirstLineBreak(&item, kItemAddressStart);
    list.Add(item);
  }
}

int AddDictionaryItems(SearchList& list, const CodeQuery& query) {
  uint32_t count = 0;
  if (!LoadCodeGroupBlock(int(query.value / kZipGroupDivisor), &count)) return 0;
  int listed = 0;
  std::string item;
  const ZipEntry* entries = &CurrentEntry(0);
  // The codes from the query's value up to the next value of its length.
  uint32_t from = 0, to = count;
  if (CurrentBlockByCode()) {
    auto byCode = [](const ZipEntry& entry, uint32_t code) { return entry.code < code; };
    from = uint32_t(std::lower_bound(entries, entries + count, query.value, byCode) - entries);
    to = uint32_t(std::lower_bound(entries + from, entries + count, query.value + query.range, byCode) - entries);
  }
  for (uint32_t i = from; i < to; ++i) {
    uint32_t code = entries[i].code;
    if (code < query.value || code >= query.value + query.range) continue;
    if (!FormatZipEntry(i, &item)) continue;
    list.Add(item);
    ++listed;
  }
  return listed;
}

}  // namespace

int ZipAdr_Search_LB7(HWND list, char* code) {
  SearchList items(list, false);
  int listed = 0;
  if (ZipDictionaryLoaded() && code != nullptr && *code != '\0') {
    items.Clear();
    CodeQuery query;
    if (ReadCodeQuery(code, &query)) {
      AddUserItems(items, query);
      listed = AddDictionaryItems(items, query);
    }
  }
  // The extent is set once, to the client width when nothing was listed.
  items.FitExtent();
  return listed;
}

int GetZip_LB7(HWND list, HWND edit) {
  std::string item;
  if (!SelectedItemText(list, false, &item)) return 0;
  SetWindowTextA(edit, ItemCode(item).c_str());
  SendMessageA(edit, EM_SETSEL, 0, -1);
  return 1;
}

int ZipAdr_Search_CB7(HWND combo, char* code) {
  if (!ZipDictionaryLoaded() || code == nullptr || *code == '\0') return 0;
  HCURSOR previous = SetCursor(LoadCursorA(0, MAKEINTRESOURCEA(IDC_WAIT)));
  char kept[512] = {};
  GetWindowTextA(combo, kept, sizeof kept);
  SearchList items(combo, true);
  items.Clear();
  CodeQuery query;
  int listed = ReadCodeQuery(code, &query) ? AddDictionaryItems(items, query) : 0;
  SetWindowTextA(combo, kept);
  SetCursor(previous);
  return listed;
}

int GetZip_CB7(HWND combo) {
  std::string item;
  if (!SelectedItemText(combo, true, &item)) return 0;
  SetWindowTextA(combo, ItemCode(item).c_str());
  return 1;
}
