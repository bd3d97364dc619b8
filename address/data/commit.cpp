#include "address/data/address_commit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/address_messages.h"
#include "address/data/address_windows.h"
#include "address/data/commit_pump.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/pda_marks.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/last_error.h"
#include "platform/base/locked_block.h"
#include "util/memo/memo_record.h"
#include "util/record_change_set.h"
#include "util/records/address_parts.h"
#include "util/records/address_read.h"
#include "util/records/companion_owners.h"
#include "util/records/history_record.h"
#include "util/records/joint_name_record.h"
#include "util/records/link_pairs.h"
#include "util/records/link_records.h"
#include "util/records/picture_record.h"
#include "util/records/prefs_tables.h"

namespace {

constexpr int16_t kSyncAdded = 5;
constexpr int16_t kSyncChanged = 4;

// Offsets in a link record.
constexpr size_t kLinkOwnerTypeAt = 8;
constexpr size_t kLinkOwnerKeyAt = 10;
constexpr size_t kLinkTargetTypeAt = 18;
constexpr size_t kLinkTargetKeyAt = 20;
constexpr size_t kLinkTargetSecondWordAt = 24;
// The data-file preferences' value a new document link takes as its target's second key word.
constexpr size_t kDocumentLinkWordAt = 48;
// Where a history row, a picture and a joint-name record name their address.
constexpr size_t kPartOwnerAt = 8;

template <class T>
std::vector<T> StagedRecords(const PendingPart& part) {
  LockedBlock<const T> staged(part.block, static_cast<size_t>(part.count > 0 ? part.count : 0));
  return std::vector<T>(staged.begin(), staged.end());
}

// Puts records back into a staged block (their new keys, or the rows as they were).
template <class T>
void WriteBack(PendingPart& part, const std::vector<T>& records) {
  LockedBlock<T> staged(part.block, records.size());
  for (size_t i = 0; i < staged.size(); ++i) staged[i] = records[i];
}

// Replaces a staged part's block by the records, or empties the part.
template <class T>
void ReplaceStaged(PendingPart& part, const std::vector<T>& records) {
  if (records.empty()) {
    if (part.block != 0) GlobalFree(part.block);
    part = {kNoChange, 0, 0};
    return;
  }
  if (HGLOBAL shrunk = GlobalReAlloc(part.block, records.size() * sizeof(T), GMEM_MOVEABLE); shrunk != 0)
    part.block = shrunk;
  part.count = static_cast<int16_t>(records.size());
  WriteBack(part, records);
}

RecKey KeyAt(const char* bytes, size_t offset) {
  RecKey key;
  std::memcpy(&key, bytes + offset, sizeof key);
  return key;
}

// One commit: every record written through one run of changes, which a failure takes back
// whole; the loaded records follow only what stands.
class CommitRun {
 public:
  CommitRun(AddressBook& book, bool newKeys, const AddedAddressWrites* alsoWrite)
      : book_(book), pending_(book.pending), newKeys_(newKeys), alsoWrite_(alsoWrite) {}

  int32_t Run() {
    int32_t result = Addresses();
    // A delete of addresses that the user stopped part way still takes the companions of those
    // that went, so that nothing is left naming a record that is gone; the kept ones keep theirs.
    // An add stopped so still writes the companions of the addresses written, and none of the
    // others: each address written is whole, and the undo takes back just that.
    const bool stopped = result == kCommitCancelled &&
                         (pending_.addresses.kind == kDeleteChange || pending_.addresses.kind == kAddChange);
    if (stopped && pending_.addresses.kind == kDeleteChange) owners_.emplace(pending_, deleted_);
    if (stopped && pending_.addresses.kind == kAddChange) {
      addStopped_ = true;
      std::vector<RecKey> written;
      for (const auto& [staged, key] : rekeyed_) written.push_back(staged);
      owners_.emplace(pending_, written);
    }
    if (stopped) result = kCommitDone;
    if (result == kCommitDone) result = Links();
    if (result == kCommitDone) result = HistoryRows();
    if (result == kCommitDone) result = Pictures();
    if (result == kCommitDone) result = JointNames();
    if (result == kCommitDone) result = Birthdays();
    if (result == kCommitDone) result = KeptCompanions();
    if (result == kCommitDone) result = AlsoWritten();
    // A companion the user keeps ends the delete there; the addresses went, and that is done:
    // what went is staged for the undo, the rest of the companions stay.
    if (!stopped && result == kCommitCancelled && pending_.addresses.kind == kDeleteChange && !deleted_.empty())
      result = kCommitDone;
    if (stopped && result == kCommitDone) result = kCommitCancelled;
    if (result != kCommitDone && result != kCommitCancelled) return TakeBack(result);
    if (!ApplyToLoadedRecords()) return TakeBack(kCommitFailed);
    changes_.Commit();
    UpdateStagedParts();
    if (result == kCommitCancelled) return result;
    return allDeleted_ ? kCommitDoneAllDeleted : kCommitDone;
  }

 private:
  // The related-records flag of the address with `key` as this commit leaves it.
  int32_t SetRelatedFlag(const RecKey& key, int32_t value) {
    AddressRecord* image = Image(key);
    uint8_t flag = value != 0 ? 1 : 0;
    if (image == nullptr || image->relatedRecords == flag) return kRecordDone;
    AddressRecord changed = *image;
    changed.relatedRecords = flag;
    int result = changes_.Rewrite(kAddressType, &changed, sizeof changed);
    if (result == kRecordDone) *image = changed;
    return result;
  }

