#include "data/store/record_move.h"

#include <cstring>
#include <vector>

#include "data/core/record_type_numbers.h"
#include "data/core/record_types.h"
#include "data/server/net_state.h"
#include "data/server/record_keys.h"
#include "data/store/keyed_lookup.h"
#include "data/store/memo_links.h"
#include "data/store/memo_neighbours.h"
#include "data/store/open_data_type.h"
#include "data/store/record_delete.h"
#include "data/store/record_fields.h"
#include "data/store/record_helpers.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

namespace {

constexpr int kDataFileKind = 1;
constexpr DWORD kSoundRecordSize = 286;
constexpr size_t kOwnerOffset = 8;
constexpr size_t kLinkOwnerType = 8;
constexpr size_t kLinkOwnerKey = 10;
constexpr size_t kLinkTargetType = 18;
constexpr size_t kLinkTargetKey = 20;

using Record = std::vector<BYTE>;

// While a memo moves, its old record and its neighbours are rewritten to link the new one in;
// those rewrites stay where they are, or each would start a move of its own.
thread_local int memoMovesUnderWay = 0;

class MemoMoveUnderWay {
 public:
  MemoMoveUnderWay() { ++memoMovesUnderWay; }
  ~MemoMoveUnderWay() { --memoMovesUnderWay; }
  MemoMoveUnderWay(const MemoMoveUnderWay&) = delete;
  MemoMoveUnderWay& operator=(const MemoMoveUnderWay&) = delete;
};

RecKey KeyAt(const BYTE* bytes, size_t at) {
  RecKey key;
  std::memcpy(&key, bytes + at, sizeof key);
  return key;
}

void PutKey(BYTE* bytes, size_t at, const RecKey& key) { std::memcpy(bytes + at, &key, sizeof key); }

int SoundKeyOffset(int type) {
  switch (type) {
    case 1: return 52;
    case 2: return 50;
    case 3: return 106;
    default: return -1;
  }
}

// Every record of `type` whose `keyName` lies between the two images, copied out.
std::vector<Record> Collect(int type, const char* keyName, const Record& low, const Record& high) {
  std::vector<Record> found;
  if (!OpenDataType(type, kDataFileKind)) return found;
  ForEachInKeyRange(type, keyName, low.data(), high.data(), [&](const BYTE* record, DWORD length) {
    found.emplace_back(record, record + length);
    return true;
  });
  ReleaseDataType(type, kDataFileKind);
  return found;
}

// The links whose end at `typeAt`/`keyAt` is the record `type`/`key`.
std::vector<Record> LinksFrom(int type, const RecKey& key, size_t typeAt, size_t keyAt) {
  Record low(FindRecordTypeAttr(kLinkType)->fixedSize, 0);
  Record high(low.size(), 0xFF);
  int16_t linked = static_cast<int16_t>(type);
  for (Record* image : {&low, &high}) {
    std::memcpy(image->data() + kLinkOwnerType, &linked, sizeof linked);
    PutKey(image->data(), kLinkOwnerKey, key);
  }
  int16_t lowest = INT16_MIN, highest = INT16_MAX;
  std::memcpy(low.data() + kLinkTargetType, &lowest, sizeof lowest);
  std::memcpy(high.data() + kLinkTargetType, &highest, sizeof highest);
  std::vector<Record> links;
  for (Record& link : Collect(kLinkType, "LinkKey", low, high)) {
    int16_t endType;
    std::memcpy(&endType, link.data() + typeAt, sizeof endType);
    if (link.size() >= kLinkTargetKey + sizeof(RecKey) && endType == linked &&
        SameKey(KeyAt(link.data(), keyAt), key))
      links.push_back(std::move(link));
  }
  return links;
}

// A link is moved when its own key and its ends disagree on being server data, else rewritten.
void StoreLink(Record& link) {
  if (CheckLinkPlacement(link.data()))
    MoveRecordToDivision(kLinkType, link.data(), static_cast<DWORD>(link.size()), 0);
  else
    RewriteDBRecord(kLinkType, link.data(), static_cast<DWORD>(link.size()));
}

void MoveSoundFile(int type, const BYTE* record, const RecKey& newKey) {
  int at = SoundKeyOffset(type);
  if (at < 0) return;
  RecKey sound = KeyAt(record, static_cast<size_t>(at));
  if (GetRecordKeySerial(kSoundType, &sound) == 0) return;
  HGLOBAL block = ReadRecordInternal(kSoundType, &sound);
  if (block == 0) return;
  Record copy(kSoundRecordSize, 0);
  std::memcpy(copy.data(), GlobalLock(block), std::min<SIZE_T>(GlobalSize(block), copy.size()));
  GlobalUnlock(block);
  GlobalFree(block);
  PutKey(copy.data(), kOwnerOffset, newKey);
  RewriteDBRecord(kSoundType, copy.data(), kSoundRecordSize);
}

void MoveOwnedRecords(const RecKey& oldKey, const RecKey& newKey, int division) {
  for (int owned : {12, 13, 14}) {
    Record image(FindRecordTypeAttr(owned)->fixedSize, 0);
    PutKey(image.data(), kOwnerOffset, oldKey);
    for (Record& record : Collect(owned, "AddressKey", image, image)) {
      if (record.size() < kOwnerOffset + sizeof(RecKey) ||
          !SameKey(KeyAt(record.data(), kOwnerOffset), oldKey))
        continue;
      PutKey(record.data(), kOwnerOffset, newKey);
      MoveRecordToDivision(owned, record.data(), static_cast<DWORD>(record.size()), division);
    }
  }
}

void MoveLinks(int type, const RecKey& oldKey, const RecKey& newKey) {
  for (Record& link : LinksFrom(type, oldKey, kLinkOwnerType, kLinkOwnerKey)) {
    PutKey(link.data(), kLinkOwnerKey, newKey);
    int16_t targetType;
    std::memcpy(&targetType, link.data() + kLinkTargetType, sizeof targetType);
    RecKey target = KeyAt(link.data(), kLinkTargetKey);
    for (Record& reverse : LinksFrom(targetType, target, kLinkOwnerType, kLinkOwnerKey)) {
      int16_t reverseTarget;
      std::memcpy(&reverseTarget, reverse.data() + kLinkTargetType, sizeof reverseTarget);
      if (reverseTarget != type || !SameKey(KeyAt(reverse.data(), kLinkTargetKey), oldKey))
        continue;
      PutKey(reverse.data(), kLinkTargetKey, newKey);
      StoreLink(reverse);
    }
    StoreLink(link);
  }
}

bool MemoExists(const RecKey& key) { return StoredMemo(key).IsRead(); }

// Points the owner links of a chain of children at `owner`; the children done, in order, and
// whether all were.
bool PointChildrenAt(const RecKey& first, const RecKey& owner, std::vector<RecKey>& done) {
  // A damaged chain that loops is walked no further than the store has memos.
  DWORD steps = GetDBRecCount(kMemoType, 0);
  for (RecKey at = first; !IsEmptyMemoLink(at); steps--) {
    if (steps == 0) return false;
    StoredMemo child(at);
    if (!child.IsRead()) return false;
    child.SetLink(kMemoOwnerLink, owner);
    if (!child.Rewrite()) return false;
    done.push_back(at);
    at = child.Link(kMemoNextLink);
  }
  return true;
}

// Makes `memo` follow `previous`, or start the chain of `owner` when there is none.
bool Follow(const RecKey& previous, const RecKey& owner, const RecKey& memo) {
  if (!IsEmptyMemoLink(previous)) return SetNeighbourLink(previous, kMemoNextLink, memo);
  OwnerChange change;
  change.first = memo;
  return ApplyOwnerChange(owner, change);
}

// The place of a memo being moved, as the old one had it, with its owner's first and last links.
struct MemoPlace {
  RecKey key;
  RecKey owner;
  RecKey previous;
  RecKey ownerFirst;
  RecKey ownerLast;
};

// Linking the new memo in and deleting the old one set the owner's first or last link to the
// new one wherever the old one had no neighbour there. A memo that is no end of its owner's
// chain (a folder written while logged out is in none) leaves those links as they were.
void KeepOwnerEnds(const MemoPlace& old, const RecKey& moved) {
  StoredMemo owner(old.owner);
  if (!owner.IsRead()) return;
  OwnerChange change;
  if (!SameKey(old.ownerFirst, old.key) && SameKey(owner.Link(FirstLinkOf(old.owner)), moved))
    change.first = old.ownerFirst;
  if (!SameKey(old.ownerLast, old.key) && SameKey(owner.Link(LastLinkOf(old.owner)), moved))
    change.last = old.ownerLast;
  ApplyOwnerChange(old.owner, change);
}

// Takes a moved memo out again: the old one is back in the chain, its children go back to it
// and the new one leaves the tree.
void UndoMemoMove(const MemoPlace& old, const RecKey& moved, const std::vector<RecKey>& children,
                  bool bypassed) {
  if (bypassed) {
    SetNeighbourLink(moved, kMemoPreviousLink, old.key);
    Follow(old.previous, old.owner, old.key);
  }
  for (const RecKey& child : children) SetNeighbourLink(child, kMemoOwnerLink, old.key);
  int mode = SetMessageEnable(0);
  if (MemoExists(moved)) DeleteMemoRecord(&moved);
  SetMessageEnable(mode);
  OwnerChange ends;
  ends.first = old.ownerFirst;
  ends.last = old.ownerLast;
  ApplyOwnerChange(old.owner, ends);
}

// A memo takes its new key at its place in the tree: the new one is written in right after the
// old one, takes over its children and its place in the chain, and only then is the old one
// deleted, so that a step that fails leaves the tree as it was and a link update of the delete
// that fails finds the tree right already. kMoved, and the caller's record gets the new key and
// links; kMoveFailed when nothing moved.
int MoveMemo(BYTE* bytes, DWORD size, const RecKey& oldKey, const RecKey& newKey, int division) {
  if (size < kMemoMinimumSize) return kMoveFailed;
  MemoMoveUnderWay underWay;
  std::vector<BYTE> record(bytes, bytes + size);
  MemoPlace old{oldKey, {}, {}, {}, {}};
  {
    StoredMemo stored(oldKey);
    if (!stored.IsRead()) return kMoveFailed;
    for (int link : {kMemoOwnerLink, kMemoNextLink, kMemoFirstChildLink, kMemoLastChildLink})
      PutMemoLink(record.data(), link, stored.Link(link));
    old.owner = stored.Link(kMemoOwnerLink);
    old.previous = stored.Link(kMemoPreviousLink);
  }
  {
    StoredMemo owner(old.owner);
    if (!owner.IsRead()) return kMoveFailed;
    old.ownerFirst = owner.Link(FirstLinkOf(old.owner));
    old.ownerLast = owner.Link(LastLinkOf(old.owner));
  }
  PutMemoLink(record.data(), kMemoPreviousLink, oldKey);
  PutKey(record.data(), 0, newKey);
  SetRecordDivision(kMemoType, record.data(), division);
  int written = WriteMemoRecord(record.data(), size);
  // The server may have given the memo a key of its own.
  RecKey moved = KeyAt(record.data(), 0);
  std::vector<RecKey> children;
  if (written != 1 ||
      !PointChildrenAt(MemoLinkAt(record.data(), kMemoFirstChildLink), moved, children)) {
    UndoMemoMove(old, moved, children, false);
    return kMoveFailed;
  }
  bool bypassed = SetNeighbourLink(moved, kMemoPreviousLink, old.previous) &&
                  Follow(old.previous, old.owner, moved);
  if (!bypassed) {
    UndoMemoMove(old, moved, children, true);
    return kMoveFailed;
  }
  int mode = SetMessageEnable(0);
  DeleteMemoRecord(&oldKey);
  SetMessageEnable(mode);
  if (MemoExists(oldKey)) {
    UndoMemoMove(old, moved, children, true);
    return kMoveFailed;
  }
  KeepOwnerEnds(old, moved);
  PutMemoLink(record.data(), kMemoPreviousLink, old.previous);
  std::memcpy(bytes, record.data(), size);
  return kMoved;
}

}  // namespace

