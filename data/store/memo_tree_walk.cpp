#include "data/store/memo_tree_walk.h"

#include <cstring>

#include "data/core/file_error.h"
#include "data/engine/isam_errors.h"

namespace {

MemoTreeWalk Walk;

RecKey KeyAt(const void* memo, DWORD offset) {
  RecKey key;
  std::memcpy(&key, static_cast<const BYTE*>(memo) + offset, sizeof key);
  return key;
}

bool IsEmptyLink(const RecKey& key) { return key.word[1] == 0; }

void Climb(const void* memo) {
  Walk.nextKey = KeyAt(memo, kMemoParentAt);
  Walk.ascending = 1;
}

}  // namespace

MemoTreeWalk& MemoWalk() { return Walk; }

int StepMemoWalk(const void* memo) {
  RecKey next = KeyAt(memo, kMemoNextSiblingAt);
  if (Walk.ascending != 0) {
    Walk.ascending = 0;
    Walk.skip = 1;
    if (IsEmptyLink(KeyAt(memo, 0))) {
      SetFileError(kRecNoCurrent);
      return 0;
    }
    if (!IsEmptyLink(next)) {
      Walk.nextKey = next;
    } else {
      Climb(memo);
    }
    return 1;
  }
  RecKey child = KeyAt(memo, kMemoFirstChildAt);
  if (!IsEmptyLink(child)) {
    Walk.nextKey = child;
  } else if (!IsEmptyLink(next)) {
    Walk.nextKey = next;
  } else {
    Climb(memo);
  }
  return 1;
}