  // Takes back every step of the run, then the synchronisation records it stamped.
  int32_t TakeBack(int32_t result) {
    changes_.Undo();
    for (auto kept = synchroBefore_.rbegin(); kept != synchroBefore_.rend(); ++kept) {
      std::vector<char> now = ReadStoredRecord(kSynchroType, kept->key);
      if (now == kept->bytes) continue;
      auto size = static_cast<DWORD>(kept->bytes.size());
      if (kept->bytes.empty())
        DeleteDBRecord(kSynchroType, &kept->key);
      else if (now.empty())
        WriteDBRecord(kSynchroType, kept->bytes.data(), size);
      else
        RewriteDBRecord(kSynchroType, kept->bytes.data(), size);
    }
    synchroBefore_.clear();
    return result;
  }

  // Keeps the synchronisation record of an address as it is before the commit stamps it.
  void KeepSynchro(const RecKey& address) {
    RecKey key{{static_cast<DWORD>(kAddressType), address.word[1]}};
    for (const SynchroBefore& kept : synchroBefore_)
      if (SameKey(kept.key, key)) return;
    synchroBefore_.push_back({key, ReadStoredRecord(kSynchroType, key)});
  }

  // Step 1.
  int32_t Addresses() {
    PendingPart& part = pending_.addresses;
    if (part.kind == kNoChange) return kCommitDone;
    book_.keyChanged = 0;
    if (part.kind == kDeleteChange) return book_.records == 0 ? kCommitDone : DeleteAddresses();
    if (LockedBlock<>(part.block).data() == nullptr) return kCommitFailed;
    if (part.kind == kAddChange) return AddAddresses();
    if (part.kind == kUpdateChange || part.kind == kReplaceChange) return UpdateAddresses(part.kind == kReplaceChange);
    return kCommitDone;
  }

  int32_t AddAddresses() {
    stagedAddresses_ = StagedRecords<AddressRecord>(pending_.addresses);
    for (size_t i = 0; i < stagedAddresses_.size(); ++i) {
      AddressRecord& record = stagedAddresses_[i];
      PumpCommitMessages();
      RecKey staged = record.key;
      if (newKeys_ && !MakeNewRecKey(kAddressType, &record.key, static_cast<int>(record.division), nullptr, nullptr))
        return kCommitFailed;
      record.carried36 = 0;
      record.carried40 = 0;
      KeepSynchro(record.key);
      SetSynchroInf(&record, kAddressType, 0, kSyncAdded, 0);
      int result = changes_.Write(kAddressType, &record, sizeof record);
      if (result == kRecordCancelled) {
        // Neither this address nor those after it are written.
        unwritten_.push_back(staged);
        for (size_t later = i + 1; later < stagedAddresses_.size(); ++later) unwritten_.push_back(stagedAddresses_[later].key);
      }
      if (result != kRecordDone) return result;
      lastWritten_ = record.key;
      rekeyed_.emplace_back(staged, record.key);
      added_.push_back(record);
    }
    return kCommitDone;
  }

  int32_t UpdateAddresses(bool replace) {
    stagedAddresses_ = StagedRecords<AddressRecord>(pending_.addresses);
    if (book_.records == 0 || book_.recordCount <= 0) {
      MissingRecordMessage("住所録データが存在しませんでした。(内部ｺｰﾄﾞ=%d)");
      return kCommitFailed;
    }
    for (AddressRecord& record : stagedAddresses_) {
      PumpCommitMessages();
      AddressRecord stored{};
      if (!ReadAddressRecord(record.key, &stored)) {
        MissingRecordMessage("住所録データが存在しませんでした。(内部ｺｰﾄﾞ=%d)");
        return kCommitFailed;
      }
      // The replace batch asks the frame whether the record may go into its group; a refusal
      // ends the batch, and what was replaced before stays.
      if (replace && !GroupConfirmed(record, stored)) break;
      record.relatedRecords = 0;
      KeepSynchro(record.key);
      SetSynchroInf(&record, kAddressType, 0, kSyncChanged, 0);
      int result = changes_.Rewrite(kAddressType, &record, sizeof record);
      if (result != kRecordDone) return result;
      if (!SameKey(record.key, stored.key)) {
        KeepSynchro(stored.key);
        KeepSynchro(record.key);
        MoveSyncStateToNewKey(&stored, &record);
        book_.keyChanged = 1;
      }
      replaced_.emplace_back(stored.key, record);
    }
    return kCommitDone;
  }

  int32_t DeleteAddresses() {
    stagedAddresses_ = StagedRecords<AddressRecord>(pending_.addresses);
    std::vector<AddressRecord> kept;
    int32_t outcome = kCommitDone;
    for (const AddressRecord& record : stagedAddresses_) {
      PumpCommitMessages();
      KeepSynchro(record.key);
      int result = changes_.Delete(kAddressType, record.key);
      if (result == kDeleteFailed) return kCommitFailed;
      if (result == kDeleteCancelled) {
        outcome = kCommitCancelled;
        break;
      }
      deleted_.push_back(record.key);
      if (result == kDeletedForSelection) allDeleted_ = true;
      // Only the local copy went: the record leaves the staged list.
      if (result != kDeletedLocally) kept.push_back(record);
    }
    stagedAddresses_ = std::move(kept);
    return outcome;
  }