int MoveRecordToDivision(int type, void* record, DWORD size, int division) {
  if (record == nullptr || size < sizeof(RecKey)) return kMoveFailed;
  if (type == kMemoType && memoMovesUnderWay > 0) return kNothingToMove;
  auto* bytes = static_cast<BYTE*>(record);
  RecKey oldKey = KeyAt(bytes, 0);
  RecKey newKey{{0, 0}};
  BOOL issued;
  if (type >= 12 && type <= 14)
    issued = MakeNewRecKey(static_cast<int16_t>(type), &newKey, 0, bytes + kOwnerOffset, nullptr);
  else if (type == kLinkType)
    issued = MakeNewRecKey(static_cast<int16_t>(type), &newKey, 0, bytes + kLinkOwnerKey,
                           bytes + kLinkTargetKey);
  else
    issued = MakeNewRecKey(static_cast<int16_t>(type), &newKey, division, nullptr, nullptr);
  if (!issued) return kMoveFailed;
  if (GetRecKeyServer(type, &newKey) == GetRecKeyServer(type, &oldKey) &&
      ReadRecordUpdateTime(type, record) != 0)
    return kNothingToMove;

  // The record is written under its new key before the old one goes, so that a failed write
  // loses nothing.
  if (type == kMemoType) {
    if (MoveMemo(bytes, size, oldKey, newKey, division) != kMoved) return kMoveFailed;
    MoveLinks(type, oldKey, KeyAt(bytes, 0));
    return kMoved;
  }
  std::vector<BYTE> moved(bytes, bytes + size);
  PutKey(moved.data(), 0, newKey);
  SetRecordDivision(type, moved.data(), division);
  if (WriteDBRecord(static_cast<int16_t>(type), moved.data(), size) != kRecordDone)
    return kMoveFailed;
  int mode = SetMessageEnable(0);
  int deleted = DeleteDBRecord(static_cast<int16_t>(type), &oldKey);
  SetMessageEnable(mode);
  std::memcpy(bytes, moved.data(), size);
  if (deleted == kDeleteFailed || deleted == kDeleteCancelled) return kMoveFailed;
  newKey = KeyAt(bytes, 0);

  MoveSoundFile(type, bytes, newKey);
  if (type == kAddressType) MoveOwnedRecords(oldKey, newKey, division);
  if ((type >= 1 && type <= 3) || type == kAddressType || type == 21)
    MoveLinks(type, oldKey, newKey);
  return kMoved;
}
