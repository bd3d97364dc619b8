/*
 * Deletes the records that finds return as one set of changes, which is committed or undone as a
 * whole. DeleteAll can run several times, for different types or keys, and gathers what it
 * deleted; Finish then removes leftover links and empty repeat masters and commits. An object
 * destroyed without Finish undoes its changes. The data library's message mode is altered during
 * the object's life and restored by the destructor.
 */
#include "schedule/settings/range_deletion.h"

#include <algorithm>

#include "data/core/record_type_numbers.h"
#include "data/server/net_state.h"
#include "data/store/find_keys.h"
#include "data/store/find_records.h"
#include "data/store/record_delete.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "schedule/records/link_list.h"
#include "schedule/records/repeat_records.h"
#include "schedule/view/group_access.h"
#include "schedule/view/view_host.h"
#include "util/records/entry_records.h"
#include "util/records/stored_entry.h"

namespace {

// The data library's message modes.
constexpr int kAskNothing = 0;
constexpr int kAsk = 1;
constexpr int kRepeatLastAnswer = 3;

// The first hit of a find, read whole; empty when there is none.
StoredEntry FirstHit(int16_t type, int16_t findType, const void* key) {
  int16_t count = 0;
  HGLOBAL found = FindDBRecord(type, findType, key, &count, 0, 0, 0);
  if (found == 0) return {};
  StoredEntry entry;
  {
    // A hit shorter than the fixed part of its type leaves the entry empty, which the caller
    // treats as no hit. The inner scope unlocks the block before it is freed.
    LockedBlock block(found);
    if (block.data() != nullptr && block.size() >= EntryFixedSize(type))
      entry = StoredEntry::FromBytes(type, block.data(), block.size());
  }
  GlobalFree(found);
  return entry;
}

}  // namespace

RangeDeletion::RangeDeletion() : previousMode_(GetMessageEnable()) { SetMessageEnable(kAsk); }

RangeDeletion::~RangeDeletion() {
  if (!finished_) changes_.Undo();
  SetMessageEnable(previousMode_);
}

// The result tells whether something was found, not whether it was deleted: it is true after a
// cancel as well. Each pass repeats the find from the start, since the previous hit should be
// gone. Once stopped_ is set, later calls do nothing and return false.
bool RangeDeletion::DeleteAll(int16_t type, int16_t findType, const void* key) {
  bool found = false;
  while (!stopped_) {
    StoredEntry entry = FirstHit(type, findType, key);
    if (entry.empty()) break;
    found = true;
    // A hit that is still there after its deletion would be found for ever.
    if (std::any_of(deleted_.begin(), deleted_.end(),
                    [&](const Deleted& gone) { return gone.type == type && SameKey(gone.key, entry.key()); }))
      break;
    if (allWithoutAsking_) SetMessageEnable(kAskNothing);
    // Refused access ends this call but does not set stopped_, so further calls and Finish still
    // go ahead.
    if (!ConfirmGroupAccess(ViewFrameWindow(), entry.division())) break;
    const int result = changes_.Delete(type, entry.key());
    if (result == kDeletedForSelection) allWithoutAsking_ = true;
    // A cancel stops without failing: if the user cancels at the fourth record, Finish still
    // commits the first three. A failure makes Finish undo them all.
    if (result == kDeleteCancelled || result == kDeleteFailed) {
      stopped_ = true;
      failed_ = result == kDeleteFailed;
      break;
    }
    // The whole `||` expression is the condition. The mode applies to the link deletions below and
    // stays in force for the next record.
    SetMessageEnable(result == kDeleted || allWithoutAsking_ ? kAskNothing : kRepeatLastAnswer);
    deleted_.push_back({type, entry.key(), entry.repeatKey()});
    if (!DeleteRecordLinks(changes_, type, entry.key())) {
      stopped_ = failed_ = true;
      break;
    }
  }
  return found;
}

bool RangeDeletion::Finish() {
  // Set first, so that the destructor does not undo again what is committed or undone here.
  finished_ = true;
  if (!failed_ && !deleted_.empty()) {
    // A link of another record that points at a deleted entry without a reverse of its own.
    std::vector<LinkRecord> dangling;
    int16_t count = 0;
    // The links are collected during the walk and deleted after it, so that no deletion disturbs
    // the running find.
    for (HGLOBAL hit = FindDBRecord(kLinkType, RKEY_FND, nullptr, &count, 0, 0, 0); hit != 0;
         hit = FindDBRecord(kLinkType, NEXT_FND, nullptr, &count, 0, 0, 0)) {
      {
        LockedBlock block(hit);
        if (const auto* link = block.As<LinkRecord>()) {
          const RecKey target = link->targetKey;
          const uint16_t targetType = link->targetType;
          if (std::any_of(deleted_.begin(), deleted_.end(), [&](const Deleted& gone) {
                return gone.type == targetType && SameKey(gone.key, target);
              }))
            dangling.push_back(*link);
        }
      }
      GlobalFree(hit);
    }
    SetMessageEnable(kAskNothing);
    for (const LinkRecord& link : dangling) {
      const int result = changes_.Delete(kLinkType, link.key);
      // Here a cancel counts as a failure, unlike in DeleteAll, because it would leave links to
      // deleted entries behind.
      if (result == kDeleteCancelled || result == kDeleteFailed) {
        failed_ = true;
        break;
      }
    }
    // A master whose occurrences were all deleted is no repeat any more.
    for (const Deleted& gone : deleted_) {
      if (failed_) break;
      // Three deleted occurrences of one master lead to three calls with the same key. Entries
      // without a repeat key are skipped.
      if (IsRecordKeySet(gone.master) && !DeleteMasterWhenEmpty(changes_, gone.master)) failed_ = true;
    }
  }
  if (failed_) {
    changes_.Undo();
    return false;
  }
  changes_.Commit();
  return true;
}