  bool GroupConfirmed(const AddressRecord& record, const AddressRecord& stored) {
    const AddressWindows* windows = InstalledAddressWindows();
    if (windows == nullptr || windows->moduleFrame == nullptr || windows->confirmGroup == nullptr) return true;
    HWND frame = windows->moduleFrame();
    if (frame == 0) return true;
    DWORD previous = stored.division != record.division ? stored.division : 0;
    return windows->confirmGroup(frame, record.division, previous);
  }

  // Step 2.
  int32_t Links() {
    PendingPart& part = pending_.links;
    if (part.kind == kNoChange) return kCommitDone;
    std::vector<char> bytes = BytesOfBlock(part.block);
    size_t count = std::min<size_t>(part.count > 0 ? part.count : 0, bytes.size() / kLinkRecordBytes);
    for (size_t i = 0; i < count; ++i) {
      PumpCommitMessages();
      char* link = bytes.data() + i * kLinkRecordBytes;
      if (part.kind == kAddChange) {
        if (addStopped_ && !JoinsWritten(link)) continue;
        RecKey* key = reinterpret_cast<RecKey*>(link);
        RecKey owner = KeyAt(link, kLinkOwnerKeyAt);
        RecKey target = KeyAt(link, kLinkTargetKeyAt);
        uint16_t ownerType, targetType;
        std::memcpy(&ownerType, link + kLinkOwnerTypeAt, sizeof ownerType);
        std::memcpy(&targetType, link + kLinkTargetTypeAt, sizeof targetType);
        // An address this commit added is named by the key it was written with, which the store
        // may have given it anew (a server's address that an undo brings back).
        if (ownerType == kAddressType && FollowAddedAddress(&owner)) std::memcpy(link + kLinkOwnerKeyAt, &owner, sizeof owner);
        if (targetType == kAddressType && FollowAddedAddress(&target))
          std::memcpy(link + kLinkTargetKeyAt, &target, sizeof target);
        if (newKeys_ && !MakeNewRecKey(kLinkType, key, 0, &owner, &target)) return kCommitFailed;
        const auto* prefs = reinterpret_cast<const char*>(CurrentDataPrefs());
        if (newKeys_ && targetType == 0 && prefs != nullptr)
          std::memcpy(link + kLinkTargetSecondWordAt, prefs + kDocumentLinkWordAt, sizeof(int32_t));
        int result = changes_.Write(kLinkType, link, kLinkRecordBytes);
        if (result != kRecordDone) return result == kRecordCancelled ? kCommitCancelled : kCommitFailed;
        linksWritten_.insert(linksWritten_.end(), link, link + kLinkRecordBytes);
      } else if (part.kind == kDeleteChange) {
        LinkRecord record;
        std::memcpy(&record, link, sizeof record);
        if (owners_ && !owners_->OwnsLink(record)) continue;
        int32_t result = DeleteCompanion(kLinkType, record.key);
        if (result != kCommitDone) return result;
      }
    }
    return kCommitDone;
  }

  // Deletes a link, history row, picture, joint-name or birthday record, noting it when it went;
  // what that delete means for the commit.
  int32_t DeleteCompanion(int16_t type, RecKey key) {
    int result = changes_.Delete(type, key);
    if (result == kDeleteFailed) return kCommitFailed;
    if (result == kDeleteCancelled) return kCommitCancelled;
    if (result == kDeletedForSelection) allDeleted_ = true;
    companionsGone_.push_back({type, key});
    return kCommitDone;
  }

  // Step 3.
  int32_t HistoryRows() {
    PendingPart& part = pending_.history;
    if (part.kind == kNoChange) return kCommitDone;
    stagedHistory_ = StagedRecords<HistoryRecord>(part);
    bool addressesAdded = pending_.addresses.kind == kAddChange;
    for (HistoryRecord& row : stagedHistory_) {
      PumpCommitMessages();
      int32_t result = kCommitDone;
      if (part.kind == kAddChange) {
        if (addStopped_ && NamesUnwritten(row.addressKey)) continue;
        if (!FollowAddedAddress(&row.addressKey) && addressesAdded) row.addressKey = lastWritten_;
        RecKey owner = row.addressKey;
        if (newKeys_ && !MakeNewRecKey(kHistoryType, &row.key, 0, &owner, nullptr)) return kCommitFailed;
        if (SetRelatedFlag(row.addressKey, 0) != kRecordDone) return kCommitFailed;
        int written = changes_.Write(kHistoryType, &row, sizeof row);
        if (written != kRecordDone) result = written == kRecordCancelled ? kCommitCancelled : kCommitFailed;
        if (written == kRecordDone) historyWritten_.push_back(row);
      } else if (part.kind == kUpdateChange) {
        std::vector<char> stored = ReadStoredRecord(kHistoryType, row.key);
        if (stored.size() < sizeof(HistoryRecord)) {
          MissingRecordMessage("発行履歴情報が存在しませんでした。(内部ｺｰﾄﾞ=%d)");
          return kCommitFailed;
        }
        HistoryRecord before;
        std::memcpy(&before, stored.data(), sizeof before);
        if (SetRelatedFlag(row.addressKey, 0) != kRecordDone) return kCommitFailed;
        int rewritten = changes_.Rewrite(kHistoryType, &row, sizeof row);
        if (rewritten != kRecordDone) result = rewritten == kRecordCancelled ? kCommitCancelled : kCommitFailed;
        historyBefore_.push_back(before);
      } else if (part.kind == kDeleteChange) {
        if (owners_ && !owners_->OwnsPartOf(row.addressKey)) continue;
        if (SetRelatedFlag(row.addressKey, 0) != kRecordDone) return kCommitFailed;
        result = DeleteCompanion(kHistoryType, row.key);
      }
      if (result != kCommitDone) return result;
    }
    return kCommitDone;
  }

