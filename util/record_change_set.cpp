/*
 * Makes record changes one at a time and keeps what is needed to reverse each one. Write, Rewrite
 * and Delete add a step once the store has accepted the change, and Undo runs the steps backwards
 * and empties the list. The destructor calls Undo, so steps still listed when the set goes out of
 * scope are taken back.
 */
#include "util/record_change_set.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/server/net_state.h"
#include "data/store/record_bookkeeping.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "data/store/record_write.h"
#include "platform/base/global_memory.h"

std::vector<char> ReadStoredRecord(int16_t type, RecKey key) {
  std::vector<char> bytes;
  HGLOBAL block = ReadDBRecord(type, &key);
  if (block == 0) return bytes;
  if (const void* data = GlobalLock(block)) {
    bytes.assign(static_cast<const char*>(data), static_cast<const char*>(data) + GlobalSize(block));
    GlobalUnlock(block);
  }
  GlobalFree(block);
  return bytes;
}

namespace {

// The stored copy is read by the type itself: a local-only type is not a readable type.
std::vector<char> StoredCopy(int16_t type, RecKey key) {
  // With type kLocalOnlyType + 5 the record is read as type 5, while the step keeps the full type
  // for Undo.
  return ReadStoredRecord(int16_t(type > kLocalOnlyType ? type - kLocalOnlyType : type), key);
}

}  // namespace

RecordChangeSet::~RecordChangeSet() { Undo(); }

int RecordChangeSet::Write(int16_t type, void* record, DWORD size) {
  int result = WriteDBRecord(type, record, size);
  if (result != kRecordDone) return result;
  RecKey key;
  // A record begins with its key. It is taken after the write, so it is the key the record has by
  // then.
  std::memcpy(&key, record, sizeof key);
  steps_.push_back({Kind::Written, type, key, {}, GetSeverSkipMode(), {}});
  return result;
}

int RecordChangeSet::Rewrite(int16_t type, void* record, DWORD size) {
  RecKey key;
  std::memcpy(&key, record, sizeof key);
  std::vector<char> before = StoredCopy(type, key);
  // Without the earlier copy the change could not be undone, so it is refused before the store is
  // touched.
  if (before.empty()) return kRecordFailed;
  int result = RewriteDBRecord(type, record, size);
  if (result == kRecordDone) steps_.push_back({Kind::Rewritten, type, key, std::move(before), GetSeverSkipMode(), {}});
  return result;
}

int RecordChangeSet::Delete(int16_t type, RecKey key) {
  std::vector<char> before = StoredCopy(type, key);
  if (before.empty()) return kDeleteFailed;
  int result = DeleteDBRecord(type, &key);
  // Any result but these two counts as a deletion and gets a step.
  if (result != kDeleteFailed && result != kDeleteCancelled)
    steps_.push_back({Kind::Deleted, type, key, std::move(before), GetSeverSkipMode(), {}});
  return result;
}

void RecordChangeSet::OnTakeBack(std::function<void()> takeBack) {
  steps_.push_back({Kind::Other, 0, RecKey{}, {}, GetSeverSkipMode(), std::move(takeBack)});
}

bool RecordChangeSet::Undo() {
  if (steps_.empty()) return true;
  int mode = SetMessageEnable(0);
  // A record put back is the stored copy as it was, its update time and user included.
  const int32_t keepStamps = SetKeepStampMode(1);
  bool whole = true;
  const int32_t skipMode = GetSeverSkipMode();
  // Newest first matters when one record was changed twice: after Write and then Rewrite, the old
  // contents go back before the record is deleted.
  for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
    // A step done with a server's forwarding skipped is taken back the same way.
    SetSeverSkipMode(step->skipMode);
    DWORD size = static_cast<DWORD>(step->before.size());
    switch (step->kind) {
      case Kind::Written: {
        int result = DeleteDBRecord(step->type, &step->key);
        whole = whole && result != kDeleteFailed && result != kDeleteCancelled;
        break;
      }
      case Kind::Rewritten:
        // The call stands before the && so that it runs even after an earlier step has failed.
        whole = RewriteDBRecord(step->type, step->before.data(), size) == kRecordDone && whole;
        break;
      case Kind::Deleted:
        whole = WriteDBRecord(step->type, step->before.data(), size) == kRecordDone && whole;
        break;
      case Kind::Other:
        // The function must not add steps to this set, as growing the vector would invalidate the
        // iterator in use.
        step->takeBack();
        break;
    }
  }
  SetSeverSkipMode(skipMode);
  SetKeepStampMode(keepStamps);
  SetMessageEnable(mode);
  // Steps that failed are dropped too, so a second Undo, or the destructor's, does nothing and
  // returns true.
  steps_.clear();
  return whole;
}
