/*
 * Manages the address book's single set of staged changes, in which each part owns a global block
 * of records. Staging copies records into a part, clearing frees the blocks, and undo commits the
 * same blocks again with adds and deletes exchanged.
 */
#include "address/data/pending_change.h"

#include <cstring>
#include <initializer_list>

#include "address/data/address_book.h"
#include "platform/base/global_memory.h"

PendingChange* GetPendingChange() { return &TheAddressBook().pending; }

void ClearPendingChange() {
  PendingChange& pending = TheAddressBook().pending;
  // Handles are zeroed along with the kinds, so clearing twice does not free a block twice.
  for (PendingPart* part : {&pending.addresses, &pending.history, &pending.links, &pending.pictures,
                             &pending.jointNames, &pending.birthdays}) {
    if (part->block != 0) GlobalFree(part->block);
    *part = {kNoChange, 0, 0};
  }
}

void ResetPendingChange() { ClearPendingChange(); }

namespace {

// Updates and replacements keep their kind; a second call restores the first state, which the undo
// relies on.
void SwapAddsAndDeletes(PendingChange& pending) {
  for (PendingPart* part : {&pending.addresses, &pending.history, &pending.links, &pending.pictures, &pending.jointNames,
                            &pending.birthdays}) {
    if (part->kind == kAddChange)
      part->kind = kDeleteChange;
    else if (part->kind == kDeleteChange)
      part->kind = kAddChange;
  }
}

}  // namespace

int32_t UndoPendingChange() {
  PendingChange& pending = TheAddressBook().pending;
  SwapAddsAndDeletes(pending);
  int32_t result = CommitPendingChanges(0);
  // Any result but the two successes, a cancel included, turns the kinds back.
  if (result != kCommitDone && result != kCommitDoneAllDeleted) SwapAddsAndDeletes(pending);
  return result;
}

int32_t GetKeyChangedFlag() { return TheAddressBook().keyChanged; }

// The part must be empty, as a block it already holds is overwritten without being freed.
bool StagePart(PendingPart& part, int16_t kind, const void* bytes, size_t size, size_t count) {
  if (count == 0) return true;
  // The part stores its count in 16 signed bits, so 32768 records are refused.
  if (count > static_cast<size_t>(INT16_MAX) || size == 0) return false;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  void* staged = block != 0 ? GlobalLock(block) : nullptr;
  if (staged == nullptr) {
    if (block != 0) GlobalFree(block);
    return false;
  }
  std::memcpy(staged, bytes, size);
  GlobalUnlock(block);
  // Set only after the copy succeeded, so a failure leaves the part as it was; from here the part
  // owns the block.
  part = {kind, static_cast<int16_t>(count), block};
  return true;
}
