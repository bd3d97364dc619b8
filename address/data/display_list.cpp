/*
 * Chooses which loaded address records are shown, in what order and with what selection, and
 * counts them for the index tabs. The display list is a global block of entries that point into
 * the record array by index, so it is valid only for the records it was built from.
 * BuildDisplayList replaces it, ReorderDisplayList rearranges it in place, and the position
 * functions read or mark it; the address book holds the blocks and counts they share. A separate
 * block keeps search results, whose indexes must be moved when records are removed.
 */
#include "address/data/display_list.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "address/data/kind_priority.h"
#include "data/core/kana_width.h"
#include "data/core/sjis_bytes.h"
#include "platform/base/locked_block.h"
#include "util/records/prefs_tables.h"

namespace {

// The first characters of the tabs 1 to 11, after the reading is widened and made katakana.
constexpr const char* kTabRows[] = {
    "ァアィイゥウヴェエォオ",
    "ヵカガキギクグヶケゲコゴ",
    "サザシジスズセゼソゾ",
    "タダチヂッツヅテデトド",
    "ナニヌネノ",
    "ハバパヒビピフブプヘベペホボポ",
    "マミムメモ",
    "ャヤュユョヨ",
    "ラリルレロ",
    "ヮワヰヱヲン",
    "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ",
};

// Built once at the first call and only read afterwards.
const std::unordered_map<UINT, int16_t>& TabOfCharacter() {
  static const std::unordered_map<UINT, int16_t> tabs = [] {
    std::unordered_map<UINT, int16_t> map;
    // Each character in the rows takes two bytes, hence the step of 2. Tab n reads row n - 1, as
    // tab numbers start at 1.
    for (int16_t tab = 1; tab <= kLatinTab; ++tab)
      for (const char* c = kTabRows[tab - 1]; *c != '\0'; c += 2) map.emplace(CharCodeAt(c), tab);
    return map;
  }();
  return tabs;
}

// Divisions other than the three fixed ones count as groups.
uint16_t KindBit(DWORD division) {
  switch (division) {
    case kShopDivision:
      return kShopBit;
    case kPersonDivision:
      return kPersonBit;
    case kCompanyDivision:
      return kCompanyBit;
    default:
      return kGroupBit;
  }
}

// The kind (0 person, 1 company, 2 group, 3 shop) of a kind bit.
constexpr uint16_t kKindBits[4] = {kPersonBit, kCompanyBit, kGroupBit, kShopBit};

// Persons, companies and shops pass at once. A group's record passes only while its group can be
// found in the table, so without preferences no group record is shown.
bool PassesGroupRule(const AddressRecord& record) {
  if (!IsGroupDivision(record.division)) return true;
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return false;
  auto groups = GroupTable(*prefs);
  return FindListedGroup(groups, record.division, false) != nullptr;
}

}  // namespace

// An empty mask passes nothing, while a mask with a bit outside the four kinds passes everything,
// whatever its other bits say. Only a mask made purely of kind bits is compared with the division.
bool PassesKindMask(uint16_t mask, DWORD division) {
  constexpr uint16_t kAllBits = kPersonBit | kCompanyBit | kGroupBit | kShopBit;
  if (mask == 0) return false;
  if ((mask & ~kAllBits) != 0) return true;
  return (mask & KindBit(division)) != 0;
}

// Source 1 takes the person's reading, any other value the company's. An empty reading, or a first
// character that is in no row, gives kOtherTab.
int16_t IndexTabOf(const AddressRecord& record, int32_t readingSource) {
  const char* reading = readingSource == 1 ? record.reading : record.companyReading;
  char first[4] = {};
  // Only the first character counts; a half-width kana may bring its voicing mark with it.
  size_t length = strnlen(reading, 3);
  std::memcpy(first, reading, length);
  if (first[0] == '\0') return kOtherTab;
  // The tab follows from these three bytes alone: each byte triple is converted once, as the
  // tab counts go over every loaded record at each refresh.
  thread_local std::unordered_map<uint32_t, int16_t> known;
  // The bytes 0x82 0xA9 of か with nothing behind them make the key 0x82A900. In a longer reading
  // the third byte belongs to the next character, so one character can appear under several keys
  // with the same tab.
  const uint32_t bytes = uint32_t(uint8_t(first[0])) << 16 | uint32_t(uint8_t(first[1])) << 8 | uint8_t(first[2]);
  if (auto seen = known.find(bytes); seen != known.end()) return seen->second;
  char wide[8], katakana[8];
  ToFullWidthKana(first, sizeof first, wide, sizeof wide);
  // The rows hold katakana only, so か has to become カ before it is found in row 2.
  ToKatakana(wide, sizeof wide, katakana, sizeof katakana);
  auto found = TabOfCharacter().find(CharCodeAt(katakana));
  const int16_t tab = found != TabOfCharacter().end() ? found->second : kOtherTab;
  known.emplace(bytes, tab);
  return tab;
}

