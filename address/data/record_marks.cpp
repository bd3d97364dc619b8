/*
 * Reads, counts and sets the mark of the loaded address records. The readers lock the book's
 * records and display list just for the call. The setter does not write into the loaded block: it
 * gathers altered copies, hands them over as the pending change and commits them between the start
 * and the end of a server-access task.
 */
#include "address/data/record_marks.h"

#include <cstring>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "data/core/record_type_numbers.h"
#include "data/server/net_state.h"
#include "platform/base/locked_block.h"

namespace {

// Acts as a toggle in mode 2 alone; in the other modes the value is stored as given.
constexpr uint16_t kToggle = 2;

// A new block of the records, 0 after the memory message.
HGLOBAL BlockOf(const std::vector<AddressRecord>& records) {
  HGLOBAL block = NewBlockOf(records.data(), records.size() * sizeof(AddressRecord));
  if (block == 0) ShowMemoryError();
  return block;
}

}  // namespace

uint16_t GetRecordMark(int recordIndex) {
  AddressBook& book = TheAddressBook();
  if (recordIndex < 0 || recordIndex >= book.recordCount) return 0;
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(book.recordCount));
  return static_cast<size_t>(recordIndex) < records.size() ? records[recordIndex].mark : 0;
}

int16_t CountMarkedRecordsInList() {
  AddressBook& book = TheAddressBook();
  // A negative count is raised to 0 first, since a cast to size_t would turn it into a huge number
  // of entries.
  LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(std::max<int16_t>(book.recordCount, 0)));
  LockedBlock<const DisplayListEntry> list(book.displayList, static_cast<size_t>(std::max<int16_t>(book.displayCount, 0)));
  int16_t marked = 0;
  for (const DisplayListEntry& entry : list)
    if (entry.recordIndex >= 0 && static_cast<size_t>(entry.recordIndex) < records.size() &&
        records[entry.recordIndex].mark == 1)
      ++marked;
  return marked;
}

int32_t SetRecordMark(int mode, int recordIndex, uint16_t value) {
  AddressBook& book = TheAddressBook();
  if (book.records == 0 || recordIndex < 0 || recordIndex >= book.recordCount) return 0;
  std::vector<AddressRecord> changed;
  {
    LockedBlock<const AddressRecord> records(book.records, static_cast<size_t>(book.recordCount));
    auto take = [&](int index, bool toggle) {
      if (index < 0 || static_cast<size_t>(index) >= records.size()) return;
      AddressRecord record = records[index];
      // A toggle turns 1 into 0 and anything else into 1. It starts from the loaded record, which
      // stays as it was, so a record listed twice gives two equal copies instead of flipping back.
      uint16_t mark = toggle ? (record.mark == 1 ? 0 : 1) : value;
      if (record.mark == mark) return;
      record.mark = mark;
      changed.push_back(record);
    };
    if (mode == 1) {
      take(recordIndex, false);
    } else if (mode == 2 || mode == 3) {
      LockedBlock<const DisplayListEntry> list(book.displayList, static_cast<size_t>(std::max<int16_t>(book.displayCount, 0)));
      for (const DisplayListEntry& entry : list)
        if (mode == 3 || entry.selected == 1) take(entry.recordIndex, mode == 2 && value == kToggle);
    } else {
      for (size_t i = 0; i < records.size(); ++i) take(static_cast<int>(i), false);
    }
  }
  // The inner scope has released its locks on the records and the list by now, so the commit runs
  // with neither held here.
  ResetPendingChange();
  if (changed.empty()) return 1;
  HGLOBAL block = BlockOf(changed);
  if (block == 0) return 0;
  PendingChange& pending = *GetPendingChange();
  pending.addresses = {kUpdateChange, static_cast<int16_t>(changed.size()), block};
  StartServerAccessTask(1, kAddressType);
  int32_t result = CommitPendingChanges(0);
  EndServerAccessTask(1, kAddressType);
  ClearPendingChange();
  return result;
}
