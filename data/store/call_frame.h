// The frame of the exported record calls (read, write, rewrite, delete, find): the operation
// mark that tells nested calls from the top-level one, and the reset of the file error.
#pragma once

#include "platform/base/types.h"

class RecordCallFrame {
 public:
  // Enters a record call of `operation` (kReadOperation ... kFindOperation): marks it as the
  // running operation when no other record call runs, and clears the file error.
  explicit RecordCallFrame(int32_t operation);
  // The call that set the mark resets it, on every way out.
  ~RecordCallFrame();
  RecordCallFrame(const RecordCallFrame&) = delete;
  RecordCallFrame& operator=(const RecordCallFrame&) = delete;

  // Whether this call set the operation mark (it is not nested inside another record call).
  bool IsTopLevel() const { return topLevel_; }

 private:
  bool topLevel_;
};

// Puts back the message mode that a delete for a whole selection deferred, if one is kept, and
// forgets it. File calls do this always, read, write, rewrite and find only as the top-level
// call, delete never (it is the call that defers the mode).
void PutBackDeferredMessageMode();