  // Step 4.
  int32_t Pictures() {
    PendingPart& part = pending_.pictures;
    if (part.kind == kNoChange) return kCommitDone;
    pictureBytes_ = BytesOfBlock(part.block);
    for (const PackedPicture& packed : WalkPackedPictures(pictureBytes_.data(), pictureBytes_.size())) {
      PumpCommitMessages();
      // Each record is worked on in a block of its own: in the sequence its key lies unaligned.
      std::vector<char> copy(pictureBytes_.begin() + static_cast<ptrdiff_t>(packed.offset),
                             pictureBytes_.begin() + static_cast<ptrdiff_t>(packed.offset + packed.size));
      char* picture = copy.data();
      RecKey address = KeyAt(picture, offsetof(PictureHead, addressKey));
      int32_t result = kCommitDone;
      if (part.kind == kAddChange && addStopped_ && NamesUnwritten(address)) continue;
      if (part.kind == kAddChange && FollowAddedAddress(&address)) {
        std::memcpy(picture + offsetof(PictureHead, addressKey), &address, sizeof address);
        std::memcpy(pictureBytes_.data() + packed.offset + offsetof(PictureHead, addressKey), &address, sizeof address);
      }
      if (part.kind == kAddChange) {
        if (newKeys_ && !MakeNewRecKey(kPictureType, reinterpret_cast<RecKey*>(picture), 0, &address, nullptr))
          return kCommitFailed;
        // The new key goes back into the staged sequence.
        std::memcpy(pictureBytes_.data() + packed.offset, picture, sizeof(RecKey));
        if (SetRelatedFlag(address, 0) != kRecordDone) return kCommitFailed;
        int written = changes_.Write(kPictureType, picture, packed.size);
        if (written != kRecordDone) result = written == kRecordCancelled ? kCommitCancelled : kCommitFailed;
        if (written == kRecordDone) AppendPackedPicture(&picturesWritten_, picture, packed.size);
      } else if (part.kind == kUpdateChange) {
        if (SetRelatedFlag(address, 0) != kRecordDone) return kCommitFailed;
        int rewritten = changes_.Rewrite(kPictureType, picture, packed.size);
        if (rewritten != kRecordDone) result = rewritten == kRecordCancelled ? kCommitCancelled : kCommitFailed;
      } else if (part.kind == kDeleteChange) {
        if (owners_ && !owners_->OwnsPartOf(address)) continue;
        if (SetRelatedFlag(address, 0) != kRecordDone) return kCommitFailed;
        result = DeleteCompanion(kPictureType, KeyAt(picture, 0));
      }
      if (result != kCommitDone) return result;
    }
    return kCommitDone;
  }

  // Step 5: the joint names, whole stored records in the packed form of the pictures.
  int32_t JointNames() {
    PendingPart& part = pending_.jointNames;
    if (part.kind != kAddChange && part.kind != kDeleteChange) return kCommitDone;
    jointNameBytes_ = BytesOfBlock(part.block);
    for (const PackedPicture& packed : WalkPackedPictures(jointNameBytes_.data(), jointNameBytes_.size())) {
      PumpCommitMessages();
      if (packed.size < sizeof(JointNameHead)) return kCommitFailed;
      char* stored = jointNameBytes_.data() + packed.offset;
      std::vector<char> record(stored, stored + packed.size);
      JointNameHead head;
      std::memcpy(&head, record.data(), sizeof head);
      const RecKey address = head.addressKey;
      if (part.kind == kDeleteChange && owners_ && !owners_->OwnsPartOf(address)) continue;
      if (part.kind == kAddChange && addStopped_ && NamesUnwritten(address)) continue;
      if (SetRelatedFlag(address, 0) != kRecordDone) return kCommitFailed;
      if (part.kind == kDeleteChange) {
        int32_t result = DeleteCompanion(kJointNamesType, head.key);
        if (result != kCommitDone) return result;
        continue;
      }
      FollowAddedAddress(&head.addressKey);
      if (newKeys_ && !MakeNewRecKey(kJointNamesType, &head.key, 0, &head.addressKey, nullptr)) return kCommitFailed;
      std::memcpy(record.data(), &head, sizeof head);
      int written = changes_.Write(kJointNamesType, record.data(), packed.size);
      if (written != kRecordDone) return written == kRecordCancelled ? kCommitCancelled : kCommitFailed;
      // The keys written go back into the staged sequence, for the undo.
      std::memcpy(stored, &head, sizeof head);
      AppendPackedPicture(&jointNamesWritten_, record.data(), packed.size);
    }
    return kCommitDone;
  }