// The index is not checked here; it must lie within the records passed.
int16_t GetIndexTabOfRecord(int32_t readingSource, const AddressRecord* records, int recordIndex) {
  return IndexTabOf(records[recordIndex], readingSource);
}

// Leaves out the kind mask, which callers test separately. The secret test comes first because it
// is the cheapest, the group table last.
bool PassesListRules(const AddressRecord& record, int32_t readingSource, int16_t tab, int32_t hideSecret) {
  if (record.secret != 0 && hideSecret != 0) return false;
  if (tab != kAllTabs && IndexTabOf(record, readingSource) != tab) return false;
  return PassesGroupRule(record);
}

// The new list is complete before the old one is given up. A return of 0 has two meanings: with no
// matching records the old list is freed and the count is 0, while on a memory failure the old
// list stays and its count is reported.
HGLOBAL BuildDisplayList(uint16_t kindMask, int32_t readingSource, int16_t tab, int32_t hideSecret, int16_t* count) {
  AddressBook& book = TheAddressBook();
  *count = 0;
  if (book.recordCount <= 0 || book.records == 0) {
    FreeDisplayList();
    book.displayCount = 0;
    return 0;
  }
  std::vector<DisplayListEntry> taken;
  {
    LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(book.recordCount));
    // The loop repeats the tests of PassesListRules so that the group table is locked once and not
    // again for each group record. A change to those rules has to be made in both places, or the
    // tab counts will differ from the list.
    DataPrefs* prefs = CurrentDataPrefs();
    LockedBlock<const DivisionInf> groups(prefs != nullptr ? prefs->divisions : 0,
                                          prefs != nullptr ? prefs->divisionCount : 0);
    taken.reserve(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
      const AddressRecord& record = records[i];
      if (!PassesKindMask(kindMask, record.division)) continue;
      if (record.secret != 0 && hideSecret != 0) continue;
      if (tab != kAllTabs && IndexTabOf(record, readingSource) != tab) continue;
      if (IsGroupDivision(record.division) && FindListedGroup(groups, record.division, false) == nullptr) continue;
      // New entries start unselected, so rebuilding the list drops the selection.
      taken.push_back({static_cast<int16_t>(i), 0, 0});
    }
  }
  if (taken.empty()) {
    FreeDisplayList();
    book.displayCount = 0;
    return 0;
  }
  HGLOBAL list = NewBlockOf(taken.data(), taken.size() * sizeof(DisplayListEntry));
  if (list == 0) {
    ShowMemoryError();
    *count = book.displayCount;
    return 0;
  }
  SetDisplayList(list, static_cast<int16_t>(taken.size()));
  *count = book.displayCount;
  return list;
}

// The order function receives the records and the current list and answers with positions in that
// list; positions it leaves out disappear. For records 4, 7, 9 the answer 2, 0 leaves 9, 4 and a
// count of 2. It must name a position at most once, as the result goes back into the same block.
// All entries come out unselected.
std::vector<DisplayListEntry> ReorderDisplayList(const DisplayOrder& order) {
  AddressBook& book = TheAddressBook();
  std::vector<DisplayListEntry> kept;
  if (book.displayList == 0 || book.displayCount <= 0) return kept;
  LockedBlock<DisplayListEntry> list(book.displayList, static_cast<size_t>(book.displayCount));
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(std::max<int16_t>(book.recordCount, 0)));
  // Without readable data the list stays as it is, although the returned vector is empty.
  if (list.size() == 0 || records.size() == 0) return kept;
  const int count = static_cast<int>(list.size());
  const int recordCount = static_cast<int>(records.size());
  for (int position : order(records.begin(), recordCount, list.begin(), count)) {
    if (position < 0 || position >= count) continue;
    const int index = list[static_cast<size_t>(position)].recordIndex;
    if (index < 0 || index >= recordCount) continue;
    kept.push_back(DisplayListEntry{static_cast<int16_t>(index), 0, 0});
  }
  // Written back only after the loop, which still reads the old entries by position.
  std::copy(kept.begin(), kept.end(), list.begin());
  book.displayCount = static_cast<int16_t>(kept.size());
  return kept;
}

