#include "data/store/sync_appliers.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/core/debug_log.h"
#include "data/core/rec_key.h"
#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/server/record_server_keys.h"
#include "data/settings/data_prefs.h"
#include "data/settings/prefs_handles.h"
#include "data/store/deletion_records.h"
#include "data/store/division_table.h"
#include "data/store/memo_links.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "data/store/table_data.h"
#include "platform/base/global_memory.h"

namespace {

constexpr size_t kHolidaySize = 352;
constexpr size_t kHolidayKindOffset = 8;
constexpr size_t kHolidayWeekOffset = 38;
constexpr size_t kHolidayMonthsOffset = 40;
constexpr size_t kHolidayWord88 = 88;
constexpr int kHolidayReplace = 1;
// A table entry's key words, which the server numbering rewrites.
constexpr size_t kTableKeyWordsSize = 8;
constexpr int kHolidayCombine = 2;

int16_t LocalOnly(int type) { return static_cast<int16_t>(type + kLocalOnlyType); }

template <class T>
T ValueAt(const void* record, size_t at) {
  T value;
  std::memcpy(&value, static_cast<const BYTE*>(record) + at, sizeof value);
  return value;
}

template <class T>
void PutAt(void* record, size_t at, T value) {
  std::memcpy(static_cast<BYTE*>(record) + at, &value, sizeof value);
}

RecKey KeyAt(const void* record, size_t at = 0) { return ValueAt<RecKey>(record, at); }

// A record read through the record calls, freed with the object.
class LocalRecord {
 public:
  LocalRecord(int type, const RecKey& key) : block_(ReadDBRecord(static_cast<int16_t>(type), &key)) {}
  ~LocalRecord() {
    if (block_ != 0) GlobalFree(block_);
  }
  LocalRecord(const LocalRecord&) = delete;
  LocalRecord& operator=(const LocalRecord&) = delete;
  bool found() const { return block_ != 0; }
  BYTE* bytes() { return block_ != 0 ? static_cast<BYTE*>(GlobalLock(block_)) : nullptr; }
  size_t size() const { return block_ != 0 ? GlobalSize(block_) : 0; }

 private:
  HGLOBAL block_;
};

// Writes a record locally, or rewrites it when it is there already.
bool StoreLocally(int type, void* record, size_t length) {
  if (WriteDBRecord(LocalOnly(type), record, static_cast<DWORD>(length)) == 1) return true;
  return RewriteDBRecord(LocalOnly(type), record, static_cast<DWORD>(length)) == 1;
}

uint16_t HolidayMergeMode() {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr || prefs->servers == 0) return 0;
  const auto* entries = static_cast<const ServerInf*>(GlobalLock(prefs->servers));
  size_t count = std::min<size_t>(prefs->serverCount, GlobalSize(prefs->servers) / sizeof(ServerInf));
  uint16_t mode = 0;
  for (size_t i = 0; i < count; ++i)
    if (entries[i].number == static_cast<DWORD>(GetCurrentServerID())) mode = entries[i].holidayMerge;
  GlobalUnlock(prefs->servers);
  return mode;
}

