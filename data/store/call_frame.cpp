#include "data/store/call_frame.h"

#include "data/store/file_error.h"
#include "data/server/net_state.h"
#include "data/store/library_state.h"

void PutBackDeferredMessageMode() {
  LibraryState& library = Library();
  if (library.deferredMessageMode == kNoDeferredMessageMode) return;
  SetMessageEnable(library.deferredMessageMode);
  library.deferredMessageMode = kNoDeferredMessageMode;
}

RecordCallFrame::RecordCallFrame(int32_t operation)
    : topLevel_(Library().operationMark == kNoOperation) {
  if (topLevel_) Library().operationMark = operation;
  ClearFileError();
}

RecordCallFrame::~RecordCallFrame() {
  if (topLevel_) Library().operationMark = kNoOperation;
}
