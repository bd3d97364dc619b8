#include "util/mail/mail_records.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/division_table.h"
#include "data/store/memo_links.h"
#include "data/store/record_write.h"
#include "util/records/found_records.h"

namespace {

// Every received entry, address and memo carries this in its byte 9.
constexpr BYTE kReceivedByMail = 2;
constexpr size_t kReceivedMarkAt = 9;
constexpr size_t kDivisionAt = 10;
// A dependant names its address by the key at 8.
constexpr size_t kOwnerAddressAt = 8;
// Memo records: the container byte (owners and folders), the title.
constexpr size_t kMemoContainerAt = 14;
constexpr size_t kMemoTitleAt = 70;
constexpr size_t kMemoTitleBytes = 128;
// A previous link with this second word: after the owner's last child.
constexpr DWORD kAfterLastChild = 0xFFFFFFFF;

// The least bytes a record of the type needs for the fields the intake writes: its key, the
// received mark and its division; a dependant's owner key; a memo's links (the data library
// takes no shorter memo).
size_t LeastBytes(int16_t type) {
  switch (type) {
    case kHistoryType:
    case kPictureType:
    case kJointNamesType: return kOwnerAddressAt + sizeof(RecKey);
    case kMemoType: return kMemoMinimumSize;
    default: return kDivisionAt + sizeof(DWORD);
  }
}

DWORD Division(const std::vector<BYTE>& record) { return FieldAt<DWORD>(record, kDivisionAt); }

void PutKey(std::vector<BYTE>& record, size_t at, RecKey key) { std::memcpy(record.data() + at, &key, sizeof key); }

// Links a memo in as the last child of `owner`.
void PlaceUnder(std::vector<BYTE>& memo, RecKey owner) {
  PutKey(memo, kMemoNextLink, RecKey{});
  PutKey(memo, kMemoPreviousLink, RecKey{{0, kAfterLastChild}});
  PutKey(memo, kMemoFirstChildLink, RecKey{});
  PutKey(memo, kMemoLastChildLink, RecKey{});
  PutKey(memo, kMemoOwnerLink, owner);
}

// The top-level folder of a division, found along the chain below the root memo.
bool FindFolder(DWORD division, RecKey* folder) {
  RecordBytes record = ReadRecord(int16_t(kMemoType), RecKey{});
  // The chain is the file's own, but a damaged one must not hold the intake forever.
  for (int steps = 0; steps < 100000 && !record.empty(); ++steps) {
    RecKey next = FieldAt<RecKey>(record, kMemoNextLink);
    if (next.word[1] == 0) return false;
    record = ReadRecord(int16_t(kMemoType), next);
    if (record.size() > kMemoContainerAt && record[kMemoContainerAt] == 1 && Division(record) == division) {
      *folder = next;
      return true;
    }
  }
  return false;
}

}  // namespace

bool MailRecordIntake::WriteNew(int16_t type, std::vector<BYTE>& record, DWORD division) {
  RecKey key{};
  if (!MakeNewRecKey(type, &key, int(division), nullptr, nullptr)) return false;
  PutKey(record, 0, key);
  return WriteDBRecord(type, record.data(), DWORD(record.size())) == kRecordDone;
}

void MailRecordIntake::Take(int16_t type, std::vector<BYTE> record) {
  if (record.size() < LeastBytes(type)) {
    // A short address still takes its dependants' owner away: they must not go to the last one.
    if (type == kAddressType) hasOwner_ = false;
    return;
  }
  switch (type) {
    case kScheduleType:
    case kPeriodScheduleType:
    case kTodoType:
      record[kReceivedMarkAt] = kReceivedByMail;
      if (WriteNew(type, record, Division(record)))
        reloads_ |= type == kTodoType ? kMailReloadToDos : kMailReloadSchedules;
      break;
    case kAddressType:
      record[kReceivedMarkAt] = kReceivedByMail;
      hasOwner_ = WriteNew(type, record, Division(record));
      if (!hasOwner_) break;
      owner_ = FieldAt<RecKey>(record, 0);
      ownerDivision_ = Division(record);
      reloads_ |= kMailReloadAddresses;
      break;
    case kHistoryType:
    case kPictureType:
    case kJointNamesType:
      if (!hasOwner_) break;
      PutKey(record, kOwnerAddressAt, owner_);
      WriteNew(type, record, ownerDivision_);
      break;
    case kMemoType:
      TakeMemo(record);
      break;
    default:
      break;
  }
}

void MailRecordIntake::TakeMemo(std::vector<BYTE>& memo) {
  DWORD division = Division(memo);
  RecKey folder{};
  if (!FindFolder(division, &folder)) {
    std::vector<BYTE> made(kMemoMinimumSize, 0);
    RecKey key{};
    if (!MakeNewRecKey(int16_t(kMemoType), &key, int(division), nullptr, nullptr)) return;
    PutKey(made, 0, key);
    std::memcpy(made.data() + kDivisionAt, &division, sizeof division);
    made[kMemoContainerAt] = 1;
    char name[64] = {};
    GetDivisionName(int(division), name);
    std::memcpy(made.data() + kMemoTitleAt, name, strnlen(name, kMemoTitleBytes - 1));
    PlaceUnder(made, RecKey{});
    if (!WriteMemoRecord(made.data(), DWORD(made.size()))) return;
    folder = key;
  }
  RecKey key{};
  if (!MakeNewRecKey(int16_t(kMemoType), &key, int(division), nullptr, nullptr)) return;
  PutKey(memo, 0, key);
  PlaceUnder(memo, folder);
  memo[kReceivedMarkAt] = kReceivedByMail;
  if (WriteMemoRecord(memo.data(), DWORD(memo.size()))) reloads_ |= kMailReloadMemos;
}