// A holiday rule is stored as it came; a year record is merged into the local year record of
// its key, whose masks the server's replace or are combined with.
bool ApplyHoliday(void* record, size_t length, int kind, int holidayMode) {
  if (length < kHolidaySize) return false;
  uint16_t recordKind = ValueAt<uint16_t>(record, kHolidayKindOffset);
  if (recordKind != 0) {
    if (kind != kSyncAllData || GetRecordDivision(kHolidayType, record) <= kCompanyDivision) return true;
    return StoreLocally(kHolidayType, record, length);
  }
  RecKey key = KeyAt(record);
  PutRecordKeyServer(kHolidayType, &key, 0);
  std::memcpy(record, &key, sizeof key);
  int mode = holidayMode < 0 ? HolidayMergeMode() : holidayMode + 1;
  LocalRecord local(kHolidayType, key);
  if (!local.found() || local.size() < kHolidaySize)
    return WriteDBRecord(LocalOnly(kHolidayType), record, kHolidaySize) == 1;
  BYTE* mine = local.bytes();
  if (mode == kHolidayReplace || mode == kHolidayCombine) {
    bool combine = mode == kHolidayCombine;
    auto merge16 = [&](size_t at) {
      uint16_t value = ValueAt<uint16_t>(record, at);
      PutAt<uint16_t>(mine, at, combine ? static_cast<uint16_t>(ValueAt<uint16_t>(mine, at) | value) : value);
    };
    merge16(kHolidayWeekOffset);
    merge16(kHolidayWord88);
    for (size_t month = 0; month < 12; ++month) {
      size_t at = kHolidayMonthsOffset + 4 * month;
      uint32_t value = ValueAt<uint32_t>(record, at);
      PutAt<uint32_t>(mine, at, combine ? ValueAt<uint32_t>(mine, at) | value : value);
    }
  }
  return RewriteDBRecord(LocalOnly(kHolidayType), mine, kHolidaySize) == 1;
}

// A top-level memo keeps its place in the local chain, or is added at its end. The memo is
// stored even when a link to it could not be, but the sync then counts it as failed.
bool ApplyMemo(void* record, size_t length) {
  if (length < kMemoMinimumSize) return false;
  bool linked = true;
  RecKey owner = KeyAt(record, kMemoOwnerLink);
  if (GetRecordKeySerial(kMemoType, &owner) == 0) {
    RecKey key = KeyAt(record);
    LocalRecord local(kMemoType, key);
    if (local.found() && local.size() >= kMemoMinimumSize) {
      std::memcpy(static_cast<BYTE*>(record) + kMemoNextLink, local.bytes() + kMemoNextLink, sizeof(RecKey));
      std::memcpy(static_cast<BYTE*>(record) + kMemoPreviousLink, local.bytes() + kMemoPreviousLink, sizeof(RecKey));
    } else {
      RecKey anchorKey{};
      LocalRecord anchor(kMemoType, anchorKey);
      if (anchor.found() && anchor.size() >= kMemoMinimumSize) {
        BYTE* head = anchor.bytes();
        RecKey last = KeyAt(head, kMemoPreviousLink);
        PutAt(record, kMemoNextLink, anchorKey);
        PutAt(record, kMemoPreviousLink, last);
        PutAt(head, kMemoPreviousLink, key);
        if (GetRecordKeySerial(kMemoType, &last) == 0) {
          PutAt(head, kMemoNextLink, key);
        } else {
          LocalRecord before(kMemoType, last);
          if (before.found() && before.size() >= kMemoMinimumSize) {
            PutAt(before.bytes(), kMemoNextLink, key);
            linked = RewriteDBRecord(LocalOnly(kMemoType), before.bytes(), static_cast<DWORD>(before.size())) == 1;
          }
        }
        linked = RewriteDBRecord(LocalOnly(kMemoType), head, static_cast<DWORD>(anchor.size())) == 1 && linked;
      }
    }
  }
  return StoreLocally(kMemoType, record, length) && linked;
}

// A link is kept only when both records it joins belong to the current server.
bool ApplyLink(void* record, size_t length) {
  DWORD server = static_cast<DWORD>(GetCurrentServerID());
  RecKey first = KeyAt(record, 10), second = KeyAt(record, 20);
  if (GetRecKeyServer(kLinkType, &first) != server || GetRecKeyServer(kLinkType, &second) != server) return true;
  RecKey own = KeyAt(record);
  SetRecordKeyServer(kLinkType, &own, server);
  std::memcpy(record, &own, sizeof own);
  return StoreLocally(kLinkType, record, length);
}

