/*
 * Answers questions about the loaded addresses by locking the address book's record block and,
 * where positions matter, its display list, whose rows point into the records by index. Single
 * records go out as newly allocated copies, while the key table gathers record indexes for a
 * scope, sorts them and writes out their keys. Indexes from list rows are checked against the
 * locked record count before use, since a row may name no loaded record.
 */
#include "address/data/list_exports.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "platform/base/locked_block.h"
#include "platform/base/text_compare.h"
#include "util/records/prefs_tables.h"

namespace {

// The width comes from the array type, so two fields of different widths do not compile.
template <size_t N>
int CompareText(const char (&a)[N], const char (&b)[N]) {
  return CompareCp932Text(a, b, N, false);
}

// The first slot that differs decides; later slots count only while all earlier ones are equal.
int ComparePhones(const char (&a)[kPhoneSlots][kPhoneWidth], const char (&b)[kPhoneSlots][kPhoneWidth]) {
  for (int i = 0; i < kPhoneSlots; ++i)
    if (int order = CompareText(a[i], b[i]); order != 0) return order;
  return 0;
}

// Whether `a` comes before `b`: by reading, name, company reading, company name and home phones,
// or (company order) by company reading, company name, reading, name and work phones; the key's
// second word settles the rest.
bool ComesBefore(const AddressRecord& a, const AddressRecord& b, bool byReading) {
  int order;
  if (byReading) {
    // Each comparison runs only while the ones before it gave 0, so `order` ends up holding the
    // first difference.
    if ((order = CompareText(a.reading, b.reading)) == 0 && (order = CompareText(a.name, b.name)) == 0 &&
        (order = CompareText(a.companyReading, b.companyReading)) == 0 &&
        (order = CompareText(a.companyName, b.companyName)) == 0)
      order = ComparePhones(a.phones, b.phones);
  } else {
    if ((order = CompareText(a.companyReading, b.companyReading)) == 0 &&
        (order = CompareText(a.companyName, b.companyName)) == 0 &&
        (order = CompareText(a.reading, b.reading)) == 0 && (order = CompareText(a.name, b.name)) == 0)
      order = ComparePhones(a.workPhones, b.workPhones);
  }
  if (order != 0) return order < 0;
  // std::sort does not keep equal elements in their earlier order, so this tie-break is what gives
  // records with the same texts a repeatable order.
  return a.key.word[1] < b.key.word[1];
}

// The rows of a list block that name a loaded record.
void CollectRows(HGLOBAL block, int16_t count, bool tickedOnly, size_t recordCount, std::vector<int>* indexes) {
  // A negative count must become 0 before the cast, which would otherwise turn -1 into an enormous
  // size.
  LockedBlock<const DisplayListEntry> rows(block, static_cast<size_t>(std::max<int16_t>(count, 0)));
  for (const DisplayListEntry& row : rows)
    if ((!tickedOnly || row.selected != 0) && row.recordIndex >= 0 && static_cast<size_t>(row.recordIndex) < recordCount)
      indexes->push_back(row.recordIndex);
}

HGLOBAL CopyOfRecord(const AddressRecord& record) {
  HGLOBAL block = NewBlockOf(&record, sizeof record);
  if (block == 0) ShowMemoryError();
  return block;
}

// The key is read as two 32-bit words, and both must match; a null key matches nothing.
bool HasKey(const AddressRecord& record, const int32_t* key) {
  return key != nullptr && record.key.word[0] == static_cast<DWORD>(key[0]) && record.key.word[1] == static_cast<DWORD>(key[1]);
}

// A copy of the record of the display entry `step` places from the one with `key`; null when
// there is none.
HGLOBAL NeighbourOf(const int32_t* key, int step) {
  AddressBook& book = TheAddressBook();
  if (book.recordCount <= 0 || book.displayCount < 2 || key == nullptr) return 0;
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(book.recordCount));
  LockedBlock<const DisplayListEntry> list(book.displayList, static_cast<size_t>(book.displayCount));
  // The bounds keep `position + step` inside the list: of five entries, a step of 1 searches
  // positions 0 to 3 and a step of -1 positions 1 to 4. A record at the end with no neighbour is
  // thus not found and gives null.
  size_t first = step > 0 ? 0 : 1;
  size_t last = step > 0 ? list.size() - 1 : list.size();
  for (size_t position = first; position < last; ++position) {
    int index = list[position].recordIndex;
    if (index < 0 || static_cast<size_t>(index) >= records.size() || !HasKey(records[index], key)) continue;
    int neighbour = list[position + step].recordIndex;
    // The first row found with the key decides: when its neighbour names no loaded record the
    // answer is null, and the search does not go on to a farther row.
    if (neighbour < 0 || static_cast<size_t>(neighbour) >= records.size()) return 0;
    return CopyOfRecord(records[neighbour]);
  }
  return 0;
}

}  // namespace

