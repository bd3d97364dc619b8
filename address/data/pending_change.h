// The one staging area of every change the address book makes to the data file: addresses,
// their history rows, schedule links, pictures, joint names and birthday entries, written by CommitPendingChanges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/records/address_record.h"

// Kinds of a staged part.
inline constexpr int16_t kNoChange = 0;
inline constexpr int16_t kAddChange = 1;
inline constexpr int16_t kUpdateChange = 2;
inline constexpr int16_t kDeleteChange = 3;
inline constexpr int16_t kReplaceChange = 4;  // addresses only: the replace dialog's batch

class RecordChangeSet;

#pragma pack(push, 1)
struct PendingPart {
  int16_t kind;
  int16_t count;
  HGLOBAL block;  // count records; pictures, joint names: {uint32 size, record} one after another
};
struct PendingChange {
  PendingPart addresses;
  PendingPart history;
  PendingPart links;
  PendingPart pictures;
  // The joint names that go and come back with their addresses (cut, delete, paste, undo).
  PendingPart jointNames;
  // The birthday entries of deleted addresses, whole stored records: masters, their sound
  // records and entries, each as {uint32 size, int16 type, record}.
  PendingPart birthdays;
};
#pragma pack(pop)

inline constexpr DWORD kLinkRecordBytes = 296;

// Results of the commit.
inline constexpr int32_t kCommitFailed = 0;
inline constexpr int32_t kCommitDone = 1;
inline constexpr int32_t kCommitDoneAllDeleted = 2;  // a delete was answered "delete all"
inline constexpr int32_t kCommitCancelled = -1;

PendingChange* GetPendingChange();
// Frees the staged blocks and sets every kind and count to 0.
void ClearPendingChange();
void ResetPendingChange();
// Fills an empty part with `count` records of `size` bytes in all, of the kind; no records leave
// it empty. False when the block cannot be allocated or the count does not fit the part.
bool StagePart(PendingPart& part, int16_t kind, const void* bytes, size_t size, size_t count);

// Writes what is staged: addresses, then links, history rows, pictures, joint names and
// birthday entries, and
// keeps the loaded records in step. With `newKeys` added records get new keys first; added
// history rows, pictures and joint names that name an added address by the key it was staged
// with follow it to the key it is written with. 1 done, 2 done with a
// delete answered "delete all", -1 the user cancelled (what was done before stays done; a delete
// of addresses stopped part way still deletes the companions of the addresses that went and
// keeps those of the others; an add of addresses stopped so still writes the companions of the
// addresses written and none of the others, and the staged parts then hold just what it wrote; a
// companion the user keeps ends a delete of addresses there, and that is done, with the
// addresses gone), 0 or the data store's own answer for a failure: then everything
// the commit wrote is taken back and the loaded records are as before. After a delete the staged
// parts hold what it deleted and the undo can bring back: no record the data store kept, and no
// companion of an address it deleted here alone.
int32_t CommitPendingChanges(int32_t newKeys);
// What a commit writes for each address it added, in the same run of changes, after the staged
// parts: called with the run, the key the address was staged with and the address as written;
// false fails the commit (everything is then taken back).
using AddedAddressWrites = std::function<bool(RecordChangeSet& changes, const RecKey& staged, const AddressRecord& written)>;
int32_t CommitPendingChanges(int32_t newKeys, const AddedAddressWrites& alsoWrite);
// The undo of the last change: adds and deletes swap in every part and the change is committed
// keeping the keys, so deleted records come back under their keys and added ones go. On failure
// the kinds swap back, so that the change can be undone again. Stopped by the user on the way
// (-1), the change keeps only what the undo did not reach, so that the next undo takes back the
// rest. The commit's result.
int32_t UndoPendingChange();
// 1 when the last address commit gave a record a new key.
int32_t GetKeyChangedFlag();
// Sets (value non-zero) or clears the related-records flag of the loaded address with that key,
// rewriting it only when the flag changes; a key not loaded changes nothing. 1 when it is done
// or there was nothing to do, 0 when the rewrite failed.
int32_t SetRelatedRecordsFlag(const RecKey& key, int32_t value);
// Moves the synchronisation states of `oldRecord`'s key to `newRecord`'s key, marked changed.
void MoveSyncStateToNewKey(const void* oldRecord, const void* newRecord);
