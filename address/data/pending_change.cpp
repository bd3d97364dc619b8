#include "address/data/pending_change.h"

#include <initializer_list>

#include "address/data/address_book.h"
#include "platform/base/global_memory.h"

PendingChange* GetPendingChange() { return &TheAddressBook().pending; }

void ClearPendingChange() {
  PendingChange& pending = TheAddressBook().pending;
  for (PendingPart* part : {&pending.addresses, &pending.history, &pending.links, &pending.pictures}) {
    if (part->block != 0) GlobalFree(part->block);
    *part = {kNoChange, 0, 0};
  }
}

void ResetPendingChange() { ClearPendingChange(); }

int32_t GetKeyChangedFlag() { return TheAddressBook().keyChanged; }
