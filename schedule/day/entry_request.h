// How the day and week screens ask for the entry dialog: a new entry over a span of time, an
// entry to change, or a record to turn into another kind.
#pragma once

#include "platform/afx/ctime.h"
#include "platform/base/types.h"

struct EntryRequest {
  int kind;           // 1 schedule, 2 period schedule, 3 to-do, 4 repeating to-do
  HGLOBAL record;     // the entry to change or convert; 0 for a new one
  CTime from;         // preset start and end of a new entry
  CTime to;
  int convertTo = 0;  // the kind to turn the record into; 0 none
  BOOL copy = FALSE;  // a conversion keeps the source record
};

using EntryOpener = void (*)(const EntryRequest& request);

// Makes `opener` run the entry dialog; null restores the module's own.
void SetEntryOpener(EntryOpener opener);
// Runs the entry dialog modally for `request`; the dialog stores the entry and tells the screens.
void OpenEntryDialog(const EntryRequest& request);