  // Step 6: the birthday entries of deleted addresses, gone with them and back under their keys.
  int32_t Birthdays() {
    PendingPart& part = pending_.birthdays;
    if (part.kind != kAddChange && part.kind != kDeleteChange) return kCommitDone;
    std::vector<char> bytes = BytesOfBlock(part.block);
    for (const PackedPicture& packed : WalkPackedPictures(bytes.data(), bytes.size())) {
      PumpCommitMessages();
      int16_t type;
      if (packed.size < sizeof type + sizeof(RecKey)) return kCommitFailed;
      std::memcpy(&type, bytes.data() + packed.offset, sizeof type);
      if (type != kRepeatType && type != kScheduleType && type != kSoundType) return kCommitFailed;
      // In a block of its own: in the sequence the record lies unaligned.
      std::vector<char> record(bytes.begin() + static_cast<ptrdiff_t>(packed.offset + sizeof type),
                               bytes.begin() + static_cast<ptrdiff_t>(packed.offset + packed.size));
      if (part.kind == kDeleteChange) {
        const RecKey key = KeyAt(record.data(), 0);
        if (owners_ && !owners_->OwnsBirthdayRecord(type, key)) continue;
        int32_t result = DeleteCompanion(type, key);
        if (result != kCommitDone) return result;
        continue;
      }
      if (addStopped_ && !owners_->OwnsBirthdayRecord(type, KeyAt(record.data(), 0))) continue;
      int written = changes_.Write(type, record.data(), static_cast<DWORD>(record.size()));
      if (written != kRecordDone) return written == kRecordCancelled ? kCommitCancelled : kCommitFailed;
      AppendPackedPicture(&birthdaysWritten_, bytes.data() + packed.offset, packed.size);
    }
    return kCommitDone;
  }

  // Step 7, for the undo of a delete: the companions the delete kept still name the address by
  // the key it had. When the store gave the address a new key on its way back (a server's
  // address), they are rewritten to that key, so that they belong to it again. A companion the
  // user keeps as it is stays so; a rewrite that fails takes the whole undo back.
  int32_t KeptCompanions() {
    if (newKeys_ || pending_.addresses.kind != kAddChange) return kCommitDone;
    for (const auto& [staged, written] : rekeyed_) {
      if (SameKey(staged, written) || !ReadStoredRecord(kAddressType, staged).empty()) continue;
      const struct {
        int16_t type;
        uint16_t word;
      } parts[] = {{kHistoryType, kLogPart},
                   {kHistoryType, kIssueHistoryPart},
                   {kPictureType, kPicturePart},
                   {kJointNamesType, kJointNamesPart}};
      for (const auto& part : parts) {
        for (RecordBytes& found : FindAddressPartRecords(part.type, staged, part.word)) {
          PumpCommitMessages();
          if (found.size() < kPartOwnerAt + sizeof(RecKey)) continue;
          std::memcpy(found.data() + kPartOwnerAt, &written, sizeof written);
          if (SetRelatedFlag(written, 0) != kRecordDone) return kCommitFailed;
          int result = changes_.Rewrite(part.type, found.data(), static_cast<DWORD>(found.size()));
          if (result != kRecordDone && result != kRecordCancelled) return kCommitFailed;
        }
      }
      for (LinkRecord link : LinksNaming(staged)) {
        PumpCommitMessages();
        if (link.ownerType == kAddressType && SameKey(link.ownerKey, staged)) link.ownerKey = written;
        if (link.targetType == kAddressType && SameKey(link.targetKey, staged)) link.targetKey = written;
        int result = changes_.Rewrite(kLinkType, &link, sizeof link);
        if (result != kRecordDone && result != kRecordCancelled) return kCommitFailed;
      }
    }
    return kCommitDone;
  }

  // The stored links from and to the address with `address`: its own, the reverse records of
  // those, and those of the records the staged links join it to (whose own link to it went).
  std::vector<LinkRecord> LinksNaming(const RecKey& address) const {
    std::vector<LinkRecord> links = LinksBothWays(kAddressType, address);
    std::vector<std::pair<uint16_t, RecKey>> partners;
    for (const LinkRecord& link : links)
      if (link.targetType != kDocumentLink) partners.emplace_back(link.targetType, RecKey(link.targetKey));
    for (const LinkRecord& link : CopyOfBlock<LinkRecord>(pending_.links.block, pending_.links.count)) {
      if (link.ownerType == kAddressType && SameKey(link.ownerKey, address) && link.targetType != kDocumentLink)
        partners.emplace_back(link.targetType, RecKey(link.targetKey));
      if (link.targetType == kAddressType && SameKey(link.targetKey, address))
        partners.emplace_back(link.ownerType, RecKey(link.ownerKey));
    }
    for (const auto& [type, key] : partners)
      for (const LinkRecord& back : FindLinks(LinkFindKey{type, key, kAddressType, address}))
        if (back.targetType == kAddressType && SameKey(RecKey(back.targetKey), address)) links.push_back(back);
    std::vector<LinkRecord> once;
    for (const LinkRecord& link : links) {
      const RecKey key = link.key;
      if (std::none_of(once.begin(), once.end(), [&](const LinkRecord& seen) { return SameKey(RecKey(seen.key), key); }))
        once.push_back(link);
    }
    return once;
  }

  // Last: what the caller writes for each added address.
  int32_t AlsoWritten() {
    if (alsoWrite_ == nullptr || !*alsoWrite_) return kCommitDone;
    for (size_t i = 0; i < added_.size() && i < rekeyed_.size(); ++i) {
      PumpCommitMessages();
      if (!(*alsoWrite_)(changes_, rekeyed_[i].first, added_[i])) return kCommitFailed;
    }
    return kCommitDone;
  }

