#include "util/records/bulk_delete.h"

#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/store/division_table.h"
#include "data/store/find_keys.h"
#include "data/store/record_delete.h"
#include "data/store/record_write.h"
#include "util/holiday/holiday_record.h"
#include "util/records/address_parts.h"
#include "util/records/found_records.h"
#include "util/records/memo_tree_block.h"

namespace {

// Fields of the records this reads.
constexpr size_t kDivisionAt = 10;             // schedules, period schedules, to-dos, addresses, memos
constexpr size_t kRepeatEntryKindAt = 10;      // repeat masters
constexpr size_t kRepeatDivisionAt = 12;
constexpr size_t kLinkOwnerTableAt = 8;        // link records
constexpr size_t kLinkTargetTableAt = 18;
constexpr size_t kHolidayRuleKindAt = 73;      // the rule's target kind byte

bool IsLocal(int32_t division) { return IsServerDivision(division) == 0; }

RecKey KeyOf(const RecordBytes& record) { return FieldAt<RecKey>(record, 0); }

// Deletes the keys in order; false at the first that fails.
bool DeleteAll(int16_t type, const std::vector<RecKey>& keys) {
  for (const RecKey& key : keys)
    if (DeleteDBRecord(type, &key) != kDeleted) return false;
  return true;
}

// The keys of the records of the type that `wanted` picks.
template <class Pick>
std::vector<RecKey> KeysWhere(int16_t type, Pick wanted) {
  std::vector<RecKey> keys;
  for (const RecordBytes& record : FindAllRecords(type, RKEY_FND, nullptr))
    if (KeyOf(record).word[1] != 0 && wanted(record)) keys.push_back(KeyOf(record));
  return keys;
}

int16_t TypeOfIndex(int index) {
  constexpr int16_t types[] = {kScheduleType, kPeriodScheduleType, kTodoType, kAddressType, kMemoType, kHolidayType};
  return index >= 0 && index <= 5 ? types[index] : 0;
}

// Keeps the tree's first entry and the root folders that can be read; below a local root folder
// the memos are deleted and leave the tree. A tree that cannot be read is left alone.
bool DeleteLocalMemos() {
  RecordBytes stored = ReadRecord(kMemoTreeType, RecKey{});
  std::vector<MemoTreeEntry> entries;
  if (!ReadMemoTreeBlock(stored.data(), stored.size(), &entries)) return stored.empty();
  std::vector<MemoTreeEntry> kept;
  bool keepBelow = true;
  for (size_t i = 0; i < entries.size(); ++i) {
    const MemoTreeEntry& entry = entries[i];
    if (i == 0) {
      kept.push_back(entry);
    } else if (entry.depth == 1) {
      RecordBytes folder = ReadRecord(kMemoType, entry.key);
      if (folder.empty()) continue;
      kept.push_back(entry);
      keepBelow = !IsLocal(FieldAt<int32_t>(folder, kDivisionAt));
    } else if (keepBelow) {
      kept.push_back(entry);
    } else {
      DeleteDBRecord(kMemoType, &entry.key);  // a memo already gone leaves the tree all the same
    }
  }
  std::vector<BYTE> block = MakeMemoTreeBlock(kept);
  return RewriteDBRecord(kMemoTreeType, block.data(), static_cast<DWORD>(block.size())) == kRecordDone;
}

}  // namespace

VRN_API BOOL U_DeleteAllRecords(int index) {
  int16_t type = TypeOfIndex(index);
  if (type == 0) return FALSE;
  if (index <= 2) {
    auto ofKind = [index](const RecordBytes& master) {
      return FieldAt<uint16_t>(master, kRepeatEntryKindAt) == index &&
             IsLocal(FieldAt<int32_t>(master, kRepeatDivisionAt));
    };
    if (!DeleteAll(kRepeatType, KeysWhere(kRepeatType, ofKind))) return FALSE;
  }
  auto linksOfType = [type](const RecordBytes& link) {
    return FieldAt<uint16_t>(link, kLinkOwnerTableAt) == type || FieldAt<uint16_t>(link, kLinkTargetTableAt) == type;
  };
  if (!DeleteAll(kLinkType, KeysWhere(kLinkType, linksOfType))) return FALSE;
  if (index <= 3) {
    std::vector<RecKey> keys =
        KeysWhere(type, [](const RecordBytes& record) { return IsLocal(FieldAt<int32_t>(record, kDivisionAt)); });
    if (type != kAddressType) return DeleteAll(type, keys) ? TRUE : FALSE;
    // An address goes after its parts: a delete stopped halfway leaves none naming an address
    // that is gone, so the next try still finds them.
    for (const RecKey& address : keys) {
      for (const AddressPart& part : FindAddressParts(address))
        if (DeleteDBRecord(part.type, &part.key) != kDeleted) return FALSE;
      if (DeleteDBRecord(type, &address) != kDeleted) return FALSE;
    }
    return TRUE;
  }
  if (type == kMemoType) return DeleteLocalMemos() ? TRUE : FALSE;
  auto localRules = [](const RecordBytes& record) {
    return FieldAt<uint16_t>(record, offsetof(HolidayRecord, kind)) == kHolidayRuleRecord &&
           IsLocal(FieldAt<int32_t>(record, offsetof(HolidayRecord, division)));
  };
  return DeleteAll(kHolidayType, KeysWhere(kHolidayType, localRules)) ? TRUE : FALSE;
}

VRN_API BOOL U_DeleteAnivRecords(int selector) {
  auto ofKind = [selector](const RecordBytes& record) {
    uint8_t ruleKind = FieldAt<uint8_t>(record, kHolidayRuleKindAt);
    return FieldAt<uint16_t>(record, offsetof(HolidayRecord, kind)) == kHolidayRuleRecord &&
           IsLocal(FieldAt<int32_t>(record, offsetof(HolidayRecord, division))) &&
           (ruleKind == 2 || (ruleKind == 0 && selector == 7) || (ruleKind == 1 && selector == 8));
  };
  return DeleteAll(kHolidayType, KeysWhere(kHolidayType, ofKind)) ? TRUE : FALSE;
}
