// One memo hung into or taken out of its owner's children, as the new-memo, paste, delete and
// undo commands need it: every record the step changes is written in one run of changes (the
// caller's, when it wrote the memo itself first, so that a relink that fails takes the memo
// back too), and what the neighbours were before is kept for the undo of the step.
#pragma once

#include "memo/records/memo_record.h"
#include "util/record_change_set.h"

enum class MemoRelinkMode : int {
  kInsert = 1,                 // a new memo: hung at its place, its own children links cleared
  kOwnerOnly = 2,              // only the owner written again
  kCut = 3,                    // taken out before it is deleted
  kUnlink = 4,                 // taken out to go elsewhere
  kInsertKeepingChildren = 5,  // hung at its place with the children it has
};

// Where a memo goes among its owner's children.
struct MemoPlace {
  enum class Kind { kFirst, kLast, kAfter, kBefore };
  Kind kind = Kind::kLast;
  RecKey sibling{};  // kAfter, kBefore: a child of the same owner

  static MemoPlace First() { return {Kind::kFirst, {}}; }
  static MemoPlace Last() { return {Kind::kLast, {}}; }
  static MemoPlace After(const RecKey& sibling) { return {Kind::kAfter, sibling}; }
  static MemoPlace Before(const RecKey& sibling) { return {Kind::kBefore, sibling}; }
};

// The last chain step, as its undo needs it. `mode` 0: nothing to undo.
struct MemoRelinkUndo {
  int mode = 0;
  MemoRecord memo;              // the memo as it was given
  MemoRecord owner;             // the owner before the step
  MemoRecord previous, next;    // the neighbours before the step (empty: none)
  RecKey after{};               // taken out: the memo it followed ...
  int afterFlag = 0;            // ... 1, or -1 when it was the first child
  RecKey lastInserted{};        // kInsertKeepingChildren: the memo hung
};

// Relinks `memo` (a head whose owner link names its owner) by `mode` at `place` (ignored when
// taking out) as steps of `changes`, which the caller commits; on success `memo` holds the
// links it was given and `undo`, when given, the step. kRecordFailed when a memo cannot be read,
// the place is no child of the owner, or a write fails: the steps of this call are then taken
// back with the caller's run, and `undo` is left as it was.
int RelinkMemo(RecordChangeSet& changes, MemoRecord& memo, MemoRelinkMode mode, const MemoPlace& place,
               MemoRelinkUndo* undo = nullptr);
// The same in a run of its own, kept when every step was done.
int RelinkMemo(MemoRecord& memo, MemoRelinkMode mode, const MemoPlace& place, MemoRelinkUndo* undo = nullptr);