  // A companion that names an address this commit added, by the key it was staged with, takes
  // the key the address was written with; false when it names no added address.
  bool FollowAddedAddress(RecKey* address) const {
    for (const auto& [staged, written] : rekeyed_) {
      if (!SameKey(staged, *address)) continue;
      *address = written;
      return true;
    }
    return false;
  }

  // An address of an add stopped part way that was not written, by the key it was staged with.
  bool NamesUnwritten(const RecKey& address) const {
    return std::any_of(unwritten_.begin(), unwritten_.end(), [&](const RecKey& key) { return SameKey(key, address); });
  }

  // A staged link of an add stopped part way that is to be written: one of an address written
  // (or of its birthday records) that names no address left unwritten.
  bool JoinsWritten(const char* link) const {
    LinkRecord record;
    std::memcpy(&record, link, sizeof record);
    if (record.ownerType == kAddressType && NamesUnwritten(record.ownerKey)) return false;
    if (record.targetType == kAddressType && NamesUnwritten(record.targetKey)) return false;
    return owners_->OwnsLink(record);
  }

  static void MissingRecordMessage(const char* format) {
    char text[160];
    std::snprintf(text, sizeof text, format, static_cast<int>(GetLastError()));
    ShowAddressError(text);
  }

  // The record of `key` as this commit leaves it: one it replaced or added, else a copy of the
  // loaded one (kept with the replaced ones); null for a deleted key or one not loaded.
  AddressRecord* Image(const RecKey& key) {
    for (const RecKey& gone : deleted_)
      if (SameKey(gone, key)) return nullptr;
    for (auto& [storedKey, record] : replaced_)
      if (SameKey(record.key, key)) return &record;
    for (AddressRecord& record : added_)
      if (SameKey(record.key, key)) return &record;
    LockedBlock<const AddressRecord> loaded(book_.records, static_cast<size_t>(std::max<int16_t>(book_.recordCount, 0)));
    for (const AddressRecord& record : loaded) {
      if (!SameKey(record.key, key)) continue;
      replaced_.emplace_back(key, record);
      return &replaced_.back().second;
    }
    return nullptr;
  }

  // The loaded records take what the commit wrote: replaced records, deleted ones removed (the
  // display list and the current record follow), added ones at the end. All or nothing.
  bool ApplyToLoadedRecords() {
    size_t loaded = static_cast<size_t>(std::max<int16_t>(book_.recordCount, 0));
    size_t total = loaded + added_.size();
    if (total > static_cast<size_t>(kMostAddresses)) {
      ShowMemoryError("ADRS-ADD-RELLOC", static_cast<int>(total));
      return false;
    }
    HGLOBAL block = book_.records;
    if (!added_.empty()) {
      SIZE_T size = total * sizeof(AddressRecord);
      block = block == 0 ? GlobalAlloc(GHND, size) : GlobalReAlloc(block, size, GMEM_MOVEABLE | GMEM_ZEROINIT);
      if (block == 0) {
        ShowMemoryError(book_.records == 0 ? "ADRS-ADD-N-ALLOC" : "ADRS-ADD-RELLOC",
                        static_cast<int>(book_.records == 0 ? added_.size() : total));
        return false;
      }
    }
    book_.records = block;
    {
      LockedBlock<AddressRecord> records(block, total);
      if (records.size() < total) {
        ShowMemoryError("ADRS-ADD-LOCK1", static_cast<int>(total));
        return false;
      }
      for (const auto& [storedKey, record] : replaced_)
        for (size_t i = 0; i < loaded; ++i)
          if (SameKey(records[i].key, storedKey)) records[i] = record;
      for (const RecKey& key : deleted_) {
        for (size_t i = 0; i < loaded; ++i) {
          if (!SameKey(records[i].key, key)) continue;
          RemoveLoaded(records, i, loaded);
          --loaded;
          break;
        }
      }
      for (size_t i = 0; i < added_.size(); ++i) records[loaded + i] = added_[i];
    }
    size_t count = loaded + added_.size();
    book_.recordCount = static_cast<int16_t>(count);
    if (count == 0) {
      GlobalFree(book_.records);
      book_.records = 0;
    } else if (count < total) {
      if (HGLOBAL shrunk = GlobalReAlloc(book_.records, count * sizeof(AddressRecord), GMEM_MOVEABLE); shrunk != 0)
        book_.records = shrunk;
    }
    return true;
  }

  // Takes the record at `index` out of the first `loaded` ones; the lists' indexes follow.
  void RemoveLoaded(LockedBlock<AddressRecord>& records, size_t index, size_t loaded) {
    for (size_t i = index; i + 1 < loaded; ++i) records[i] = records[i + 1];
    auto removed = static_cast<int16_t>(index);
    LockedBlock<DisplayListEntry> list(book_.displayList, static_cast<size_t>(std::max<int16_t>(book_.displayCount, 0)));
    for (DisplayListEntry& entry : list) {
      if (entry.recordIndex == removed)
        entry.recordIndex = -1;
      else if (entry.recordIndex > removed)
        --entry.recordIndex;
    }
    if (book_.currentRecord == removed)
      book_.currentRecord = -1;
    else if (book_.currentRecord > removed)
      --book_.currentRecord;
  }

