#include "memo/records/memo_change_lock.h"

#include <algorithm>

#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/server/server_record_calls.h"

namespace {

constexpr int32_t kShopDivision = 0xFFFFFF;
// The server locks the head and the first byte of the text.
constexpr size_t kLockedImageSize = kMemoTextAt + 1;

}  // namespace

bool IsPlainMemoDivision(int32_t division) { return division == kShopDivision || division <= 2; }

int MemoChangeLock::Take(const MemoRecord& head, const ConfirmGroup& confirm) {
  Release();
  if (head.empty() || !HasKey(head.key()) || !HasKey(head.Link(offsetof(MemoChain, owner)))) return 0;
  const int32_t division = head.chain().division;
  if (IsPlainMemoDivision(division)) return 1;
  const int server = GetServerkeyFromDivision(division);
  if (server != 0) {
    // A memo of a server not connected could not be stored: it is not changed either.
    if (server != GetCurrentServerID()) return 0;
    std::vector<BYTE> image(kLockedImageSize, 0);
    std::copy_n(head.bytes().begin(), std::min(head.bytes().size(), image.size()), image.begin());
    if (LockServerRecord(kMemoType, image.data(), int(image.size()), nullptr) == 0) return 0;
    locked_ = std::move(image);
  }
  if (!confirm || !confirm(division)) {
    Release();
    return 0;
  }
  return 1;
}

void MemoChangeLock::Release() {
  if (locked_.empty()) return;
  UnlockServerRecord(kMemoType, locked_.data(), int(locked_.size()), nullptr);
  locked_.clear();
}
