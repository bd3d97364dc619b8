// The loaded postal dictionary: its string tables and ranges, held for the process from the
// first InitZipAdrsData7 to the last FreeZipAdrsData7, and the two caches of entry blocks that
// the searches read on demand. One user-interface thread uses it at a time.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/ui_types.h"
#include "postal/zip_dictionary_format.h"

struct ZipStringTable {
  uint32_t count = 0;
  std::vector<char> area;  // every string ends inside it (checked when loaded)
  std::vector<uint32_t> offsets;
  // The strings by the first two bytes of their search forms (first x 256 + second, 0 for an
  // empty string): the heads in ascending order and the string indexes in the same order, so
  // that a search looks only at the strings that begin with a character of its text. Made for
  // the level tables and the prefecture tables.
  std::vector<uint16_t> sortedHeads;
  std::vector<uint32_t> byHead;
  // The search forms of the strings that hold digits ("第８町内" as "第八町内"): searches match
  // texts whose digits are kanji numerals. Made with the heads.
  std::unordered_map<uint32_t, std::string> numeralForms;
  // Every string's search form and its length, by string index. Made with the heads.
  std::vector<const char*> searchForms;
  std::vector<uint32_t> searchFormLengths;

  // String i (0-based), or null when i is not below count.
  const char* String(uint32_t i) const { return i < count ? area.data() + offsets[i] : nullptr; }
  // String i as the searches match it: its digits as kanji numerals.
  const char* SearchForm(uint32_t i) const { return i < searchForms.size() ? searchForms[i] : String(i); }
};

// Which entries of a block use each string, by table: pairs of string index (1-based, as the
// entries hold it) and entry place in the block, in ascending order.
struct ZipStringUsers {
  bool made = false;
  std::vector<std::pair<uint16_t, uint32_t>> byString[kZipStringTables];
  // The strings the block uses, by table, as the table's own index by head holds them (head of
  // the search form, then 0-based string index): a search of the block looks at these alone.
  std::vector<std::pair<uint16_t, uint32_t>> usedByHead[kZipStringTables];
};

// Which prefectures' tables hold a string the text begins with: bit p for prefecture p.
uint64_t PrefecturesBegunBy(const std::string& text);

// The first two bytes of a text as the indexes by head count them: a one-byte text (or one
// whose second byte ends it) by its byte alone.
inline uint16_t TextHead(const char* text) {
  auto first = static_cast<unsigned char>(text[0]);
  return uint16_t(first << 8 | (first == 0 ? 0 : static_cast<unsigned char>(text[1])));
}

// A prefecture-table string by its first four bytes as written (two double-byte characters),
// zeros after a shorter string's end.
struct ZipPrefectureStart {
  uint32_t head;
  uint8_t prefecture;
  uint32_t index;
  bool operator<(const ZipPrefectureStart& other) const { return head < other.head; }
};

// The first four bytes of a text as ZipPrefectureStart counts them.
inline uint32_t FourByteHead(const char* text, size_t size) {
  uint32_t head = 0;
  for (size_t i = 0; i < 4; ++i) head = head << 8 | (i < size ? static_cast<unsigned char>(text[i]) : 0u);
  return head;
}

// The town parts of a block's entries as Separate_Address cuts them (their levels joined up to
// the stop rule), each with the place of the first entry that has it, and which lengths occur:
// the entry an address begins with is found by looking up the address's heads.
struct ZipTownParts {
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  bool made = false;
  std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> firstPlace;
  std::vector<bool> lengths;
};

// The entries of one code group or prefecture, read from the file when first asked for.
struct ZipEntryCache {
  static constexpr uint16_t kEmpty = 0xFFFF;
  uint16_t holds = kEmpty;
  std::vector<ZipEntry> entries;
  bool byCode = false;         // the entries' codes ascend (a code lookup then reads a range)
  ZipStringUsers users;        // made for the address search on first use
  ZipTownParts townParts[2];   // made for Separate_Address on first use, without and with wards
};

struct ZipDictionary {
  ZipStringTable tables[kZipStringTables];
  ZipStringTable prefectureTables[kZipPrefectures];
  // Every string of four bytes or more of the per-prefecture tables by its head (then
  // prefecture and index), and the shorter non-empty ones: which prefectures a text may belong
  // to is one look-up. Made when loaded.
  std::vector<ZipPrefectureStart> prefectureStarts;
  std::vector<ZipPrefectureStart> shortPrefectureStrings;
  ZipEntryRange groups[kZipCodeGroups] = {};
  ZipEntryRange prefectures[kZipPrefectures] = {};
  uint32_t total = 0;
  std::string folder;  // the module folder, ending in a separator
  std::string path;    // of zipdic7.dat
  uint64_t entriesOffset = 0;
  uint64_t fileSize = 0;
  // Every block read stays in memory while the dictionary is loaded (the country's entries
  // take a few megabytes), so that each is read from the file once.
  ZipEntryCache groupCaches[kZipCodeGroups];
  ZipEntryCache prefectureCaches[kZipPrefectures];
  ZipEntryCache* current = nullptr;  // the block selected last
  int references = 0;
};

ZipDictionary& Dictionary();
// Whether a dictionary is loaded (the searches answer nothing otherwise).
bool ZipDictionaryLoaded();

// Counts a reference and loads the dictionary file from `folder` on the first one, with the
// progress bar (may be 0) moved from 0 to 100; then the user dictionary. 1 when available; 0
// with the count unchanged when the file is missing or damaged.
int InitZipDictionary(const std::string& folder, HWND progress);
// Drops a reference; the last one frees everything. Returns 1.
int FreeZipDictionary();

// String `index` (0-based) of string table `table` into `text`; false when there is none.
bool GetTableString(int table, uint32_t index, std::string* text);

// Make the entries of code group `group` (0 to 99) or of prefecture `prefecture` (0 to 46) the
// current entry block and give their number. False when there are none or they cannot be read.
bool LoadCodeGroupBlock(int group, uint32_t* count);
bool LoadPrefectureBlock(int prefecture, uint32_t* count);
// Entry `i` of the current block; the caller keeps below the count its block was loaded with.
const ZipEntry& CurrentEntry(uint32_t i);
// Whether the codes of the current block's entries ascend, as a code group's do in a file this
// system writes (a file from elsewhere may hold them otherwise).
bool CurrentBlockByCode();
// Which entries of the current block use each string (made when first asked for).
const ZipStringUsers& CurrentStringUsers();
// The town part of an entry as Separate_Address cuts it: its levels joined up to the first that
// ends in 町, 村 or 区, or in 市 unless `designatedCity` (then a ward may follow the city).
std::string EntryTownPart(const ZipEntry& entry, bool designatedCity);
// The town parts of the current block's entries (made when first asked for).
const ZipTownParts& CurrentTownParts(bool designatedCity);