  // The staged parts take what the commit made of them: new keys, the addresses and companions a
  // delete took, the history rows as they were before an update.
  void UpdateStagedParts() {
    PendingPart& addresses = pending_.addresses;
    if (addStopped_) {
      KeepWritten();
      return;
    }
    // The undo brings back what went, and a companion only with its address: none that a delete
    // kept, none of an address the data store deleted here alone (which the undo leaves gone).
    std::optional<CompanionOwners> undone;
    if (addresses.kind == kDeleteChange) {
      std::vector<RecKey> keys;
      for (const AddressRecord& record : stagedAddresses_) keys.push_back(record.key);
      undone.emplace(pending_, keys);
    }
    KeepCompanionsThatWent(undone ? &*undone : nullptr);
    if (addresses.kind == kAddChange) WriteBack(addresses, stagedAddresses_);
    if (addresses.kind == kDeleteChange) ReplaceStaged(addresses, stagedAddresses_);
    PendingPart& history = pending_.history;
    if (history.kind == kAddChange) WriteBack(history, stagedHistory_);
    if (history.kind == kUpdateChange) WriteBack(history, historyBefore_);
    if (pending_.pictures.kind == kAddChange) WriteBackBytes(pending_.pictures, pictureBytes_);
    if (pending_.jointNames.kind == kAddChange) WriteBackBytes(pending_.jointNames, jointNameBytes_);
  }

  // An add stopped part way: the staged parts become what it wrote, with the keys written.
  void KeepWritten() {
    ReplaceStaged(pending_.addresses, added_);
    if (pending_.history.kind == kAddChange) ReplaceStaged(pending_.history, historyWritten_);
    const auto replace = [](PendingPart& part, const std::vector<char>& bytes, size_t count) {
      if (part.kind != kAddChange) return;
      if (part.block != 0) GlobalFree(part.block);
      HGLOBAL block = count == 0 ? 0 : NewBlockOf(bytes.data(), bytes.size());
      part = block == 0 ? PendingPart{kNoChange, 0, 0} : PendingPart{kAddChange, static_cast<int16_t>(count), block};
    };
    replace(pending_.links, linksWritten_, linksWritten_.size() / kLinkRecordBytes);
    replace(pending_.pictures, picturesWritten_, picturesWritten_.empty() ? 0 : 1);
    replace(pending_.jointNames, jointNamesWritten_, WalkPackedPictures(jointNamesWritten_.data(), jointNamesWritten_.size()).size());
    replace(pending_.birthdays, birthdaysWritten_, WalkPackedPictures(birthdaysWritten_.data(), birthdaysWritten_.size()).size());
  }

  bool WentInThisCommit(int16_t type, RecKey key) const {
    return std::any_of(companionsGone_.begin(), companionsGone_.end(),
                       [&](const auto& gone) { return gone.first == type && SameKey(gone.second, key); });
  }

  // The staged deletes of companions keep what this commit deleted and, with `owners`, only
  // what belongs to them.
  void KeepCompanionsThatWent(const CompanionOwners* owners) {
    if (PendingPart& history = pending_.history; history.kind == kDeleteChange) {
      std::vector<HistoryRecord> rows = StagedRecords<HistoryRecord>(history), kept;
      for (const HistoryRecord& row : rows)
        if (WentInThisCommit(kHistoryType, row.key) && (owners == nullptr || owners->OwnsPartOf(row.addressKey)))
          kept.push_back(row);
      if (kept.size() != rows.size()) ReplaceStaged(history, kept);
    }
    if (PendingPart& links = pending_.links; links.kind == kDeleteChange) {
      std::vector<LinkRecord> staged = StagedRecords<LinkRecord>(links), kept;
      for (const LinkRecord& link : staged)
        if (WentInThisCommit(kLinkType, link.key) && (owners == nullptr || owners->OwnsLink(link))) kept.push_back(link);
      if (kept.size() != staged.size()) ReplaceStaged(links, kept);
    }
    KeepPacked(pending_.pictures, true, [&](const char* record, DWORD) {
      return WentInThisCommit(kPictureType, KeyAt(record, 0)) &&
             (owners == nullptr || owners->OwnsPartOf(KeyAt(record, offsetof(PictureHead, addressKey))));
    });
    KeepPacked(pending_.jointNames, false, [&](const char* record, DWORD size) {
      return size >= sizeof(JointNameHead) && WentInThisCommit(kJointNamesType, KeyAt(record, 0)) &&
             (owners == nullptr || owners->OwnsPartOf(KeyAt(record, offsetof(JointNameHead, addressKey))));
    });
    KeepPacked(pending_.birthdays, false, [&](const char* record, DWORD size) {
      int16_t type;
      if (size < sizeof type + sizeof(RecKey)) return false;
      std::memcpy(&type, record, sizeof type);
      const RecKey key = KeyAt(record, sizeof type);
      return WentInThisCommit(type, key) && (owners == nullptr || owners->OwnsBirthdayRecord(type, key));
    });
  }

  // Keeps of a staged delete of packed records those that `keep` takes (record, size); the count
  // is 1 for a filled picture part, else the number of records.
  template <class Keep>
  static void KeepPacked(PendingPart& part, bool countOne, Keep keep) {
    if (part.kind != kDeleteChange) return;
    const std::vector<char> bytes = BytesOfBlock(part.block);
    std::vector<char> kept;
    size_t all = 0, taken = 0;
    for (const PackedPicture& packed : WalkPackedPictures(bytes.data(), bytes.size())) {
      ++all;
      if (!keep(bytes.data() + packed.offset, packed.size)) continue;
      AppendPackedPicture(&kept, bytes.data() + packed.offset, packed.size);
      ++taken;
    }
    if (taken == all) return;
    if (kept.empty()) {
      GlobalFree(part.block);
      part = {kNoChange, 0, 0};
      return;
    }
    HGLOBAL block = NewBlockOf(kept.data(), kept.size());
    if (block == 0) return;
    GlobalFree(part.block);
    part = {part.kind, static_cast<int16_t>(countOne ? 1 : taken), block};
  }