// A deletion the server passes on removes the local copy, quietly and locally only.
bool ApplyDeletion(void* record, size_t length) {
  if (length < sizeof(DeleteInfo)) return false;
  DeleteInfo info;
  std::memcpy(&info, record, sizeof info);
  // The packed record's key is copied out before its address is taken.
  const RecKey deleted = info.deletedKey;
  int messages = SetMessageEnable(kMessageSilent);
  if (IsTableRecordType(info.deletedType)) {
    DeleteTableData(info.deletedType, deleted.word[0] != 0 ? deleted.word[0] : deleted.word[1]);
  } else {
    // Local only, and quiet rather than skipped: a skipped call deletes nothing.
    int32_t quiet = SetSeverSkipMode(kSilenceAllServers);
    if (info.deletedType == kMemoType) {
      DeleteLocalMemoRecord(&deleted);
    } else {
      DeleteDBRecord(LocalOnly(info.deletedType), &deleted);
    }
    SetSeverSkipMode(quiet);
  }
  SetMessageEnable(messages);
  return true;
}

void CopyGroupFields(const DivisionRecord& group, DivisionInf* entry) {
  entry->state = group.state;
  std::memcpy(entry->name, group.name, sizeof entry->name);
  entry->value46 = group.value42;
  std::memcpy(entry->text48, group.text44, sizeof entry->text48);
  entry->value58 = group.value54;
  std::memcpy(entry->text60, group.text56, sizeof entry->text60);
  entry->value70 = group.value66;
  entry->value72 = group.value68;
}

// A new division entry for a group of a server, with the group record written first.
bool AddDivisionInf2(DivisionRecord* group, int server) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return false;
  group->serverNumber = static_cast<DWORD>(server);
  if (server != 0 && WriteDBRecord(LocalOnly(kDivisionType), group, sizeof *group) != 1) return false;
  size_t count = prefs->divisions != 0 ? std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf)) : 0;
  HGLOBAL grown = prefs->divisions != 0 ? GlobalReAlloc(prefs->divisions, (count + 1) * sizeof(DivisionInf), GMEM_MOVEABLE | GMEM_ZEROINIT)
                                        : GlobalAlloc(GHND, sizeof(DivisionInf));
  if (grown == 0) {
    DebugPrintf(" <AddDivisionInf2> 失敗 code=%d Name=%.32s RecKey=%08x ServerDivision=%d ServerKey=%d", 8,
                group->name, group->key.word[0], group->serverDivision, server);
    if (server != 0) DeleteDBRecord(LocalOnly(kDivisionType), &group->key);
    return false;
  }
  prefs->divisions = grown;
  if (prefs->divisionKeyCounter < 2) prefs->divisionKeyCounter = 2;
  DivisionInf entry{};
  entry.key = static_cast<DWORD>(++prefs->divisionKeyCounter);
  std::memcpy(entry.recordKey, &group->key, sizeof entry.recordKey);
  CopyGroupFields(*group, &entry);
  entry.serverKey = group->serverDivision;
  entry.syncTime = group->value88;
  entry.serverNumber = group->serverNumber;
  auto* entries = static_cast<DivisionInf*>(GlobalLock(prefs->divisions));
  entries[count] = entry;
  GlobalUnlock(prefs->divisions);
  prefs->divisionCount = static_cast<uint16_t>(count + 1);
  DebugPrintf(" <AddDivisionInf2> 成功 DivisionKey=%d Name=%.32s RecKey=%08x ServerDivision=%d ServerKey=%d",
              static_cast<int>(entry.key), group->name, group->key.word[0], group->serverDivision, server);
  return true;
}

}  // namespace

bool IsRecordSizeOfType(int type, size_t length) {
  const RecordTypeAttr* attr = FindRecordTypeAttr(type);
  if (attr == nullptr) return false;
  return attr->variable != 0 ? length >= attr->fixedSize : length == attr->fixedSize;
}

