#include "address/data/search_run.h"

#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "address/data/search_evaluation.h"
#include "address/data/search_progress.h"
#include "platform/base/locked_block.h"

namespace {

enum class Test { Search, Refilter, SearchAll };

// The records are 2,468 bytes apart, too far for the processor to see the walk coming: the head
// of a record some places ahead (kind, secret flag, name, reading) is asked for while this one
// is tested, so that the pass does not wait for memory at every record.
constexpr int kPrefetchDistance = 8;
void PrefetchHead(const LockedBlock<const AddressRecord>& records, const DisplayListEntry* list, int at, int count) {
  if (at >= count) return;
  int index = list[at].recordIndex;
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return;
  const char* head = reinterpret_cast<const char*>(&records[index]);
  __builtin_prefetch(head);
  __builtin_prefetch(head + 64);
  __builtin_prefetch(head + offsetof(AddressRecord, reading) + sizeof(AddressRecord::reading) - 1);
}

// The entries taken by the test, or -1 when stopped; `taken` gets them.
int Run(Test test, uint16_t kindMask, int32_t readingSource, int16_t tab, int32_t hideSecret,
        const DisplayListEntry* list, int16_t count, std::vector<DisplayListEntry>* taken) {
  AddressBook& book = TheAddressBook();
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(book.recordCount));
  SearchProgress progress(count, "住所録ﾃﾞｰﾀを検索中です...");
  std::optional<SearchJointNames> jointNames;
  if (test != Test::Refilter && SearchReadsJointNames()) jointNames.emplace();
  taken->reserve(static_cast<size_t>(count));
  for (int16_t i = 0; i < count; ++i) {
    if (progress.Stopped(i)) return -1;
    PrefetchHead(records, list, i + kPrefetchDistance, count);
    int index = list[i].recordIndex;
    if (index < 0 || static_cast<size_t>(index) >= records.size()) continue;
    const AddressRecord& record = records[index];
    bool take;
    switch (test) {
      case Test::Refilter:
        take = PassesKindMask(kindMask, record.division) && (tab == kAllTabs || IndexTabOf(record, readingSource) == tab);
        break;
      case Test::SearchAll:
        take = PassesKindMask(kindMask, record.division) && PassesListRules(record, readingSource, tab, hideSecret) &&
               EvaluateSearch(record) == 1;
        break;
      default:
        take = PassesListRules(record, readingSource, tab, hideSecret) && EvaluateSearch(record) == 1;
        break;
    }
    if (take) taken->push_back({list[i].recordIndex, 0, 0});
  }
  return static_cast<int>(taken->size());
}

bool NothingToDo(const DisplayListEntry* list, int16_t count) {
  return list == nullptr || count <= 0 || TheAddressBook().records == 0 || TheAddressBook().recordCount <= 0;
}

int16_t WriteOver(DisplayListEntry* list, const std::vector<DisplayListEntry>& taken) {
  std::memcpy(list, taken.data(), taken.size() * sizeof(DisplayListEntry));
  return static_cast<int16_t>(taken.size());
}

}  // namespace

int16_t RunSearchOnList(uint16_t kindMask, int32_t readingSource, int16_t tab, int32_t hideSecret,
                        DisplayListEntry* list, int16_t count, int32_t refilter) {
  if (NothingToDo(list, count)) {
    if (refilter != 0) {
      FreeDisplayList();
      TheAddressBook().displayCount = 0;
    }
    return 0;
  }
  std::vector<DisplayListEntry> taken;
  if (Run(refilter != 0 ? Test::Refilter : Test::Search, kindMask, readingSource, tab, hideSecret, list, count, &taken) < 0)
    return -1;
  if (refilter == 0) return WriteOver(list, taken);
  if (taken.empty()) {
    SetDisplayList(0, 0);
    return 0;
  }
  HGLOBAL block = NewBlockOf(taken.data(), taken.size() * sizeof(DisplayListEntry));
  if (block == 0) {
    ShowMemoryError();
    return 0;
  }
  SetDisplayList(block, static_cast<int16_t>(taken.size()));
  return static_cast<int16_t>(taken.size());
}

int16_t RunSearchOnAll(uint16_t kindMask, int32_t readingSource, int16_t tab, int32_t hideSecret,
                       DisplayListEntry* list, int16_t count) {
  if (NothingToDo(list, count)) return 0;
  std::vector<DisplayListEntry> taken;
  if (Run(Test::SearchAll, kindMask, readingSource, tab, hideSecret, list, count, &taken) < 0) return -1;
  return WriteOver(list, taken);
}

void CountListEntriesOfKinds(uint16_t kindMask, int32_t readingSource, int32_t hideSecret,
                             const DisplayListEntry* list, int16_t count, int16_t counts[kTabCounters]) {
  AddressBook& book = TheAddressBook();
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(std::max<int16_t>(book.recordCount, 0)));
  for (int16_t i = 0; list != nullptr && i < count; ++i) {
    int index = list[i].recordIndex;
    if (index < 0 || static_cast<size_t>(index) >= records.size()) continue;
    const AddressRecord& record = records[index];
    if (!PassesKindMask(kindMask, record.division) || !PassesListRules(record, readingSource, kAllTabs, hideSecret) ||
        EvaluateSearch(record) != 1)
      continue;
    ++counts[IndexTabOf(record, readingSource) - 1];
    ++counts[kTabCounters - 1];
  }
}
