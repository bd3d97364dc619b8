// Whether a memo may be changed now, and the server's lock on a memo of the connected server's
// group while it is changed: a division root and a memo without a key never, personal, company
// and shop names always, a group only when the host confirms it, a server's group only when
// that server is the one connected and it locks the memo.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "memo/records/memo_record.h"

class MemoChangeLock {
 public:
  // Asks the host whether the group division may be written (its password).
  using ConfirmGroup = std::function<bool(int32_t division)>;

  MemoChangeLock() = default;
  ~MemoChangeLock() { Release(); }
  MemoChangeLock(const MemoChangeLock&) = delete;
  MemoChangeLock& operator=(const MemoChangeLock&) = delete;

  // 1 when the memo of `head` may be changed, else 0. The lock held before is given back
  // first; a lock taken is held until Release (also when the host then refuses the group,
  // the lock is given back at once).
  int Take(const MemoRecord& head, const ConfirmGroup& confirm);
  // Gives the server's lock back, if one is held.
  void Release();
  bool held() const { return !locked_.empty(); }

 private:
  std::vector<BYTE> locked_;  // the head image the server locked
};

// Divisions of no group: personal, company, shop names.
bool IsPlainMemoDivision(int32_t division);