bool CheckDvsnRecord(void* record, size_t length, int server) {
  if (length < sizeof(DivisionRecord)) return false;
  DivisionRecord group;
  std::memcpy(&group, record, sizeof group);
  DebugPrintf(" <CheckDvsnRecord> Start Name=%.32s RecKey=%08x ServerDivision=%d ServerKey=%d", group.name,
              group.key.word[0], group.serverDivision, server);
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return false;
  DivisionInf* found = nullptr;
  auto* entries = prefs->divisions != 0 ? static_cast<DivisionInf*>(GlobalLock(prefs->divisions)) : nullptr;
  size_t count = entries != nullptr ? std::min<size_t>(prefs->divisionCount, GlobalSize(prefs->divisions) / sizeof(DivisionInf)) : 0;
  for (size_t i = 0; i < count && found == nullptr; ++i)
    if (entries[i].state != 1 && entries[i].serverKey == group.serverDivision && entries[i].serverNumber != 0 &&
        entries[i].serverNumber == static_cast<DWORD>(server))
      found = &entries[i];
  if (found == nullptr) {
    if (entries != nullptr) GlobalUnlock(prefs->divisions);
    bool added = AddDivisionInf2(&group, server);
    if (added) DebugPrintf(" <CheckDvsnRecord> Exit 成功 %s Key=%d", "新規Division", static_cast<int>(prefs->divisionKeyCounter));
    else DebugPrintf(" <CheckDvsnRecord> Exit 失敗 code=%d", -1);
    return added;
  }
  bool done = true;
  if (server != 0) {
    std::memcpy(&group.key, found->recordKey, sizeof group.key);
    group.serverNumber = static_cast<DWORD>(server);
    CopyGroupFields(group, found);
    int key = static_cast<int>(found->key);
    GlobalUnlock(prefs->divisions);
    done = StoreLocally(kDivisionType, &group, sizeof group);
    DebugPrintf(" <CheckDvsnRecord> Exit 成功 %s Key=%d", "既存Division", key);
    return done;
  }
  GlobalUnlock(prefs->divisions);
  return done;
}

bool ApplySyncRecord(int type, void* record, size_t length, int kind, int holidayMode) {
  if (!IsRecordSizeOfType(type, length)) return false;
  switch (type) {
    case kHolidayType: return ApplyHoliday(record, length, kind, holidayMode);
    case kMemoType: return ApplyMemo(record, length);
    case kLinkType: return ApplyLink(record, length);
    case kDivisionType: return CheckDvsnRecord(record, length, GetCurrentServerID());
    case kDeleteInfoType: return ApplyDeletion(record, length);
    case kAddressType:
      // Addresses of the built-in divisions stay the user's own.
      if (GetRecordDivision(type, record) <= kCompanyDivision) return true;
      return StoreLocally(type, record, length);
    default: return StoreLocally(type, record, length);
  }
}

bool IsSyncBlockOfType(int type, size_t length, int count) {
  if (!IsTableRecordType(type)) return IsRecordSizeOfType(type, length);
  if (count <= 0 || length % static_cast<size_t>(count) != 0) return false;
  return length / static_cast<size_t>(count) >= kTableKeyWordsSize;
}

bool ApplySyncTable(int type, void* block, size_t length, int count) {
  if (!IsSyncBlockOfType(type, length, count)) return false;
  size_t size = length / static_cast<size_t>(count);
  bool all = true;
  for (int i = 0; i < count; ++i) {
    BYTE* entry = static_cast<BYTE*>(block) + static_cast<size_t>(i) * size;
    ChangeRecordServerKeys(type, entry, 0, static_cast<DWORD>(GetCurrentServerID()), TRUE);
    if (WriteTableData(static_cast<int16_t>(type), entry, static_cast<int>(size)) != 1 &&
        RewriteTableData(static_cast<int16_t>(type), entry, static_cast<int>(size)) != 1)
      all = false;
  }
  return all;
}