  static void WriteBackBytes(PendingPart& part, const std::vector<char>& bytes) {
    if (bytes.empty()) return;
    LockedBlock<char> staged(part.block);
    if (staged.data() != nullptr) std::memcpy(staged.data(), bytes.data(), std::min(bytes.size(), staged.size()));
  }

  // A synchronisation record as it was before the commit, empty when there was none.
  struct SynchroBefore {
    RecKey key;
    std::vector<char> bytes;
  };

  AddressBook& book_;
  PendingChange& pending_;
  bool newKeys_;
  const AddedAddressWrites* alsoWrite_;
  RecordChangeSet changes_;
  std::vector<SynchroBefore> synchroBefore_;  // in the order first stamped
  bool allDeleted_ = false;
  RecKey lastWritten_{};
  std::vector<AddressRecord> stagedAddresses_;
  std::vector<HistoryRecord> stagedHistory_;
  std::vector<HistoryRecord> historyBefore_;
  std::vector<char> pictureBytes_;
  std::vector<char> jointNameBytes_;
  std::vector<std::pair<RecKey, RecKey>> rekeyed_;  // added addresses: staged key, written key
  std::vector<AddressRecord> added_;
  std::vector<std::pair<RecKey, AddressRecord>> replaced_;  // by the key stored before
  std::vector<RecKey> deleted_;
  // The companions that go with the addresses that went, when a delete of addresses stopped.
  std::optional<CompanionOwners> owners_;
  std::vector<std::pair<int16_t, RecKey>> companionsGone_;  // deleted by this commit
  // An add of addresses that the user stopped part way: the staged keys of the addresses not
  // written, and what was written of the companions of the others, as written.
  bool addStopped_ = false;
  std::vector<RecKey> unwritten_;
  std::vector<HistoryRecord> historyWritten_;
  std::vector<char> linksWritten_, picturesWritten_, jointNamesWritten_, birthdaysWritten_;
};

int32_t RunCommit(bool newKeys, const AddedAddressWrites* alsoWrite) {
  CommitRun run(TheAddressBook(), newKeys, alsoWrite);
  const int32_t result = run.Run();
  // Whatever came of it: a commit taken back may still have moved the loaded records.
  NoteLoadedRecordsChanged();
  return result;
}

}  // namespace

int32_t CommitPendingChanges(int32_t newKeys) { return RunCommit(newKeys != 0, nullptr); }

int32_t CommitPendingChanges(int32_t newKeys, const AddedAddressWrites& alsoWrite) {
  return RunCommit(newKeys != 0, &alsoWrite);
}

int32_t SetRelatedRecordsFlag(const RecKey& key, int32_t value) {
  AddressBook& book = TheAddressBook();
  LockedBlock<AddressRecord> records(book.records, static_cast<size_t>(std::max<int16_t>(book.recordCount, 0)));
  uint8_t flag = value != 0 ? 1 : 0;
  for (AddressRecord& record : records) {
    if (!SameKey(record.key, key)) continue;
    if (record.relatedRecords == flag) return 1;
    AddressRecord changed = record;
    changed.relatedRecords = flag;
    if (RewriteDBRecord(kAddressType, &changed, sizeof changed) != kRecordDone) return 0;
    record = changed;
    NoteLoadedRecordsChanged();
    return 1;
  }
  return 1;
}

void MoveSyncStateToNewKey(const void* oldRecord, const void* newRecord) {
  RecKey oldKey = KeyAt(static_cast<const char*>(oldRecord), 0);
  RecKey newKey = KeyAt(static_cast<const char*>(newRecord), 0);
  RecKey oldSync{{static_cast<DWORD>(kAddressType), oldKey.word[1]}};
  RecKey newSync{{static_cast<DWORD>(kAddressType), newKey.word[1]}};
  std::vector<char> oldState = ReadStoredRecord(kSynchroType, oldSync);
  if (oldState.size() < sizeof(SynchroRecord)) return;
  std::vector<char> newState = ReadStoredRecord(kSynchroType, newSync);
  if (newState.size() < sizeof(SynchroRecord)) return;
  SynchroRecord state;
  std::memcpy(&state, oldState.data(), sizeof state);
  SynchroRecord target;
  std::memcpy(&target, newState.data(), sizeof target);
  SynchroRecord moved = state;
  moved.key = target.key;
  moved.recordKey = target.recordKey;
  int32_t slots = std::min<int32_t>(std::max<int32_t>(moved.slotCount, 0), kPdaSlotCount);
  for (int32_t i = 0; i < slots; ++i) moved.slots[i].state = kSyncChanged;
  std::memcpy(oldState.data(), &moved, sizeof moved);
  if (RewriteDBRecord(kSynchroType, oldState.data(), static_cast<DWORD>(oldState.size())) != kRecordDone) return;
  SynchroRecord emptied = state;
  for (SynchroSlot& slot : emptied.slots) slot = {0, 0};
  emptied.slotCount = 0;
  std::memcpy(oldState.data(), &emptied, sizeof emptied);
  RewriteDBRecord(kSynchroType, oldState.data(), static_cast<DWORD>(oldState.size()));
}
