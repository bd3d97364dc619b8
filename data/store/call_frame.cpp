/*
 * Tracks the outermost record call through one mark in the shared library state: the constructor
 * claims it only when free, and the destructor frees only its own claim.
 */
#include "data/store/call_frame.h"

#include "data/core/file_error.h"
#include "data/core/library_state.h"
#include "data/server/net_state.h"

RecordCallFrame::RecordCallFrame(int32_t operation)
    : topLevel_(Library().operationMark == kNoOperation) {
  if (topLevel_) Library().operationMark = operation;
  ClearFileError();
}

RecordCallFrame::~RecordCallFrame() {
  if (topLevel_) Library().operationMark = kNoOperation;
}

void PutBackDeferredMessageMode() {
  if (Library().deferredMessageMode == kNoDeferredMessageMode) return;
  SetMessageEnable(Library().deferredMessageMode);
  // Forgetting the mode keeps later calls from setting it again.
  Library().deferredMessageMode = kNoDeferredMessageMode;
}