// Gives -1 for a position outside the list and also for an entry whose index no longer fits the
// loaded records.
int DisplayPosToRecordIndex(int position) {
  AddressBook& book = TheAddressBook();
  if (position < 0 || position >= book.displayCount) return -1;
  LockedBlock<const DisplayListEntry> list(book.displayList, static_cast<size_t>(book.displayCount));
  // The locked block may hold fewer entries than the count says.
  if (static_cast<size_t>(position) >= list.size()) return -1;
  int index = list[position].recordIndex;
  return index >= 0 && index < book.recordCount ? index : -1;
}

int32_t GetEntrySelection(int position) {
  AddressBook& book = TheAddressBook();
  if (position < 0 || position >= book.displayCount) return 0;
  LockedBlock<const DisplayListEntry> list(book.displayList, static_cast<size_t>(book.displayCount));
  return static_cast<size_t>(position) < list.size() ? list[position].selected : 0;
}

// Counts only the value 1; another non-zero mark is not taken as selected here.
int16_t CountSelectedEntries() {
  AddressBook& book = TheAddressBook();
  LockedBlock<const DisplayListEntry> list(book.displayList, static_cast<size_t>(std::max<int16_t>(book.displayCount, 0)));
  int16_t selected = 0;
  for (const DisplayListEntry& entry : list)
    if (entry.selected == 1) ++selected;
  return selected;
}

// Mode 1 sets the entry at the position, mode 2 those now selected, any other mode the whole list.
// The position must be valid in all modes, even where it is not used. Returns how many entries
// were set: mode 2 with value 0 and 3 of 10 selected clears those 3 and returns 3.
int16_t SetEntrySelection(int mode, int position, int32_t value) {
  AddressBook& book = TheAddressBook();
  if (book.displayList == 0 || position < 0 || position >= book.displayCount) return 0;
  LockedBlock<DisplayListEntry> list(book.displayList, static_cast<size_t>(book.displayCount));
  if (mode == 1) {
    if (static_cast<size_t>(position) >= list.size()) return 0;
    list[position].selected = value;
    return 1;
  }
  int16_t set = 0;
  for (DisplayListEntry& entry : list) {
    if (mode == 2 && entry.selected != 1) continue;
    entry.selected = value;
    ++set;
  }
  return set;
}

namespace {

// The counts of the last pass over the records, and what they were counted from: the records'
// version and block, the choices of the view and the group table the group rule reads. Every
// refresh of the table asks for them, and a pass goes over all the loaded records.
struct KeptTabCounts {
  bool valid = false;
  uint32_t version = 0;
  HGLOBAL records = 0;
  int16_t recordCount = 0;
  uint16_t kindMask = 0;
  int32_t readingSource = 0;
  int32_t hideSecret = 0;
  const DataPrefs* prefs = nullptr;
  // A copy of the table's bytes, because the table can change while the preferences pointer stays
  // the same.
  std::vector<char> groups;
  int16_t counts[kTabCounters] = {};
};
KeptTabCounts g_keptTabCounts;

std::vector<char> GroupTableBytes(const DataPrefs* prefs) {
  if (prefs == nullptr) return {};
  auto groups = GroupTable(*prefs);
  const char* bytes = reinterpret_cast<const char*>(groups.begin());
  return std::vector<char>(bytes, bytes + groups.size() * sizeof(DivisionInf));
}

}  // namespace

