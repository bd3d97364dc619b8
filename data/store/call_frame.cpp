#include "data/store/call_frame.h"

#include "data/store/file_error.h"
#include "data/store/library_state.h"

RecordCallFrame::RecordCallFrame(int32_t operation)
    : topLevel_(Library().operationMark == kNoOperation) {
  if (topLevel_) Library().operationMark = operation;
  ClearFileError();
}

RecordCallFrame::~RecordCallFrame() {
  if (topLevel_) Library().operationMark = kNoOperation;
}
