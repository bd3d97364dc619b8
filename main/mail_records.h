// The records of a received desk mail other than holidays, once converted into the file's
// layout, written into the open data file under new keys of its own: entries and addresses as
// they came (marked as received), an address's history, pictures and joint names under the
// address written before them, memos into their division's folder.
#pragma once

#include <cstdint>
#include <vector>

#include "data/core/rec_key.h"
#include "platform/base/types.h"

// What the modules read again after a mail: the frame's reload commands by these bits.
inline constexpr int kMailReloadSchedules = 0x0001;
inline constexpr int kMailReloadToDos = 0x0010;
inline constexpr int kMailReloadAddresses = 0x0100;
inline constexpr int kMailReloadMemos = 0x1000;

class MailRecordIntake {
 public:
  // Writes one record of type 1, 2, 3, 11, 12, 13, 14 or 21 (others are passed over). A
  // dependant whose address was not written is dropped with it.
  void Take(int16_t type, std::vector<BYTE> record);
  int reloads() const { return reloads_; }

 private:
  bool WriteNew(int16_t type, std::vector<BYTE>& record, DWORD division);
  void TakeMemo(std::vector<BYTE>& memo);

  int reloads_ = 0;
  bool hasOwner_ = false;
  RecKey owner_{};
  DWORD ownerDivision_ = 0;
};