// Adds to the caller's counters and does not clear them, so they must be zeroed before the first
// call. If counts[1] holds 4 and 3 records belong to tab 2, it becomes 7.
void CountRecordsOfKinds(uint16_t kindMask, int32_t readingSource, int32_t hideSecret, int16_t counts[kTabCounters]) {
  AddressBook& book = TheAddressBook();
  const DataPrefs* prefs = CurrentDataPrefs();
  std::vector<char> groups = GroupTableBytes(prefs);
  KeptTabCounts& kept = g_keptTabCounts;
  // The records are gone over again as soon as one of these inputs differs; a new rule that reads
  // other data needs its own entry here, or old counts will be returned.
  if (!kept.valid || kept.version != LoadedRecordsVersion() || kept.records != book.records ||
      kept.recordCount != book.recordCount || kept.kindMask != kindMask || kept.readingSource != readingSource ||
      kept.hideSecret != hideSecret || kept.prefs != prefs || kept.groups != groups) {
    kept = KeptTabCounts{};
    kept.valid = true;
    kept.version = LoadedRecordsVersion();
    kept.records = book.records;
    kept.recordCount = book.recordCount;
    kept.kindMask = kindMask;
    kept.readingSource = readingSource;
    kept.hideSecret = hideSecret;
    kept.prefs = prefs;
    kept.groups = std::move(groups);
    LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(std::max<int16_t>(book.recordCount, 0)));
    for (const AddressRecord& record : records) {
      // All tabs are let through, since the tab of each passing record is what gets counted.
      if (!PassesKindMask(kindMask, record.division) || !PassesListRules(record, readingSource, kAllTabs, hideSecret))
        continue;
      // Tab 2 raises counts[1]; the last counter takes the total of all tabs.
      ++kept.counts[IndexTabOf(record, readingSource) - 1];
      ++kept.counts[kTabCounters - 1];
    }
  }
  for (int i = 0; i < kTabCounters; ++i) counts[i] = int16_t(counts[i] + kept.counts[i]);
}

// The lowest rank among the enabled kinds wins, and on a tie the lower kind number stays. With
// ranks 2, 0, 1, 3 and only person and group enabled, group wins with 1 against 2. Without
// preferences or an enabled kind the answer is 0, person.
int GetTopPriorityKind() {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return 0;
  // A priority number beyond the table falls back to its first row.
  const KindPriorityRow& row = KindPriorityTable[prefs->displayPriority < kKindPriorityRows ? prefs->displayPriority : 0];
  int best = 0;
  int bestRank = 4;
  for (int kind = 0; kind < 4; ++kind) {
    if ((prefs->addressDivisionFlags & kKindBits[kind]) == 0) continue;
    if (row.ranks[kind] < bestRank) {
      bestRank = row.ranks[kind];
      best = kind;
    }
  }
  return best;
}

// 0 covers missing preferences, a division that is no group and a group not in the table.
DWORD GetDivisionServerKey(DWORD division) {
  DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr || !IsGroupDivision(division)) return 0;
  auto groups = GroupTable(*prefs);
  for (const DivisionInf& group : groups)
    if (group.key == division) return group.serverNumber;
  return 0;
}

// Takes the entries with a non-zero selection as removed records and brings the kept results in
// line with the closed-up record array. A record must be listed only once, or the later indexes
// move too far.
int32_t RemoveFromSearchResults(const DisplayListEntry* entries, int16_t count) {
  AddressBook& book = TheAddressBook();
  if (book.keptCount < 1 || book.keptResults == 0) {
    if (book.keptResults != 0) GlobalFree(book.keptResults);
    book.keptResults = 0;
    // Nothing was kept, marked by -1; results that are all removed end with a count of 0 below.
    book.keptCount = -1;
    return 1;
  }
  std::vector<DisplayListEntry> kept;
  {
    LockedBlock<const DisplayListEntry> list(book.keptResults, static_cast<size_t>(book.keptCount));
    // Copied out so that the lock is gone before the block is replaced.
    kept.assign(list.begin(), list.end());
  }
  std::vector<int16_t> removed;
  for (int16_t i = 0; i < count; ++i)
    if (entries[i].selected != 0) removed.push_back(entries[i].recordIndex);
  std::vector<DisplayListEntry> left;
  for (const DisplayListEntry& entry : kept) {
    bool gone = false;
    // Each removed record in front moves an index down by one: with 1 and 5 removed, the results
    // 2, 5, 8 become 1 and 6.
    int16_t below = 0;
    for (int16_t index : removed) {
      if (index == entry.recordIndex) gone = true;
      if (index < entry.recordIndex) ++below;
    }
    if (!gone) left.push_back({static_cast<int16_t>(entry.recordIndex - below), 0, entry.spare});
  }
  if (left.empty()) {
    GlobalFree(book.keptResults);
    book.keptResults = 0;
    book.keptCount = 0;
    return 1;
  }
  // The old block is freed only once the new one exists, so a memory failure leaves the results in
  // place.
  HGLOBAL block = NewBlockOf(left.data(), left.size() * sizeof(DisplayListEntry));
  if (block == 0) {
    ShowMemoryError();
    return 0;
  }
  GlobalFree(book.keptResults);
  book.keptResults = block;
  book.keptCount = static_cast<int16_t>(left.size());
  return 1;
}