HGLOBAL VrnAdrsGetKeyTable(int32_t scope, int32_t sort) {
  AddressBook& book = TheAddressBook();
  if (book.records == 0 || book.recordCount <= 0) return 0;
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(book.recordCount));
  // Only indexes are collected and sorted; the records stay where they are in the locked block. An
  // unknown scope, or a result scope without a result dialog, leaves this empty and yields a table
  // with count 0, not null.
  std::vector<int> indexes;
  switch (scope) {
    case kAllRecordsScope:
      for (size_t i = 0; i < records.size(); ++i) indexes.push_back(static_cast<int>(i));
      break;
    case kSelectedScope:
      CollectRows(book.displayList, book.displayCount, true, records.size(), &indexes);
      break;
    case kMarkedScope:
      for (size_t i = 0; i < records.size(); ++i)
        if (records[i].mark == 1) indexes.push_back(static_cast<int>(i));
      break;
    case kResultRowsScope:
    case kTickedResultRowsScope:
      if (book.resultDialog != nullptr) {
        int16_t count = 0;
        HGLOBAL rows = book.resultDialog->ResultRows(&count);
        CollectRows(rows, count, scope == kTickedResultRowsScope, records.size(), &indexes);
      }
      break;
    default:
      break;
  }
  bool byReading = sort == kReadingOrder;
  std::sort(indexes.begin(), indexes.end(),
            [&](int a, int b) { return ComesBefore(records[a], records[b], byReading); });
  // The room is for every collected record, before secret ones are dropped. Of 5 records with 2
  // secret and hidden, the table has room for 5 keys but a count of 3, so a receiver must go by
  // the count and not by the block's size.
  HGLOBAL table = GlobalAlloc(GHND, sizeof(KeyTableHead) + sizeof(RecKey) * indexes.size());
  LockedBlock<char> bytes(table);
  if (bytes.data() == nullptr) {
    if (table != 0) GlobalFree(table);
    ShowMemoryError();
    return 0;
  }
  DataPrefs* prefs = CurrentDataPrefs();
  // Without preferences, secret records stay out.
  bool showSecret = prefs != nullptr && prefs->showSecret != 0;
  KeyTableHead head{0, 0};
  for (int index : indexes) {
    if (records[index].secret != 0 && !showSecret) continue;
    // The running count is also the write position, so a skipped secret record leaves no gap
    // between the keys.
    std::memcpy(bytes.begin() + sizeof head + sizeof(RecKey) * head.count, &records[index].key, sizeof(RecKey));
    ++head.count;
  }
  // The head goes in last because its count is known only after the secret records are filtered.
  std::memcpy(bytes.begin(), &head, sizeof head);
  return table;  // unlocked as it is handed on
}

int16_t VrnAdrsGetListCount() { return TheAddressBook().displayCount; }

// "Next" goes towards the top of the list: for the record at position 4 it gives the one at
// position 3.
HGLOBAL VrnAdrsGetNextRecord(const int32_t* key) { return NeighbourOf(key, -1); }

// "Prior" goes towards the bottom: from position 4 to position 5.
HGLOBAL VrnAdrsGetPriorRecord(const int32_t* key) { return NeighbourOf(key, 1); }

HGLOBAL VrnAdrsGetSelectRecord() {
  AddressBook& book = TheAddressBook();
  if (book.records == 0 || book.recordCount <= 0 || book.currentRecord < 0 || book.currentRecord >= book.recordCount)
    return 0;
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(book.recordCount));
  // The index is checked again, now against the number of records the locked block offers rather
  // than the book's own count.
  if (static_cast<size_t>(book.currentRecord) >= records.size()) return 0;
  return CopyOfRecord(records[book.currentRecord]);
}

int32_t VrnAdrsKeyToListPos(const int32_t* key) {
  AddressBook& book = TheAddressBook();
  if (book.records == 0 || book.recordCount <= 0 || book.displayList == 0 || key == nullptr) return -1;
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(book.recordCount));
  LockedBlock<const DisplayListEntry> list(book.displayList, static_cast<size_t>(std::max<int16_t>(book.displayCount, 0)));
  // Rows that name no loaded record are passed over but still counted, so the result is a position
  // in the whole display list.
  for (size_t position = 0; position < list.size(); ++position) {
    int index = list[position].recordIndex;
    if (index >= 0 && static_cast<size_t>(index) < records.size() && HasKey(records[index], key))
      return static_cast<int32_t>(position);
  }
  return -1;
}
