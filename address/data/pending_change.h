// The one staging area of every change the address book makes to the data file: addresses,
// their history rows, schedule links and pictures, written by CommitPendingChanges.
#pragma once

#include <cstdint>

#include "data/core/rec_key.h"
#include "platform/base/types.h"

// Kinds of a staged part.
inline constexpr int16_t kNoChange = 0;
inline constexpr int16_t kAddChange = 1;
inline constexpr int16_t kUpdateChange = 2;
inline constexpr int16_t kDeleteChange = 3;
inline constexpr int16_t kReplaceChange = 4;  // addresses only: the replace dialog's batch

#pragma pack(push, 1)
struct PendingPart {
  int16_t kind;
  int16_t count;
  HGLOBAL block;  // count records; pictures: {uint32 size, record} one after another
};
struct PendingChange {
  PendingPart addresses;
  PendingPart history;
  PendingPart links;
  PendingPart pictures;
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

// Writes what is staged: addresses, then links, history rows and pictures, and keeps the loaded
// records in step. With `newKeys` added records get new keys first. 1 done, 2 done with a
// delete answered "delete all", -1 the user cancelled (what was done before stays done),
// 0 or the data store's own answer for a failure: then everything the commit wrote is taken
// back and the loaded records are as before.
int32_t CommitPendingChanges(int32_t newKeys);
// 1 when the last address commit gave a record a new key.
int32_t GetKeyChangedFlag();
// Sets (value non-zero) or clears the related-records flag of the loaded address with that key,
// rewriting it only when the flag changes; a key not loaded changes nothing. 1 when it is done
// or there was nothing to do, 0 when the rewrite failed.
int32_t SetRelatedRecordsFlag(const RecKey& key, int32_t value);
// Moves the synchronisation states of `oldRecord`'s key to `newRecord`'s key, marked changed.
void MoveSyncStateToNewKey(const void* oldRecord, const void* newRecord);
